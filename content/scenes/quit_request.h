#pragma once
// Lets something inside the game ask the app to end its run loop after the current frame,
// with an exit status (a self-playing run that has finished). The app publishes one in the
// registry; where none is published, nothing asks to leave and the request does nothing.

#include "platform/core/registry.h"

namespace content {

class QuitRequest {
public:
    void request(int status) {
        if (!requested_) status_ = status;
        requested_ = true;
    }
    bool requested() const { return requested_; }
    int status() const { return status_; }

    // Asks the published app, if any, to quit.
    static void ask(int status) {
        if (QuitRequest* quit = platform::AppRegistry::get().service<QuitRequest>()) quit->request(status);
    }

private:
    bool requested_ = false;
    int status_ = 0;
};

}  // namespace content
