/*
 * Reaches the owning scene through the Node directly under the root item, then stops the scene's
 * tweens or leaves it.
 */
#include "engine/View.h"

#include "engine/Scene.h"
#include "engine/items/Node.h"

namespace tollivar {
namespace {

Scene& SceneOf(const Widget& widget) {
    return widget.Item()->findChild<Node*>(QString(), Qt::FindDirectChildrenOnly)->OwningScene();
}

}  // namespace

void Controller::KillAllTweens() const {
    SceneOf(Root()).Tweens().KillAll();
}

void Controller::Close() const {
    SceneOf(Root()).Leave();
}

}  // namespace tollivar
