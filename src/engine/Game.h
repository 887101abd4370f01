#pragma once

#include <QImage>
#include <QMarginsF>
#include <optional>

#include "engine/Lifetime.h"
#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "engine/Sprites.h"
#include "engine/View.h"

class QEvent;
class QQuickWindow;

namespace tollivar {

class GameWindow;

inline constexpr float kCanvasWidth = 1440;
inline constexpr float kSmallestCanvasHeight = 2560;

struct SceneEntry {
    QString name;
    QString qml;
    ControllerMaker makeController;
};

// Makes a T from the scene's root and the given arguments.
template <class T, class... Arguments>
ControllerMaker Make(Arguments... arguments) {
    return [=](const Widget& root) { return std::make_unique<T>(root, arguments...); };
}

// The window, the scene in it and the overlays above that. It needs a Clock.
class Game : public Singleton<Game> {
public:
    Game(std::vector<SceneEntry> scenes, QSize windowSize);
    ~Game();

    // The change happens at the end of the frame; from now on the present scene takes no input.
    static void LoadScene(const QString& name);
    static QString SceneName() { return instance->sceneName_; }
    // Covers the scene and pauses it until the overlay's controller calls Close. The back key goes to the overlay.
    static void ShowOverlay(const QString& qml, const ControllerMaker& makeController);

    // Where the pointer is or was last, from the centre of the canvas.
    static Vec2 PointerPosition();

    // The screen as it is now, in 24-bit RGB.
    static QImage CaptureScreen();
    // A picture of a template of its own, `units` large and filled by the callback, whatever the window's size.
    static QImage Photograph(const QString& qml, QSize units, int pixelWidth, const ControllerMaker& fill);

    void Frame(float seconds);
    void PressBack();
    // The app goes to the background or comes back. Game time stands still meanwhile; the calendar does not.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused_; }
    Event<bool> PauseChanged;

    // Loads the scene now. Throws SceneError when that fails.
    void OpenScene(const QString& name);
    // Ends the scene and the overlays, so that what they use can go before the game does.
    void CloseAll();
    void SetInsets(QMarginsF insets);

    QQuickWindow& Window() const;
    QQuickItem& CanvasItem() const;
    Sprites& Pictures() { return sprites_; }
    // The scene or overlay that gets input.
    Scene* Top() const;
    // What lies topmost under the held pointer.
    QQuickItem* HeldItem() const;

private:
    void Gate(QEvent& event, const std::function<void()>& deliver);
    void NotePress();
    void CancelPress();
    void ChangeScenes();

    std::vector<SceneEntry> entries_;
    Sprites sprites_;
    Templates templates_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<Scene>> overlays_;
    QString sceneName_;
    std::optional<QString> nextScene_;

    QPointF pointer_;
    bool isPointerDown_ = false;
    bool wasPressed_ = false;
    QPointer<QObject> pressedItem_;
    int pressesInScene_ = 0;
    bool isPaused_ = false;
};

}  // namespace tollivar
