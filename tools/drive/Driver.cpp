/*
 * Plays the game from outside: it finds items by path, works out whether a tap would reach them,
 * and sends Qt events to the window. Look and See share one walk over the shown items, and the
 * commands that take a path go through Require, which throws when See finds nothing. TapPoint
 * judges what can be tapped and where, for the listing as well as for the tap itself. Game time
 * moves on through Frame, so a command that sends input also runs the frames in which it takes
 * effect.
 */
#include "drive/Driver.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextDocumentFragment>

#include "engine/items/Areas.h"

namespace tollivar {
namespace {

// Calls back for every named item that is shown, until the callback returns true.
bool Walk(QQuickItem& item, const QString& above, double alphaAbove,
          const std::function<bool(QQuickItem&, const QString& path, double alpha)>& visit) {
    if (!item.isVisible()) return false;
    const double alpha = alphaAbove * item.opacity();
    QString path = above;
    if (!item.objectName().isEmpty()) {
        // A named item that is off show hides its children too. Shown items without a name are
        // passed through and leave no trace in the path: "Menu", an unnamed one and "Start" give
        // "Menu/Start".
        if (!IsOnShow(item)) return false;
        path += (path.isEmpty() ? "" : "/") + item.objectName();
        if (visit(item, path, alpha)) return true;
    }
    return std::ranges::any_of(item.childItems(), [&](QQuickItem* child) { return Walk(*child, path, alpha, visit); });
}

QQuickItem* ChildOfClass(const QQuickItem& item, const char* className) {
    const auto children = item.childItems();
    const auto found = std::ranges::find_if(children, [&](QQuickItem* child) { return child->inherits(className); });
    return found == children.end() ? nullptr : *found;
}

// The item that takes taps in this one's name: itself, an actor's collider, a field's editor.
QQuickItem* TapTakerOf(QQuickItem& item) {
    if (qobject_cast<TapArea*>(&item)) return &item;
    // Found by class name among the direct children; a collider goes before a text editor.
    QQuickItem* collider = ChildOfClass(item, "tollivar::Collider");
    return collider ? collider : ChildOfClass(item, "QQuickTextInput");
}

bool Reacts(const QQuickItem& receiver) {
    const auto* area = qobject_cast<const TapArea*>(&receiver);
    return area ? area->IsInteractable() : receiver.inherits("QQuickTextInput");
}

// As the player reads it, without the markup of rich text.
std::optional<QString> TextOf(const QQuickItem& item) {
    const QVariant text = item.property("text");
    if (!text.isValid()) return std::nullopt;
    if (!item.property("rich").toBool()) return text.toString();
    return QTextDocumentFragment::fromHtml(text.toString()).toPlainText();
}

Driver::Sight SightOf(QQuickItem& item, const QString& path, double alpha, bool tappable) {
    // The pointer does not own the item, so it is good only until a frame removes that item.
    return {path, TextOf(item), item.mapRectToScene(item.boundingRect()), alpha, tappable, &item};
}

// Qt's mouse outlives a game and takes its speed only from times that go forward, so this runs on across restarts.
quint64 MouseTimestamp() {
    static double elapsed = 0;
    static double lastSeen = 0;
    // When a restart takes the clock from 90 to 0, this adds 0 and not -90.
    elapsed += std::max(Clock::Seconds() - lastSeen, 0.0);
    lastSeen = Clock::Seconds();
    return static_cast<quint64>(elapsed * 1000);
}

}  // namespace

void Driver::UseNoDisplay() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
}

