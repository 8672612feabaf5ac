#pragma once
// Lets something inside the game ask the app to end its run loop after the current frame,
// with an exit status (a self-playing run that has finished). The app publishes one in the
// registry; where none is published, nothing asks to leave and the request does nothing.
// What promises to ask says so when it starts: a run that stops before the ask came has not
// finished.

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
    void expect() { expected_ = true; }
    bool expected() const { return expected_; }

    // Asks the published app, if any, to quit.
    static void ask(int status) {
        if (QuitRequest* quit = platform::AppRegistry::get().service<QuitRequest>()) quit->request(status);
    }

    // Tells the published app, if any, that an ask will come.
    static void expectAsk() {
        if (QuitRequest* quit = platform::AppRegistry::get().service<QuitRequest>()) quit->expect();
    }

private:
    bool expected_ = false;
    bool requested_ = false;
    int status_ = 0;
};

}  // namespace content
