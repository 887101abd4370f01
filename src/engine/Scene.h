#pragma once

#include <QHash>
#include <memory>

#include "engine/Widget.h"

class QQmlComponent;
class QQmlEngine;

namespace tollivar {

class Controller;

using ControllerMaker = std::function<std::unique_ptr<Controller>(Widget root)>;

// Makes items from the game's QML files, reading each file once.
class Templates {
public:
    Templates();
    ~Templates();

    // Throws SceneError when the file has a fault.
    QQuickItem& Instantiate(const QString& qml, QQuickItem& parent);

private:
    std::unique_ptr<QQmlEngine> engine_;
    QHash<QString, QQmlComponent*> components_;
};

// A layout with its controller and everything that they started.
class Scene {
public:
    // Fills the canvas with the layout. Throws SceneError when the layout and the controller do not agree.
    Scene(Templates& templates, const QString& qml, QQuickItem& canvas, const ControllerMaker& makeController);
    ~Scene();

    void Start();
    void Frame(float seconds);
    void Back();
    // Runs a handler as one step, unless the scene is leaving.
    void Run(const std::function<void()>& handler) const;

    void Leave() { isLeaving_ = true; }
    bool IsLeaving() const { return isLeaving_; }

    Widget Root() { return {*root_, *this}; }
    Timeline& Tweens() { return tweens_; }
    QQuickItem& Instantiate(const QString& qml, QQuickItem& parent) { return templates_.Instantiate(qml, parent); }

private:
    Templates& templates_;
    bool isLeaving_ = false;
    bool hasStarted_ = false;
    std::unique_ptr<QQuickItem> root_;
    Timeline tweens_;
    std::unique_ptr<Controller> controller_;
};

}  // namespace tollivar
