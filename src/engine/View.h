#pragma once

#include <array>
#include <utility>

#include "engine/Lifetime.h"
#include "engine/Widgets.h"

namespace tollivar {

// The script of one panel, tile or card. Its fields take hold of its widgets by name:
//
//     Text Text_Name = Find("Text_Name");
//
// Its callbacks point back to it, so a view never moves; keep a growing number of them in a std::deque.
class View {
public:
    explicit View(Widget root) : root_(std::move(root)) {}
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    const Widget& Root() const { return root_; }

protected:
    Widget Find(const QString& path) const { return root_.Find(path); }

    // Widgets or views that differ only by a number: FindAll<Button, 3>("Panel_Ans_%1").
    template <class Kind, std::size_t Count>
    std::array<Kind, Count> FindAll(const QString& pattern, std::size_t first = 0) const {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return std::array<Kind, Count>{Kind(Find(pattern.arg(first + Index)))...};
        }
        (std::make_index_sequence<Count>());
    }

    // Binds the button of that name to a handler: OnClick("Button_Back", &LetterManager::Back).
    template <class Self>
    void OnClick(const QString& path, void (Self::*handler)()) {
        OnClick(path, [this, handler] { (static_cast<Self*>(this)->*handler)(); });
    }
    void OnClick(const QString& path, std::function<void()> handler) const {
        Button(Find(path)).OnClick(std::move(handler));
    }

    TweenSequence Sequence() const { return root_.Sequence(); }
    // A timed call; without the call, something for a routine to wait for.
    Tween After(float seconds, std::function<void()> call = {}) const {
        return Sequence().Wait(seconds).Then(std::move(call));
    }
    Tween NextFrame(std::function<void()> call = {}) const { return After(0, std::move(call)); }

    // For replies and subscriptions, which must not reach a view that has gone.
    const Lifetime& Life() const { return life_; }
    template <class Call>
    auto Guard(Call call) const {
        return life_.Guard(std::move(call));
    }

private:
    Widget root_;
    Lifetime life_;
};

// The script of a whole scene or overlay.
class Controller : public View {
public:
    using View::View;

    // In this order, as one step, before the scene's first frame.
    virtual void OnEnable() {}
    virtual void Start() {}

    virtual void Update(float /*seconds*/) {}
    virtual void OnBack() {}
    // Just before the scene goes.
    virtual void OnDisable() {}

protected:
    // Stops every tween, timed call and routine of the scene without completing it.
    void KillAllTweens() const;
    // For an overlay: it takes no more input and goes with this frame.
    void Close() const;
};

}  // namespace tollivar
