#include "engine/items/Typesetter.h"

#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace tollivar {
namespace {

constexpr int kMostLines = 4;  // a longer text is a paragraph, and fills its width
// What a break costs, as the share of the widest line by which lines would rather differ.
constexpr qreal kCostOfSplitClause = 0.6;
constexpr qreal kCostOfStub = 1.2;
constexpr qsizetype kLongestStub = 2;
constexpr QStringView kClauseEnds = u"，。、；：！？…」』）,;:!?";  // a few fixed texts keep half-width marks

// Qt tells only subclasses whether a size was given or follows from the content.
struct GivenSize : QQuickItem {
    static bool HasWidth(const QQuickItem& item) { return (item.*&GivenSize::widthValid)(); }
    static bool HasHeight(const QQuickItem& item) { return (item.*&GivenSize::heightValid)(); }
};

struct Block {
    int lines = 0;
    qreal breakCosts = 0;
    qreal height = 0;
    qreal widest = 0;
    qreal narrowest = INFINITY;

    qreal Raggedness() const { return 1 - narrowest / widest + breakCosts; }
};

// A break is best after punctuation, and worst where it cuts a stub off a clause, which is often half a word.
qreal CostOfBreak(const QString& words, qsizetype at) {
    const auto endsClause = [](QChar character) { return kClauseEnds.contains(character); };
    if (at == 0 || endsClause(words[at - 1])) return 0;
    const QStringView before = QStringView(words).first(at);
    const QStringView after = QStringView(words).sliced(at);
    const qsizetype shorterPart = std::min(std::find_if(before.rbegin(), before.rend(), endsClause) - before.rbegin(),
                                           std::ranges::find_if(after, endsClause) - after.begin());
    return shorterPart <= kLongestStub ? kCostOfStub : kCostOfSplitClause;
}

Block Wrap(const QString& words, const QFont& font, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QTextLayout layout(words, font);
    layout.setTextOption(option);

    Block block;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++block.lines;
        block.breakCosts += CostOfBreak(words, line.textStart());
        block.height += line.height();
        block.widest = std::max(block.widest, line.naturalTextWidth());
        block.narrowest = std::min(block.narrowest, line.naturalTextWidth());
    }
    layout.endLayout();
    return block;
}

// The font that the label ends up with once it has shrunk into its box.
QFont FittedFont(const QQuickItem& label, const QString& words, qreal width, int size) {
    auto font = label.property("font").value<QFont>();
    font.setPixelSize(size);
    if (!GivenSize::HasHeight(label)) return font;
    const int least = label.property("minimumPixelSize").toInt();
    while (size > least && Wrap(words, font, width).height > label.height()) font.setPixelSize(--size);
    return font;
}

}  // namespace

qreal Typesetter::spareWidth(const QQuickItem* label, const QString& words, qreal width, int size) {
    const bool mayWrap = static_cast<qreal>(words.size() * size) > width && width > size;
    if (!mayWrap || !GivenSize::HasWidth(*label) || words.contains('\n')) return 0;

    const QFont font = FittedFont(*label, words, width, size);
    Block best = Wrap(words, font, width);
    if (best.lines < 2 || best.lines > kMostLines) return 0;

    qreal spare = 0;
    for (Block block = best; block.widest > size;) {
        const qreal widest = block.widest;
        block = Wrap(words, font, widest - 1);
        // A line may come out wider than it was allowed, and would then be tried for ever.
        if (block.lines != best.lines || block.widest >= widest) break;
        if (block.Raggedness() >= best.Raggedness()) continue;
        best = block;
        spare = std::max(std::floor(width - block.widest) - 2, 0.0);  // rounding must not push a character over
    }
    return spare;
}

}  // namespace tollivar
