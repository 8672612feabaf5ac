#pragma once
// Lets a self-playing run tell the app that its result is on the screen (the win or lose
// panel has settled), so the app can take the run's last picture there. The app publishes
// one in the registry; where none is published, telling does nothing.

#include "platform/core/registry.h"

namespace content {

class ResultShown {
public:
    void mark() { marked_ = true; }
    bool marked() const { return marked_; }

    // Tells the published app, if any.
    static void tell() {
        if (ResultShown* shown = platform::AppRegistry::get().service<ResultShown>()) shown->mark();
    }

private:
    bool marked_ = false;
};

}  // namespace content