void Driver::Wait(double seconds) {
    // Rounded, not cut: kFrameSeconds is a float slightly above 1/60, so 0.25 s comes to
    // 14.9999992 frames and must give 15.
    for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Driver::Frame() {
    TheGame().Frame(kFrameSeconds);
    QCoreApplication::processEvents();
}

std::vector<Driver::Sight> Driver::Look() {
    SettleLayout(TheGame().CanvasItem());
    std::vector<Sight> sights;
    Walk(TheGame().CanvasItem(), {}, 1, [&](QQuickItem& item, const QString& path, double alpha) {
        // A label inside a button is listed as not tappable, having no taker of its own, though
        // Tap can still reach the button through it.
        sights.push_back(SightOf(item, path, alpha, TapTakerOf(item) && TapPoint(item)));
        return false;
    });
    return sights;
}

std::optional<Driver::Sight> Driver::See(const QString& path) {
    SettleLayout(TheGame().CanvasItem());
    // The slash makes whole names match: "Card" finds "Menu/Card" but not "Menu/BigCard".
    const QString ending = '/' + path;
    std::optional<Sight> sight;
    Walk(TheGame().CanvasItem(), {}, 1, [&](QQuickItem& item, const QString& full, double alpha) {
        if (full == path || full.endsWith(ending))
            sight = SightOf(item, full, alpha, TapTakerOf(item) && TapPoint(item));
        return sight.has_value();
    });
    return sight;
}

bool Driver::CanTap(const QString& path) {
    const auto sight = See(path);
    return sight && TapPoint(*sight->item);
}

QQuickItem& Driver::Require(const QString& path) {
    const auto sight = See(path);
    if (!sight) throw DriveError(QString(R"(nothing shown ends in "%1")").arg(path));
    return *sight->item;
}

// A label in a button, and a tile around one, are tapped through that button.
std::optional<QPointF> Driver::TapPoint(QQuickItem& item) {
    Game& game = TheGame();
    // A paused game, or one whose top scene is missing or leaving, takes no taps, so nothing then
    // counts as tappable.
    if (game.IsPaused() || !game.Top() || game.Top()->IsLeaving()) return std::nullopt;

    QQuickItem* taker = TapTakerOf(item);
    const QQuickItem& aim = taker ? *taker : item;
    // The centre, or else a spot beside it where something lies over the centre.
    for (const QPointF share : {QPointF(0.5, 0.5), {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
        const QPointF pixel = aim.mapToScene({aim.width() * share.x(), aim.height() * share.y()});
        // A spot outside the canvas, as in a list scrolled away, cannot be touched.
        if (!game.CanvasItem().contains(game.CanvasItem().mapFromScene(pixel))) continue;
        const QQuickItem* receiver = InputItemAt(game.CanvasItem(), pixel);
        if (!receiver || !Reacts(*receiver)) continue;
        // A taker must get the tap itself. Without one, a receiver inside the item or around it
        // will do.
        if (taker ? receiver == taker : item.isAncestorOf(receiver) || receiver->isAncestorOf(&item)) return pixel;
    }
    return std::nullopt;
}

void Driver::Tap(const QString& path) {
    const auto pixel = TapPoint(Require(path));
    if (!pixel) throw DriveError(QString(R"("%1" would not get the tap)").arg(path));
    TapAt(*pixel);
}

void Driver::TapAt(QPointF pixel) {
    SettleLayout(TheGame().CanvasItem());
    SendMouse(QEvent::MouseButtonPress, pixel);
    // The frame between press and release lets the game see the finger down.
    Frame();
    SendMouse(QEvent::MouseButtonRelease, pixel);
    Frame();
}

void Driver::Swipe(QPointF from, QPointF to, double restSeconds) {
    constexpr int kMoves = 12;
    SettleLayout(TheGame().CanvasItem());
    SendMouse(QEvent::MouseButtonPress, from);
    for (int move = 1; move <= kMoves; ++move) {
        // A swipe of 120 pixels goes 10 at a time, one frame apart, so it lasts 12 frames or 0.2
        // s.
        Frame();
        SendMouse(QEvent::MouseMove, from + (to - from) * move / kMoves);
    }
    // For a flick this is no frame at all, so the release comes with the last move's speed.
    Wait(restSeconds);
    SendMouse(QEvent::MouseButtonRelease, to);
    Frame();
}

void Driver::SendMouse(QEvent::Type type, QPointF pixel) {
    if (TheGame().IsPaused()) return;
    // A move names no button as its cause, and a release leaves none held.
    QMouseEvent event(type, pixel, pixel, pixel, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    event.setTimestamp(MouseTimestamp());
    QCoreApplication::sendEvent(&TheGame().Window(), &event);
}

void Driver::Back() {
    if (TheGame().IsPaused()) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&TheGame().Window(), &press);
    Frame();
}

void Driver::Type(const QString& path, const QString& text) {
    QQuickItem& field = Require(path);
    QQuickItem* editor = ChildOfClass(field, "QQuickTextInput");
    // TapPoint stands for whether the field would get input: one that is covered, or in a paused
    // game, is refused.
    if (!editor || !TapPoint(field))
        throw DriveError(QString(R"("%1" is not a text field that takes input)").arg(path));

    // As an input method would: the new text replaces the selection, and Enter ends the edit.
    QMetaObject::invokeMethod(editor, "selectAll");
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // An empty commit would leave the selection standing, so clearing the field takes a Backspace.
    QCoreApplication::sendEvent(editor, text.isEmpty() ? static_cast<QEvent*>(&erase) : &typed);
    QCoreApplication::sendEvent(editor, &enter);
    if (!editor->hasActiveFocus()) {  // without focus, Enter does not end the edit
        editor->setProperty("cursorVisible", false);
        QMetaObject::invokeMethod(editor, "editingFinished");
    }
    Frame();
}

void Driver::Scroll(const QString& path, float position) {
    QQuickItem& view = Require(path);
    Scene* top = TheGame().Top();
    // The view must lie in the top scene; one in a scene beneath it is refused.
    if (!view.inherits("QQuickFlickable") || !top || !top->Root().Item()->isAncestorOf(&view)) {
        throw DriveError(QString(R"("%1" is not a scroll view that takes input)").arg(path));
    }
    ScrollView(Widget(view, *top)).SetPosition(position);
    Frame();
}

QImage Driver::Shot() {
    return TheGame().Window().grabWindow();
}

}  // namespace tollivar
