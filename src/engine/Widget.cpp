/*
 * Turns calls on a small handle into reads and writes of a QQuickItem and its Node, and into
 * tweens of their scene. The handle tracks the node alone and reaches item and scene through it,
 * so once the node is gone, reads give defaults and writes do nothing. Opacity, size and
 * visibility live on the item; offset, scale, angle and punches live in the node's pose. The tween
 * methods build a channel from a getter and a setter and pass it to Start, which marks it with the
 * node.
 */
#include "engine/Widget.h"

#include <QQmlProperty>
#include <cstring>
#include <deque>

#include "engine/Scene.h"
#include "engine/items/Node.h"

namespace tollivar {
namespace {

using Value = TweenChannel::Value;

Vec2 ToVec2(Value value) {
    return {static_cast<float>(value.x), static_cast<float>(value.y)};
}

Value ToValue(Vec2 vector) {
    return {vector.x, vector.y};
}

// The channels below work through a copy of the handle, which outlives the item.
TweenChannel Scalar(const Widget& widget, float (Widget::*get)() const, void (Widget::*set)(float) const) {
    return {.get = [=] { return Value{(widget.*get)()}; }, .set = [=](Value value) { (widget.*set)(ToVec2(value).x); }};
}

TweenChannel Pair(const Widget& widget, Vec2 (Widget::*get)() const, void (Widget::*set)(Vec2) const) {
    return {.get = [=] { return ToValue((widget.*get)()); }, .set = [=](Value value) { (widget.*set)(ToVec2(value)); }};
}

// Makes a channel of one axis, carried in x whichever axis it is. A write reads the pair afresh
// and replaces only its own axis, so MoveX and MoveY can run together: at offset (3, 7), MoveX
// writing 10 gives (10, 7).
TweenChannel OneAxis(const TweenChannel& pair, double Value::*axis) {
    return {.get = [=] { return Value{pair.get().*axis}; },
            .set =
                [=](Value value) {
                    Value both = pair.get();
                    both.*axis = value.x;
                    pair.set(both);
                }};
}

// setProperty takes a dotted name as one plain name, so grouped properties need QQmlProperty.
// Either way false means the value was not taken, and Set warns of it.
bool Write(QQuickItem& item, const char* property, const QVariant& value) {
    const bool isGrouped = std::strchr(property, '.') != nullptr;  // "anchors.topMargin"
    return isGrouped ? QQmlProperty::write(&item, property, value) : item.setProperty(property, value);
}

// Searches breadth first, so a match one level down beats a deeper one, and at equal depth the
// first one met wins. The root itself is not compared.
QQuickItem* NearestNamed(QQuickItem& root, const QString& name) {
    for (std::deque<QQuickItem*> open{&root}; !open.empty(); open.pop_front()) {
        for (QQuickItem* child : open.front()->childItems()) {
            if (child->objectName() == name) return child;
            open.push_back(child);
        }
    }
    return nullptr;
}

// Looks for each name below the match for the one before, without going back: if the nearest A
// holds no B, "A/B" gives null even when another A has one. A null item stays null, so Has can
// pass one.
QQuickItem* FindPath(QQuickItem* item, const QString& path) {
    for (const QString& name : path.split('/')) {
        if (item) item = NearestNamed(*item, name);
    }
    return item;
}

}  // namespace

Widget::Widget(QQuickItem& item, Scene& scene) : node_(Node::Of(item, scene)) {}

Node* Widget::GetNode() const {
    return static_cast<Node*>(node_.data());
}

QQuickItem* Widget::Item() const {
    return *this ? &GetNode()->Item() : nullptr;
}

QString Widget::Name() const {
    return *this ? Item()->objectName() : QString();
}

Widget Widget::Find(const QString& path) const {
    if (!*this) return {};
    QQuickItem* found = FindPath(Item(), path);
    if (!found) throw SceneError(QString(R"(no widget "%1" below "%2")").arg(path, Name()));
    return {*found, GetNode()->OwningScene()};
}

bool Widget::Has(const QString& path) const {
    return FindPath(Item(), path) != nullptr;
}

std::vector<Widget> Widget::Children() const {
    std::vector<Widget> children;
    if (!*this) return children;
    for (QQuickItem* child : Item()->childItems()) {
        if (!child->objectName().isEmpty()) children.emplace_back(*child, GetNode()->OwningScene());
    }
    return children;
}

Widget Widget::Canvas() const {
    return *this ? GetNode()->OwningScene().Root() : Widget();
}

Widget Widget::Spawn(const QString& qml, const QString& name) const {
    if (!*this) return {};
    Scene& scene = GetNode()->OwningScene();
    QQuickItem& made = scene.Instantiate(qml, *Item());
    if (!name.isEmpty()) made.setObjectName(name);
    return {made, scene};
}

void Widget::Destroy() const {
    QQuickItem* item = Item();
    if (!item) return;
    // A widget's tweens name its node and its sequences its item, so that KillTweens can spare those.
    for (const Node* inner : item->findChildren<Node*>()) {
        Timeline& tweens = inner->OwningScene().Tweens();
        tweens.KillOf(inner);
        tweens.KillOf(&inner->Item());
    }
    // The item may be the one whose tap is being handled, so it is only put out of sight for now.
    item->setVisible(false);
    // Deletion waits for the event loop, so the name goes now, to keep Find and Children from
    // handing out this item in the meantime.
    item->setObjectName({});
    item->deleteLater();
}

void Widget::BringToFront() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// The index counts all siblings, named or not, with this item taken out first. Moving A to 1 in A,
// B, C leaves B and C and puts A before C: B, A, C. An index past the end puts it last.
void Widget::SetSiblingIndex(int index) const {
    if (!*this) return;
    QList<QQuickItem*> others = Item()->parentItem()->childItems();
    others.removeOne(Item());
    if (index < others.size()) {
        Item()->stackBefore(others[std::max(index, 0)]);
    } else if (!others.isEmpty()) {
        Item()->stackAfter(others.last());
    }
}

void Widget::SetShown(bool shown) const {
    if (*this) Item()->setVisible(shown);
}

bool Widget::IsShown() const {
    return *this && Item()->isVisible();
}

void Widget::SetTakesInput(bool takes) const {
    if (*this) Item()->setEnabled(takes);
}

float Widget::Alpha() const {
    return *this ? static_cast<float>(Item()->opacity()) : 0;
}

void Widget::SetAlpha(float alpha) const {
    if (*this) Item()->setOpacity(alpha);
}

Vec2 Widget::Offset() const {
    return *this ? GetNode()->CurrentPose().offset : Vec2();
}

void Widget::SetOffset(Vec2 offset) const {
    if (*this && offset != Offset()) GetNode()->EditPose().offset = offset;
}

Vec2 Widget::Scale() const {
    return *this ? GetNode()->CurrentPose().scale : Vec2();
}

void Widget::SetScale(Vec2 scale) const {
    if (*this && scale != Scale()) GetNode()->EditPose().scale = scale;
}

float Widget::Angle() const {
    return *this ? GetNode()->CurrentPose().angle : 0;
}

void Widget::SetAngle(float degrees) const {
    if (*this && degrees != Angle()) GetNode()->EditPose().angle = degrees;
}

Vec2 Widget::Size() const {
    return *this ? ToVec2({Item()->width(), Item()->height()}) : Vec2();
}

void Widget::SetSize(Vec2 size) const {
    if (*this) Item()->setSize({size.x, size.y});
}

Vec2 Widget::CanvasPosition() const {
    if (!*this) return {};
    QQuickItem* canvas = Canvas().Item();
    // Both centres are in canvas coordinates, where Qt counts y downwards, hence the sign change.
    // On a 1000 by 600 canvas a centre at (600, 200) lies (100, -100) from (500, 300) and is
    // returned as (100, 100).
    const QPointF fromCentre =
        Item()->mapToItem(canvas, Item()->boundingRect().center()) - canvas->boundingRect().center();
    return ToVec2({fromCentre.x(), -fromCentre.y()});
}

QVariant Widget::Get(const char* property) const {
    return *this ? Item()->property(property) : QVariant();
}

void Widget::Set(const char* property, const QVariant& value) const {
    if (*this && !Write(*Item(), property, value)) {
        qWarning(R"(Widget "%s" has no property "%s" that takes this value)", qUtf8Printable(Name()), property);
    }
}

// Looks only at declared properties, and lets an empty handle through, so a Text or Button can be
// made from an empty Widget without a throw.
void Widget::Require(const char* property, const char* kind) const {
    if (*this && Item()->metaObject()->indexOfProperty(property) < 0) {
        throw SceneError(QString(R"(widget "%1" is not %2)").arg(Name(), kind));
    }
}

void Widget::Listen(const char* signal, std::function<void()> call) const {
    if (!*this) return;
    // The handler goes through Scene::Run instead of being called straight from the signal. The
    // scene is held by reference, so it must outlive the listener.
    GetNode()->Listen(signal, [&scene = GetNode()->OwningScene(), call = std::move(call)] { scene.Run(call); });
}

Tween Widget::Start(TweenChannel channel, Value to, float seconds) const {
    if (!*this) return {};
    // KillTweens and Destroy find the tween by this mark. An empty handle has returned above
    // without starting anything, so not even Count's setter is called.
    channel.target = GetNode();
    return GetNode()->OwningScene().Tweens().Start(std::move(channel), to, seconds);
}

Tween Widget::Fade(float alpha, float seconds) const {
    return Start(Scalar(*this, &Widget::Alpha, &Widget::SetAlpha), {alpha}, seconds);
}

Tween Widget::Move(Vec2 offset, float seconds) const {
    return Start(Pair(*this, &Widget::Offset, &Widget::SetOffset), ToValue(offset), seconds);
}

Tween Widget::MoveX(float offset, float seconds) const {
    return Start(OneAxis(Pair(*this, &Widget::Offset, &Widget::SetOffset), &Value::x), {offset}, seconds);
}

Tween Widget::MoveY(float offset, float seconds) const {
    return Start(OneAxis(Pair(*this, &Widget::Offset, &Widget::SetOffset), &Value::y), {offset}, seconds);
}

Tween Widget::ScaleTo(Vec2 scale, float seconds) const {
    return Start(Pair(*this, &Widget::Scale, &Widget::SetScale), ToValue(scale), seconds);
}

Tween Widget::ScaleY(float scale, float seconds) const {
    return Start(OneAxis(Pair(*this, &Widget::Scale, &Widget::SetScale), &Value::y), {scale}, seconds);
}

Tween Widget::Rotate(float degrees, float seconds) const {
    return Start(Scalar(*this, &Widget::Angle, &Widget::SetAngle), {degrees}, seconds);
}

Tween Widget::Resize(Vec2 size, float seconds) const {
    return Start(Pair(*this, &Widget::Size, &Widget::SetSize), ToValue(size), seconds);
}

// Writes scalePunch, which is apart from the pose's scale, so a punch and a ScaleTo can run
// together without overwriting each other. The getter gives zero, so what an earlier punch left is
// not the starting point.
Tween Widget::PunchScale(float amount, float seconds, int vibrations, float elasticity) const {
    const auto set = [self = *this](Value value) {
        if (self) self.GetNode()->EditPose().scalePunch = ToVec2(value);
    };
    return Start({.get = [] { return Value(); }, .set = set, .shape = PunchShape(seconds, vibrations, elasticity)},
                 {amount, amount}, seconds);
}

Tween Widget::PunchAngle(float degrees, float seconds, int vibrations, float elasticity) const {
    const auto set = [self = *this](Value value) {
        if (self) self.GetNode()->EditPose().anglePunch = ToVec2(value).x;
    };
    return Start({.get = [] { return Value(); }, .set = set, .shape = PunchShape(seconds, vibrations, elasticity)},
                 {degrees}, seconds);
}

// The channel keeps the pointer, not a copy of the text, so the property name must outlive the
// tween; a string literal does.
Tween Widget::Animate(const char* property, float to, float seconds) const {
    return Start({.get = [self = *this, property] { return Value{self.Get(property).toDouble()}; },
                  .set = [self = *this, property](Value value) { self.Set(property, value.x); }},
                 {to}, seconds);
}

Tween Widget::Count(double from, double to, float seconds, std::function<void(double)> set) const {
    return Start({.get = [from] { return Value{from}; }, .set = [set = std::move(set)](Value value) { set(value.x); }},
                 {to}, seconds);
}

TweenSequence Widget::Sequence() const {
    // Marked with the item, not the node, so the KillOf(node) in KillTweens does not name it,
    // while Destroy ends it through the item.
    return *this ? GetNode()->OwningScene().Tweens().Sequence(Item()) : TweenSequence();
}

void Widget::KillTweens() const {
    Node* node = GetNode();
    if (!node) return;
    node->OwningScene().Tweens().KillOf(node);
    // A punch killed halfway would leave its last swing in the pose, so both punch fields go back
    // to zero, while offset, scale and angle stay where they are. Without a punch the pose is not
    // edited.
    if (node->CurrentPose().scalePunch == Vec2() && node->CurrentPose().anglePunch == 0) return;
    node->EditPose().scalePunch = {};
    node->EditPose().anglePunch = 0;
}

}  // namespace tollivar
