#pragma once
// A list of callbacks a widget fires (clicks, value changes). Listeners may add or
// remove listeners, or remove the widget, while they run.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform::ui {

template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint32_t;

    Id add(Callback callback) {
        entries_.push_back({++lastId_, std::move(callback)});
        return lastId_;
    }
    void remove(Id id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void invoke(Args... args) const {
        // A copy: a listener that changes the list must not break this loop.
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (e.callback) e.callback(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Callback callback;
    };
    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace platform::ui
