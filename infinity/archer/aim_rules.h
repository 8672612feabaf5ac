#pragma once
// How a drag in the touch area becomes an aim and a shot; the defaults are the game's own
// numbers, the archer's data file may change them.

namespace infinity {

struct AimRules {
    float minShotDrag = 3.0f;    // a release this close to the press, or closer, shoots nothing
    float maxShotDrag = 20.0f;   // longer drags shoot no harder
    float minDotsDrag = 4.0f;    // the dots spread beyond this
    float dotsDragScale = 3.5f;  // drag length per unit of dot spread
    float minAimX = 0.35f;       // floor of the aim's level part: the bow stays within about 70 degrees
};

}  // namespace infinity
