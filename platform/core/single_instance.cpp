/*
 * Holds the parts of the single-instance rule that need no template: cutting a readable type name
 * out of a function signature, writing the log lines, and keeping an app-wide instance across
 * scene loads.
 */
#include "platform/core/single_instance.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform::detail {

namespace {
const char* whereOf(InstanceScope scope) { return scope == InstanceScope::App ? "the app" : "this scene"; }
}  // namespace

std::string_view typeNameFromSignature(std::string_view signature, const char* fallback) {
    // GCC writes "... [with T = ns::Name; ...]", Clang "... [T = ns::Name]".
    constexpr std::string_view marker = "T = ";
    const std::size_t at = signature.find(marker);
    if (at == std::string_view::npos) return fallback;
    const std::size_t begin = at + marker.size();
    // The name ends at the first ';' or ']', so "[with T = ns::Name; ...]" yields "ns::Name". The
    // result points into signature, which must outlive it.
    const std::size_t end = signature.find_first_of(";]", begin);
    if (end == std::string_view::npos || end == begin) return fallback;
    return signature.substr(begin, end - begin);
}

void logLaterCopy(std::string_view type, InstanceScope scope) {
    Log::info(std::string(type) + ": " + whereOf(scope) + " has one already; the later one removes itself");
}

void logViewTaken(std::string_view view, std::string_view holder, InstanceScope scope) {
    Log::info(std::string(view) + ": " + whereOf(scope) + " has one already; " + std::string(holder) +
              " does not stand for it");
}

void keepAppInstance(Component& instance) {
    GameObject& object = instance.gameObject();
    // Applies to root objects alone; an instance under a parent is not registered to be kept.
    if (object.transform().parent() == nullptr) instance.engine().keepAcrossScenes(object);
}

}  // namespace platform::detail
