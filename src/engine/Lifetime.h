#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tollivar {

// Held by something that hands out callbacks which may come back after it has gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<void> Watch() const { return token_; }

    // The same callback, made to do nothing once this lifetime has ended.
    template <class Call>
    auto Guard(Call call) const {
        return [alive = Watch(), call = std::move(call)](auto&&... arguments) mutable {
            if (!alive.expired()) call(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    // Drops every callback guarded so far and starts afresh.
    void Renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};

// Something that happens, with its listeners. A listener is dropped when its lifetime ends.
template <class... Arguments>
class Event {
public:
    void Subscribe(const Lifetime& lifetime, std::function<void(Arguments...)> call) {
        std::erase_if(listeners_, [](const Listener& listener) { return listener.alive.expired(); });
        listeners_.push_back({lifetime.Watch(), std::move(call)});
    }

    void Raise(Arguments... arguments) const {
        const auto listeners = listeners_;  // a listener may subscribe another
        for (const Listener& listener : listeners) {
            if (!listener.alive.expired()) listener.call(arguments...);
        }
    }

private:
    struct Listener {
        std::weak_ptr<void> alive;
        std::function<void(Arguments...)> call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace tollivar
