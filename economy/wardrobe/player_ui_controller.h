#pragma once
// An archer figure of the menu, dressed in what is worn (Setup) or trying one catalogue
// entry on (PreviewHead, PreviewBody). The menu's main figure is the scene's Instance: the
// first figure to wake claims it; the wardrobe's preview figures are further figures.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <vector>

namespace economy {

class PlayerUIController : public platform::Component {
public:
    PlayerUIController() : Component(platform::Tick::None) {}
    ~PlayerUIController() override;

    // The menu's main figure, or null.
    static PlayerUIController* Instance();

    // Designer value: the figure's parts; one carries the head part, one the clothes part, one
    // the bow part, and a part may carry the animation driver (BodyPart).
    std::vector<platform::Ref<platform::GameObject>> arrBodyPart;
    // Designer value: a figure that only tries items on (the wardrobe's) never becomes Instance.
    bool previewOnly = false;
    int idHead = 0;
    int idClother = 0;
    int idWeapon = 0;

    // Dresses the figure in the worn items and sets it idling; resumes a paused game time.
    void Setup();
    // Tries entry `id` of arrHeads (PreviewHead) or arrClothes (PreviewBody) on the figure,
    // changing nothing owned or worn. An id outside the catalogue shows the default.
    void PreviewHead(int id);
    void PreviewBody(int id);

    void awake() override;
    void start() override { Setup(); }
};

}  // namespace economy
