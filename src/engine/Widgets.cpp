/*
 * Gives each kind of widget its own calls on top of the property and signal access of Widget,
 * after its constructor has checked for a property that marks the kind. Rich text takes the most
 * work: the markup becomes HTML, cut to a number of visible characters, and Type does this afresh
 * for each step of its tween.
 */
#include "engine/Widgets.h"

#include <QRegularExpression>

#include "engine/items/Areas.h"
#include "engine/items/Painted.h"

namespace tollivar {
namespace {

const QRegularExpression& RichTag() {
    static const QRegularExpression tag(R"(<(?:(b|i)|color=(#[0-9A-Fa-f]{6})|size=(\d{1,3})|/(b|i|color|size))>)");
    return tag;
}

QString HtmlOfTag(const QRegularExpressionMatch& tag) {
    if (tag.hasCaptured(1)) return tag.captured();
    if (tag.hasCaptured(2)) return QString(R"(<span style="color:%1">)").arg(tag.captured(2));
    if (tag.hasCaptured(3)) return QString(R"(<span style="font-size:%1px">)").arg(tag.captured(3));
    // Group 4 is the name in a closing tag. The one-letter names, b and i, are HTML as they stand;
    // color and size were both opened as a span and close as one.
    return tag.capturedLength(4) == 1 ? tag.captured() : "</span>";
}

// The first characters of a text, without half a surrogate pair; all of it when the count is negative.
QString Head(const QString& text, qsizetype characters) {
    if (characters < 0 || characters >= text.size()) return text;
    // A cut before a low surrogate would split a pair, so it moves back by one: in a letter and an
    // emoji, three units in all, a cut at 2 gives just the letter.
    return text.left(text[characters].isLowSurrogate() ? characters - 1 : characters);
}

void ShowRich(const Text& label, const QString& markup, qsizetype characters) {
    if (!markup.contains(RichTag())) return label.SetText(Head(markup, characters));
    // In this order, so that the plain text before it is never read as HTML.
    label.Set("text", RichTextToHtml(markup, characters));
    label.Set("rich", true);
}

}  // namespace

// Tags are copied even after the characters have run out, so what was opened still gets closed.
// Text is cut before it is escaped, so an escaped character counts as one and stays whole. With 3
// characters, a bold "Hi" followed by " you" gives the bold "Hi" and the space.
QString RichTextToHtml(const QString& markup, qsizetype characters) {
    qsizetype left = characters < 0 ? markup.size() : characters;
    qsizetype position = 0;
    QString html;
    const auto copyUpTo = [&](qsizetype end) {
        html += Head(markup.mid(position, end - position), left).toHtmlEscaped().replace('\n', "<br>");
        // Must not fall below zero, which Head would take as the whole text.
        left = std::max<qsizetype>(left - (end - position), 0);
    };
    for (const QRegularExpressionMatch& tag : RichTag().globalMatch(markup)) {
        copyUpTo(tag.capturedStart());
        html += HtmlOfTag(tag);
        position = tag.capturedEnd();
    }
    copyUpTo(markup.size());
    return html;
}

Text::Text(const Widget& widget) : Widget(widget) {
    Require("text", "a text");
}

void Text::SetText(const QString& text) const {
    // Rich goes off first, or the new plain text would be read as HTML for a moment.
    if (Get("rich").toBool()) Set("rich", false);
    Set("text", text);
}

void Text::SetRichText(const QString& markup) const {
    ShowRich(*this, markup, -1);
}

Tween Text::Type(const QString& markup, float seconds) const {
    const auto length = static_cast<double>(QString(markup).remove(RichTag()).size());
    const auto show = [self = *this, markup](double typed) { ShowRich(self, markup, static_cast<qsizetype>(typed)); };
    return Count(0, length, seconds, show).From(0).Eased(Ease::Linear);
}

Image::Image(const Widget& widget) : Widget(widget) {
    Require("source", "a picture");
}

void Image::SetPixels(const QImage& pixels) const {
    if (auto* picture = qobject_cast<Picture*>(Item())) picture->SetPixels(pixels);
}

void Image::SetNativeSize() const {
    if (*this) Item()->setSize({Item()->implicitWidth(), Item()->implicitHeight()});
}

void Image::PaintAhead() const {
    if (auto* picture = qobject_cast<Picture*>(Item())) picture->PaintAhead();
}

Button::Button(const Widget& widget) : Widget(widget) {
    Require("pressed", "a button");
}

void Button::OnPress(std::function<void()> call) const {
    Listen("pressedChanged()", [self = *this, call = std::move(call)] {
        if (self.Get("pressed").toBool()) call();
    });
}

void Button::OnRelease(std::function<void()> call) const {
    Listen("pressedChanged()", [self = *this, call = std::move(call)] {
        if (!self.Get("pressed").toBool()) call();
    });
}

Toggle::Toggle(const Widget& widget) : Button(widget) {
    Require("checked", "a toggle");
}

void Toggle::OnChange(std::function<void(bool)> call) const {
    OnClick([self = *this, call = std::move(call)] {
        self.SetOn(!self.IsOn());
        call(self.IsOn());
    });
}

Slider::Slider(const Widget& widget) : Widget(widget) {
    Require("value", "a bar");
}

ScrollView::ScrollView(const Widget& widget) : Widget(widget) {
    Require("contentY", "a scroll view");
}

// Settles the layout first, so that contentHeight is up to date. Content of 1500 in a view of 600
// travels 900, so a contentY of 225 is position 0.75; content that fits has no travel and counts
// as being at the top.
double ScrollView::Travel() const {
    if (*this) SettleLayout(*Item());
    return std::max(Get("contentHeight").toDouble() - Size().y, 0.0);
}

float ScrollView::Position() const {
    const double travel = Travel();
    return travel > 0 ? static_cast<float>(std::clamp(1 - Get("contentY").toDouble() / travel, 0.0, 1.0)) : 1;
}

void ScrollView::SetPosition(float position) const {
    Set("contentY", (1 - std::clamp(position, 0.0f, 1.0f)) * Travel());
}

TextField::TextField(const Widget& widget) : Text(widget) {
    Require("maximumLength", "a text field");
}

}  // namespace tollivar
