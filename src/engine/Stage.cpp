/*
 * Places actors in world units and finds the one being held. An actor's position is its layout
 * home plus an offset, so a move animates world positions and leaves the conversion to
 * SetPosition.
 */
#include "engine/Stage.h"

#include "engine/Game.h"
#include "engine/items/Areas.h"
#include "engine/items/Node.h"

namespace tollivar {

Actor::Actor(const Widget& widget) : Widget(widget) {
    Require("worldX", "an actor");
}

Vec2 Actor::Home() const {
    return {Get("worldX").toFloat(), Get("worldY").toFloat()};
}

// The lambdas hold copies of the handle, since the tween can outlive this one. With home x 2,
// moving to x 3 ends at an offset of 256.
Tween Actor::MoveTo(Vec2 position, float seconds) const {
    using Value = TweenChannel::Value;
    const auto get = [self = *this] { return Value{self.Position().x, self.Position().y}; };
    const auto set = [self = *this](Value to) {
        self.SetPosition({static_cast<float>(to.x), static_cast<float>(to.y)});
    };
    return Start({.get = get, .set = set}, {position.x, position.y}, seconds);
}

Stage::Stage(const Widget& widget) : Widget(widget) {
    Require("cameraSize", "a stage");
}

Widget Stage::HeldActor() const {
    const auto* collider = qobject_cast<Collider*>(Game::instance->HeldItem());
    // The ancestor test rejects a collider held on another stage.
    if (!*this || !collider || !collider->IsInteractable() || !Item()->isAncestorOf(collider)) return {};
    return {*collider->parentItem(), GetNode()->OwningScene()};
}

}  // namespace tollivar
