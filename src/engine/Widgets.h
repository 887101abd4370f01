#pragma once

#include <QColor>
#include <QVariant>

#include "engine/Widget.h"

class QImage;

// The kinds of widget. Each is made from a plain Widget, and throws SceneError when the item is of another kind.
namespace tollivar {

// Anything with a `text`.
class Text : public Widget {
public:
    Text() = default;
    Text(const Widget& widget);

    QString GetText() const { return Get("text").toString(); }
    // Shown as it stands, also by a label that showed rich text before.
    void SetText(const QString& text) const;
    void SetNumber(qint64 number) const { SetText(QString::number(number)); }
    // For a Label only: takes <b>, <i>, <color=#RRGGBB> and <size=N>, and shows all else as it stands.
    void SetRichText(const QString& markup) const;
    void SetColor(const QColor& color) const { Set("color", color); }
    // Types the rich text out, evenly.
    Tween Type(const QString& markup, float seconds) const;
};

// Anything with a sprite as its `source`.
class Image : public Widget {
public:
    Image() = default;
    Image(const Widget& widget);

    QString Sprite() const { return Get("source").toString(); }
    void SetSprite(const QString& path) const { Set("source", path); }
    void SetColor(const QColor& color) const { Set("color", color); }
    // For a Picture only.
    void SetPixels(const QImage& pixels) const;
    void SetNativeSize() const;
    // Has a new Picture painted with the next frame even when out of sight, so that scrolling to it costs nothing.
    void PaintAhead() const;
};

// A TapArea. Each handler runs as one step, and not at all once the scene is leaving.
class Button : public Widget {
public:
    Button() = default;
    Button(const Widget& widget);

    void OnClick(std::function<void()> call) const { Listen("clicked()", std::move(call)); }
    void OnPress(std::function<void()> call) const;
    void OnRelease(std::function<void()> call) const;
    void OnDrag(std::function<void()> call) const { Listen("dragged()", std::move(call)); }

    bool IsInteractable() const { return Get("interactable").toBool(); }
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
};

// A TapArea with `checked`.
class Toggle : public Button {
public:
    Toggle() = default;
    Toggle(const Widget& widget);

    bool IsOn() const { return Get("checked").toBool(); }
    // Does not call the change handler.
    void SetOn(bool on) const { Set("checked", on); }
    // From now on a tap flips the toggle and then calls back.
    void OnChange(std::function<void(bool)> call) const;
};

// A bar with a `value` from 0 to 1.
class Slider : public Widget {
public:
    Slider() = default;
    Slider(const Widget& widget);

    float Value() const { return Get("value").toFloat(); }
    void SetValue(float value) const { Set("value", value); }
    Tween SlideTo(float value, float seconds) const { return Animate("value", value, seconds); }
};

// A vertical Flickable.
class ScrollView : public Widget {
public:
    ScrollView() = default;
    ScrollView(const Widget& widget);

    // 1 is the top, 0 the bottom.
    float Position() const;
    void SetPosition(float position) const;
    void OnScroll(std::function<void()> call) const { Listen("contentYChanged()", std::move(call)); }

private:
    double Travel() const;
};

class TextField : public Text {
public:
    TextField() = default;
    TextField(const Widget& widget);

    // The player changed the text, or left the field.
    void OnEdit(std::function<void()> call) const { Listen("edited()", std::move(call)); }
    void OnEndEdit(std::function<void()> call) const { Listen("finished()", std::move(call)); }
};

// The HTML for the first `characters` UTF-16 units of our rich text, its tags not counted; all of it when negative.
QString RichTextToHtml(const QString& markup, qsizetype characters = -1);

}  // namespace tollivar
