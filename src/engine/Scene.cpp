/*
 * Builds a screen from a QML layout and drives its controller. Templates loads a layout file on
 * first use and makes items from it after that. Scene makes the root item, settles its layout and
 * only then makes the controller, which receives the finished root. Frame and Back go through Run,
 * which turns a SceneError into a warning, while errors in the constructor and Start reach the
 * caller.
 */
#include "engine/Scene.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/GameData.h"
#include "engine/Step.h"
#include "engine/View.h"
#include "engine/items/Areas.h"

// Generated from the QML_ELEMENT classes. Nothing else refers to it, so a static link would drop it.
void qml_register_types_engine();

namespace tollivar {

Templates::Templates() : engine_(std::make_unique<QQmlEngine>()) {
    [[maybe_unused]] const volatile auto keep = &qml_register_types_engine;
    engine_->addImportPath(GameDataPath("qml"));
}

Templates::~Templates() = default;

QQuickItem& Templates::Instantiate(const QString& qml, QQuickItem& parent) {
    // A component that failed stays in the table, so later calls throw its error again without
    // reading the file again.
    QQmlComponent*& component = components_[qml];
    if (!component) {
        const QString file = QDir(GameDataPath("qml")).absoluteFilePath(qml + ".qml");
        component = new QQmlComponent(engine_.get(), QUrl::fromLocalFile(file), engine_.get());
    }
    if (component->isError()) throw SceneError(component->errorString().trimmed());

    // Creation is split so that the parents are set before completeCreate finishes the bindings
    // and completion handlers that may depend on them.
    auto* item = qobject_cast<QQuickItem*>(component->beginCreate(engine_->rootContext()));
    if (!item) throw SceneError(qml + " does not make an item: " + component->errorString());
    item->setParent(&parent);
    item->setParentItem(&parent);
    component->completeCreate();
    return *item;
}

Scene::Scene(Templates& templates, const QString& qml, QQuickItem& canvas, const ControllerMaker& makeController)
    : templates_(templates), root_(&templates.Instantiate(qml, canvas)) {
    SettleLayout(*root_);
    controller_ = makeController(Root());
}

Scene::~Scene() {
    const Step step;
    // From here Run refuses handlers, so nothing that OnDisable or the kills set off can enter
    // through it.
    Leave();
    if (hasStarted_) controller_->OnDisable();
    tweens_.KillAll();
}

void Scene::Start() {
    const Step step;
    hasStarted_ = true;
    controller_->OnEnable();
    controller_->Start();
}

void Scene::Frame(float seconds) {
    // Two separate runs: a SceneError in Update does not hold up the tweens, but a Leave in it
    // does.
    Run([&] { controller_->Update(seconds); });
    Run([&] { tweens_.Advance(seconds); });
}

void Scene::Back() {
    Run([&] { controller_->OnBack(); });
}

void Scene::Run(const std::function<void()>& handler) const {
    if (isLeaving_) return;
    const Step step;
    try {
        handler();
    } catch (const SceneError& error) {
        qWarning("%s", error.what());
    }
}

}  // namespace tollivar
