#pragma once
// A multicast event, as the game's static events are (the health change,
// the input streams, an enemy's death). Handlers run synchronously in the
// order they subscribed. A handler may subscribe or unsubscribe anyone,
// itself included, while the event is being raised: removals take effect at
// once, additions from the next raise.
//
// Subscriptions are keyed by an owner pointer, so a component can remove
// what it added in on_disable without keeping a token:
//     InputManager::onInputEvent.subscribe(this, [this](Vec2 d) { InputEvent(d); });
//     InputManager::onInputEvent.unsubscribe(this);

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    void subscribe(const void* owner, Handler handler) {
        handlers_.push_back({owner, std::move(handler), true});
    }
    // Removes every handler that `owner` added.
    void unsubscribe(const void* owner) {
        for (Entry& e : handlers_) {
            if (e.owner == owner) e.live = false;
        }
        if (raising_ == 0) compact();
    }
    bool has_subscribers() const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [](const Entry& e) { return e.live; });
    }
    bool is_subscribed(const void* owner) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [owner](const Entry& e) { return e.live && e.owner == owner; });
    }
    void clear() {
        for (Entry& e : handlers_) e.live = false;
        if (raising_ == 0) compact();
    }

    void raise(Args... args) {
        ++raising_;
        const std::size_t n = handlers_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!handlers_[i].live) continue;
            Handler h = handlers_[i].handler;  // the entry may move if a handler subscribes
            h(args...);
        }
        if (--raising_ == 0) compact();
    }

  private:
    struct Entry {
        const void* owner;
        Handler handler;
        bool live;
    };
    void compact() {
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                       [](const Entry& e) { return !e.live; }),
                        handlers_.end());
    }

    std::vector<Entry> handlers_;
    int raising_ = 0;
};

}  // namespace engine
