/*
 * Runs one scene, with a stack of overlays over it, in a single window; the topmost gets the frame
 * time and the back key. Each Frame advances the clock, then the top scene, and then makes the
 * changes asked for meanwhile: leaving overlays go first, and the next scene opens after them.
 * Window events pass through Gate, which notes the pointer and the pressed item for HeldItem
 * before it delivers them.
 */
#include "engine/Game.h"

#include <QCoreApplication>
#include <QFont>

#include "engine/Clock.h"
#include "engine/Step.h"
#include "engine/items/Areas.h"
#include "engine/items/GameWindow.h"

namespace tollivar {
namespace {

constexpr int kOverlayZ = 1;

// Repeats do not count, so holding the key down goes back once.
bool IsBackKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return !key.isAutoRepeat() && (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back);
}

}  // namespace

Game::Game(std::vector<SceneEntry> scenes, QSize windowSize)
    : entries_(std::move(scenes)),
      window_(std::make_unique<GameWindow>(windowSize, QSizeF(kCanvasWidth, kSmallestCanvasHeight))) {
    window_->eventGate = [this](QEvent& event, const auto& deliver) { Gate(event, deliver); };
}

Game::~Game() {
    CloseAll();
    // The gate captures this, so it is emptied while the window still stands.
    window_->eventGate = {};
}

void Game::CloseAll() {
    // From the top down, each taken off the list before it is destroyed, so that code run by its
    // end no longer finds it there.
    while (!overlays_.empty()) {
        const auto closed = std::move(overlays_.back());
        overlays_.pop_back();
    }
    scene_.reset();
}

void Game::LoadScene(const QString& name) {
    instance->nextScene_ = name;
    if (instance->scene_) instance->scene_->Leave();
}

void Game::OpenScene(const QString& name) {
    // A scene's set-up may send the player straight on; no frame of it is shown then.
    for (nextScene_ = name; nextScene_;) {
        // Emptied before the scene is built: a LoadScene during the set-up fills it again and the
        // loop goes round once more; otherwise the loop ends.
        const QString next = *std::exchange(nextScene_, std::nullopt);
        const auto entry = std::ranges::find(entries_, next, &SceneEntry::name);
        // An unknown name throws while the old scene still stands; a failure in the set-up below
        // comes after it has gone.
        if (entry == entries_.end()) throw SceneError(QString(R"(there is no scene "%1")").arg(next));

        const Step step;
        scene_.reset();
        QFont::cleanup();  // or Qt keeps every glyph that was ever shown, at every size and scale
        sceneName_ = next;
        // Lets Gate tell whether a double-click began in an earlier scene.
        pressesInScene_ = 0;
        try {
            scene_ = std::make_unique<Scene>(templates_, entry->qml, CanvasItem(), entry->makeController);
            scene_->Start();
        } catch (const SceneError& error) {
            throw SceneError(QString(R"(scene "%1": %2)").arg(next, error.what()));
        }
    }
}

void Game::ShowOverlay(const QString& qml, const ControllerMaker& makeController) {
    try {
        auto overlay = std::make_unique<Scene>(instance->templates_, qml, instance->CanvasItem(), makeController);
        overlay->Root().Item()->setZ(kOverlayZ);
        // Stored before Start, so that Top already returns it while it starts, and an overlay that
        // it shows in turn comes after it.
        instance->overlays_.emplace_back(std::move(overlay))->Start();
    } catch (const SceneError& error) {
        qWarning("overlay %s: %s", qUtf8Printable(qml), error.what());
    }
}

void Game::Frame(float seconds) {
    // While paused, no timed call is made, no scene gets a frame and no scene changes.
    if (isPaused_) return Clock::instance->AdvanceCalendar(seconds);
    {
        const Step step;
        Clock::instance->Advance(seconds);
        // Top is asked for after Advance, whose calls may have shown an overlay. With a timeScale
        // of 0 the scene still gets its frame, of zero seconds.
        if (Scene* top = Top()) top->Frame(seconds * static_cast<float>(Clock::instance->timeScale));
    }
    wasPressed_ = false;
    ChangeScenes();
}

