#pragma once
// The notice template the shop's boxes and panels clone: a title, a line of text and the
// caption of its one button, which closes it; it hands back the notice opened.

#include <functional>
#include <string>

namespace shell {
class NotifFaled;
}

namespace content {

using ShopNotice =
    std::function<shell::NotifFaled*(const std::string& title, const std::string& text, const std::string& caption)>;

}  // namespace content
