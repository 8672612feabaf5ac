#pragma once
// How the bow screen opens its one-button notices: title, text, caption and what the button
// does besides closing the notice (nothing when empty). The screen's builder supplies it.

#include <functional>
#include <string>

namespace shell {

using BowNotice = std::function<void(const std::string& title, const std::string& text, const std::string& caption,
                                     std::function<void()> onButton)>;

}  // namespace shell
