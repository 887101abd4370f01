#include "engine/Sprites.h"

#include <QCollator>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

#include "engine/GameData.h"
#include "engine/Journal.h"

namespace tollivar {
namespace {

constexpr qsizetype kCacheBytes = qsizetype{6} << 20;
// Reading a picture back takes a small part of this, even a whole screen of one.
constexpr qint64 kSlowPaintingNanoseconds = 1'000'000;
// Long enough after a picture is shown that its frame is finished, and the writing falls outside any start.
constexpr std::chrono::milliseconds kStoreAfter{250};
constexpr std::chrono::milliseconds kStoreBetween{50};
constexpr qsizetype kUnstoredBytes = qsizetype{24} << 20;

// Reads no further than the opening tag: a scene asks the size of many drawings that it may never show.
QSizeF ViewBoxSize(const QString& svgFile) {
    QFile file(svgFile);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    xml.readNextStartElement();
    const QStringList box = xml.attributes().value("viewBox").toString().split(' ', Qt::SkipEmptyParts);
    return {box.value(2).toDouble(), box.value(3).toDouble()};
}

class SvgFolder : public SpriteSource {
public:
    explicit SvgFolder(QString folder) : folder_(std::move(folder)) {}

    QStringList Paths() const override {
        if (!paths_.isEmpty()) return paths_;
        for (QDirIterator files(folder_, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            paths_ << files.next().mid(folder_.size() + 1).chopped(kSuffix.size());
        }
        return paths_;
    }

    QSizeF NativeSize(const QString& path) const override {
        if (const auto known = sizes_.constFind(path); known != sizes_.cend()) return *known;
        // A path may come from downloaded content, and must not lead out of the folder. Paths of other sources are
        // asked for again and again, so what is not here is remembered too.
        const bool isHere = !path.contains("..") && QFile::exists(FileOf(path));
        return sizes_[path] = isHere ? ViewBoxSize(FileOf(path)) : QSizeF();
    }

    void Paint(const QString& path, QPainter& painter) const override {
        QSvgRenderer(FileOf(path)).render(&painter, QRectF({}, NativeSize(path)));
    }

private:
    static constexpr QLatin1String kSuffix{".svg"};

    QString FileOf(const QString& path) const { return folder_ + '/' + path + kSuffix; }

    QString folder_;
    mutable QStringList paths_;
    mutable QHash<QString, QSizeF> sizes_;
};

class EmojiSource : public SpriteSource {
public:
    QStringList Paths() const override { return {}; }
    QSizeF NativeSize(const QString& path) const override { return path.startsWith(kPrefix) ? kSize : QSizeF(); }
    void Paint(const QString& path, QPainter& painter) const override {
        PaintEmoji(painter, path.mid(kPrefix.size()), QRectF({}, kSize));
    }

private:
    static constexpr QLatin1String kPrefix{"Emoji/"};
    static constexpr QSizeF kSize{128, 128};
};

// Straight from the font. Drawn as text, every emoji would stay in Qt's glyph atlas, which stalls a frame as it
// doubles.
QImage EmojiBitmap(const QString& emoji) {
    constexpr int kFontPixels = 109;
    QFont font("Noto Color Emoji");
    font.setPixelSize(kFontPixels);
    font.setStyleStrategy(QFont::NoFontMerging);
    QTextLayout layout(emoji, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QGlyphRun run = layout.glyphRuns().value(0);
    return run.isEmpty() ? QImage() : run.rawFont().alphaMapForGlyph(run.glyphIndexes().first());
}

QImage Painting(QSize pixels, const std::function<void(QPainter&)>& paint) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An image that is painted on keeps the painter's scratch buffers, which are often larger than itself.
    QImage easel(image.bits(), pixels.width(), pixels.height(), image.format());
    QPainter painter(&easel);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paint(painter);
    return image;
}

bool IsOpaque(const QImage& image) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + qsizetype{image.width()} * image.height(),
                       [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

}  // namespace

void PaintEmoji(QPainter& painter, const QString& emoji, const QRectF& square) {
    // The font holds bitmaps of this one size, so the glyph is drawn as it is and then scaled as an image.
    constexpr int kGlyphPixels = 136;
    const QImage bitmap = EmojiBitmap(emoji);

    QImage glyph(kGlyphPixels, kGlyphPixels, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter(&glyph).drawImage((kGlyphPixels - bitmap.width()) / 2, (kGlyphPixels - bitmap.height()) / 2, bitmap);
    const double shownPixels = square.width() * std::sqrt(std::abs(painter.transform().determinant()));
    if (shownPixels < kGlyphPixels) {
        glyph = glyph.scaledToWidth(std::max(1, qRound(shownPixels)), Qt::SmoothTransformation);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(square, glyph);
    painter.restore();
}

Sprites::Sprites() : cache_(kCacheBytes) {
    Add(std::make_unique<EmojiSource>());
    Add(std::make_unique<SvgFolder>(GameDataPath("assets/sprites")));
    storing_.setSingleShot(true);
    QObject::connect(&storing_, &QTimer::timeout, &storing_, [this] { StoreOnePainted(); });
}

Sprites::~Sprites() {
    StorePainted();
}

void Sprites::KeepOnDisk(std::unique_ptr<PictureStore> store) {
    StorePainted();
    store_ = std::move(store);
}

void Sprites::StorePainted() {
    storing_.stop();
    for (const auto& [key, image] : std::exchange(unstored_, {})) {
        if (store_) store_->Store(key, image);
    }
}

// One at a time, so that no turn of the event loop holds up a frame for long.
void Sprites::StoreOnePainted() {
    if (unstored_.empty()) return;
    StoreOldest();
    if (!unstored_.empty()) storing_.start(kStoreBetween);
}

void Sprites::StoreOldest() {
    const auto [key, image] = unstored_.front();
    unstored_.erase(unstored_.begin());
    if (store_) store_->Store(key, image);
}

void Sprites::Add(std::unique_ptr<SpriteSource> source) {
    sources_.push_back(std::move(source));
}

const SpriteSource* Sprites::SourceOf(const QString& path) const {
    const auto found =
        std::ranges::find_if(sources_, [&](const auto& source) { return !source->NativeSize(path).isEmpty(); });
    return found == sources_.end() ? nullptr : found->get();
}

QSizeF Sprites::NativeSize(const QString& path) {
    const SpriteSource* source = instance->SourceOf(path);
    return source ? source->NativeSize(path) : QSizeF();
}

QStringList Sprites::Under(const QString& prefix) {
    QStringList paths;
    for (const auto& source : instance->sources_) paths << source->Paths();
    paths.removeIf([&](const QString& path) { return !path.startsWith(prefix); });

    QCollator natural{QLocale(QLocale::English)};
    natural.setNumericMode(true);
    std::sort(paths.begin(), paths.end(), natural);
    return paths;
}

QImage Sprites::Draw(const QString& path, QSize pixels) {
    const SpriteSource* source = instance->SourceOf(path);
    if (!source) {
        Log("Missing picture: " + path);
        return {};
    }
    return Cached(path, pixels, [&](QPainter& painter) {
        const QSizeF native = source->NativeSize(path);
        painter.scale(pixels.width() / native.width(), pixels.height() / native.height());
        source->Paint(path, painter);
    });
}

QImage Sprites::Cached(const QString& key, QSize pixels, const std::function<void(QPainter&)>& paint) {
    if (pixels.isEmpty()) return {};
    const QString sizedKey = QString("%1x%2 ").arg(pixels.width()).arg(pixels.height()) + key;
    if (const QImage* cached = instance->cache_.object(sizedKey)) return *cached;

    QImage image = instance->Unstored(sizedKey);
    if (image.isNull() && instance->store_) image = instance->store_->Load(sizedKey, pixels);
    if (image.isNull()) {
        QElapsedTimer painting;
        painting.start();
        image = Painting(pixels, paint);
        // An opaque picture is copied instead of blended, and spares the drawing of what lies below.
        if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
        if (painting.nsecsElapsed() >= kSlowPaintingNanoseconds) instance->ToStore(sizedKey, image);
    }
    instance->cache_.insert(sizedKey, new QImage(image), image.sizeInBytes());
    return image;
}

QImage Sprites::Unstored(const QString& key) const {
    const auto waiting = std::ranges::find(unstored_, key, &std::pair<QString, QImage>::first);
    return waiting == unstored_.end() ? QImage() : waiting->second;
}

// What waits for the disk is bounded too: past that, the oldest go at once, which costs a frame a few milliseconds.
void Sprites::ToStore(const QString& key, const QImage& image) {
    if (!store_) return;
    unstored_.emplace_back(key, image);
    const auto waiting = [this] {
        qsizetype bytes = 0;
        for (const auto& [unused, unstored] : unstored_) bytes += unstored.sizeInBytes();
        return bytes;
    };
    while (waiting() > kUnstoredBytes) StoreOldest();
    if (!unstored_.empty() && !storing_.isActive()) storing_.start(kStoreAfter);
}

void Sprites::FreeUnused() {
    instance->cache_.clear();
}

}  // namespace tollivar