void Game::ChangeScenes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One at a time, since an overlay's last words may show another.
    const auto isLeaving = [](const auto& overlay) { return overlay->IsLeaving(); };
    // The closed overlay dies at the end of the body, and only then does the search start afresh
    // from the front, as the vector may have grown and moved its elements.
    for (auto left = std::ranges::find_if(overlays_, isLeaving); left != overlays_.end();
         left = std::ranges::find_if(overlays_, isLeaving)) {
        const auto closed = std::move(*left);
        overlays_.erase(left);
    }
    if (!nextScene_) return;
    try {
        // OpenScene takes its argument by reference and changes nextScene_ as it runs, so it gets
        // a copy.
        OpenScene(QString(*nextScene_));
    } catch (const SceneError& error) {
        qWarning("%s", error.what());
    }
}

void Game::PressBack() {
    if (Scene* top = Top()) top->Back();
}

void Game::SetPaused(bool paused) {
    // Setting the same state twice raises nothing the second time.
    if (std::exchange(isPaused_, paused) == paused) return;
    const Step step;
    PauseChanged.Raise(paused);
}

void Game::Gate(QEvent& event, const std::function<void()>& deliver) {
    if (IsBackKey(event)) return PressBack();
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            pointer_ = mouse.position();
            // These are the buttons still down after the event, so releasing the left one clears
            // the flag, while a move during a drag keeps it.
            isPointerDown_ = mouse.buttons().testFlag(Qt::LeftButton);
            if (mouse.isBeginEvent() && mouse.button() == Qt::LeftButton) NotePress();
            break;
        }
        // Qt Quick turns touches into mouse events for the items, but the window never sees those.
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
            pointer_ = static_cast<const QTouchEvent&>(event).points().first().scenePosition();
            isPointerDown_ = true;
            if (event.type() == QEvent::TouchBegin) NotePress();
            break;
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: isPointerDown_ = false; break;
        // The second press comes as a press of its own before this event, so the count is at least
        // 2 in an unchanged scene; 1 means that OpenScene set it to zero between the two.
        case QEvent::MouseButtonDblClick:
            // Its first half changed the scene, so the second was not meant for what lies here now.
            if (pressesInScene_ == 1) return CancelPress();
            break;
        default: break;
    }
    deliver();
}

void Game::NotePress() {
    ++pressesInScene_;
    wasPressed_ = true;
    pressedItem_ = InputItemAt(CanvasItem(), pointer_);
    // A press anywhere else ends the edit of a text field.
    QQuickItem* focused = window_->activeFocusItem();
    if (focused && focused != pressedItem_ && focused->inherits("QQuickTextInput")) focused->setFocus(false);
}

void Game::CancelPress() {
    wasPressed_ = isPointerDown_ = false;
    // The item already has the second press, so its grab is taken away, lest the release complete
    // a click.
    if (auto* item = qobject_cast<QQuickItem*>(pressedItem_)) item->ungrabMouse();
}

// A press counts until the end of its frame, even if the release came before it; after that, the
// answer is whatever lies under the pointer while it is down. An item destroyed since the press
// gives null.
QQuickItem* Game::HeldItem() const {
    if (wasPressed_) return qobject_cast<QQuickItem*>(pressedItem_);
    return isPointerDown_ ? InputItemAt(CanvasItem(), pointer_) : nullptr;
}

Vec2 Game::PointerPosition() {
    const QQuickItem& canvas = instance->CanvasItem();
    // The y axis is turned to point up: on a canvas of 1440 by 2560, the top left corner gives
    // (-720, 1280).
    const QPointF fromCentre = canvas.mapFromScene(instance->pointer_) - canvas.boundingRect().center();
    return {static_cast<float>(fromCentre.x()), static_cast<float>(-fromCentre.y())};
}

void Game::SetInsets(QMarginsF insets) {
    window_->SetInsets(insets);
}

QImage Game::CaptureScreen() {
    return instance->window_->Capture();
}

QImage Game::Photograph(const QString& qml, QSize units, int pixelWidth, const ControllerMaker& fill) {
    // The height keeps the shape of `units`, whose width must not be zero: 1440 by 2560 at 720
    // pixels wide gives 1280. Declared before the scene, the window outlives it.
    GameWindow studio({pixelWidth, pixelWidth * units.height() / units.width()}, units);
    Scene subject(instance->templates_, qml, *studio.Canvas(), fill);
    subject.Start();
    SettleLayout(*studio.Canvas());
    return studio.Capture();
}

QQuickWindow& Game::Window() const {
    return *window_;
}

QQuickItem& Game::CanvasItem() const {
    return *window_->Canvas();
}

// Null when there is neither scene nor overlay, as after CloseAll, so Frame and PressBack check
// for it.
Scene* Game::Top() const {
    return overlays_.empty() ? scene_.get() : overlays_.back().get();
}

}  // namespace tollivar
