#pragma once
// A list of handlers an advertisement fires (loaded, opening, closed, ...). A handler
// may destroy the advertisement that fired it: the list is copied before the calls.

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler) { handlers_.push_back(std::move(handler)); }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    void invoke(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) {
            if (handler) handler(args...);
        }
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace platform
