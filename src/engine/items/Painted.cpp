/*
 * Paints each item into one image and hands it to the renderer, as a PixelNode on the software
 * renderer and as a texture otherwise. A changed property or canvas scale calls update, which
 * leads Qt to updatePaintNode. That takes the area from PaintedRect, works out its size in device
 * pixels and calls the subclass's Paint. An item not yet in sight is checked again each frame and
 * painted once it shows. Slabs, patterns and tinted pictures are drawn through Sprites::Cached
 * under a text key.
 */
#include "engine/items/Painted.h"

#include <QPainter>
#include <QSGImageNode>

#include "engine/Sprites.h"
#include "engine/items/GameWindow.h"
#include "engine/items/PixelNode.h"

namespace tollivar {
namespace {

// White and black with the numbers 0 and 0.4 give "pattern#ffffffff#ff000000 0 0.4". The pixel
// size is no part of the key, since Sprites::Cached takes it separately.
QString KeyOf(const char* kind, std::initializer_list<QColor> colors, std::initializer_list<double> numbers) {
    QString key = kind;
    for (const QColor& color : colors) key += color.name(QColor::HexArgb);
    for (const double number : numbers) key += ' ' + QString::number(number);
    return key;
}

// The MEMBER properties have no setter that could call update, so their change signals do it.
template <class Item, class... Signals>
void RepaintOn(Item* item, Signals... changes) {
    (QObject::connect(item, changes, item, &QQuickItem::update), ...);
}

QSGImageNode* TextureNode(const QQuickWindow& window, const QImage& image) {
    QSGImageNode* node = window.createImageNode();
    node->setTexture(window.createTextureFromImage(image));
    // The texture is made for this node alone and has to go when the node is deleted.
    node->setOwnsTexture(true);
    node->setSourceRect(image.rect());
    node->setFiltering(QSGTexture::Linear);
    return node;
}

// A template, because the two kinds of node share no base class that has setRect.
QSGNode* Placed(auto* node, const QRectF& area) {
    node->setRect(area);
    return node;
}

}  // namespace

Painted::Painted(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt would not call updatePaintNode.
    setFlag(ItemHasContents);
    RepaintOn(this, &Painted::widthChanged, &Painted::heightChanged, &Painted::visibleChanged, &Painted::detailChanged);
}

bool Painted::IsInSight() const {
    // Opacity is not inherited as a value, so one ancestor at 0 hides the item while its own still
    // reads 1.
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (item->opacity() == 0) return false;
    }
    // Needs a window; both callers see to that first.
    return mapRectToScene(PaintedRect()).intersects(QRectF({}, window()->size()));
}

void Painted::PaintOnceInSight() {
    // A hidden item ends the watch too, because visibleChanged asks for a repaint when it is shown
    // again.
    if (!window() || (isVisible() && !IsInSight())) return;
    disconnect(window(), &QQuickWindow::afterAnimating, this, &Painted::PaintOnceInSight);
    update();
}

void Painted::itemChange(ItemChange change, const ItemChangeData& data) {
    // The window is null when the item leaves its scene, and the cast then gives null as well.
    if (const auto* game = change == ItemSceneChange ? qobject_cast<GameWindow*>(data.window) : nullptr) {
        connect(game, &GameWindow::canvasChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    }
    QQuickItem::itemChange(change, data);
}

QSGNode* Painted::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    const auto* game = qobject_cast<GameWindow*>(window());
    // Holds back only the first image: an item that already has a node is repainted even out of
    // sight.
    if (!old && !paintsAhead_ && isVisible() && !size().isEmpty() && !IsInSight()) {
        connect(window(), &QQuickWindow::afterAnimating, this, &Painted::PaintOnceInSight, Qt::UniqueConnection);
        return nullptr;
    }
    const QRectF area = PaintedRect();
    // An area of 100 by 40 at a pixel scale of 1.5 and a detail of 2 is painted at 300 by 120.
    const QImage image = game && isVisible() ? Paint((area.size() * game->PixelScale() * detail_).toSize()) : QImage();
    if (image.isNull()) {
        delete old;
        return nullptr;
    }

    // The cache key tells whether Paint returned the same image as last time. If so, the node
    // stays and only its rectangle is set; if not, it is replaced, as neither kind is given a new
    // image here.
    if (std::exchange(shownImage_, image.cacheKey()) != image.cacheKey()) delete std::exchange(old, nullptr);
    const bool isSoftware = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    // The casts rely on the old node having been made for the same renderer.
    if (isSoftware) return Placed(old ? static_cast<PixelNode*>(old) : new PixelNode(*window(), image), area);
    return Placed(old ? static_cast<QSGImageNode*>(old) : TextureNode(*window(), image), area);
}

Picture::Picture(QQuickItem* parent) : Painted(parent) {
    RepaintOn(this, &Picture::sourceChanged, &Picture::colorChanged, &Picture::stretchChanged);
}

void Picture::SetSource(const QString& source) {
    source_ = source;
    // Paint prefers pixels over a source, so they must go before a new source can show.
    pixels_ = {};
    SetNativeSize(source.isEmpty() ? QSizeF() : Sprites::NativeSize(source));
}

void Picture::SetPixels(const QImage& image) {
    source_.clear();
    pixels_ = image;
    SetNativeSize(image.size());
}

void Picture::SetNativeSize(QSizeF size) {
    nativeSize_ = size;
    // A default QSizeF is -1 by -1, which becomes an implicit size of 0.
    setImplicitSize(std::max(size.width(), 0.0), std::max(size.height(), 0.0));
    // Comes last, so that whoever listens finds the new source and size in place.
    Q_EMIT sourceChanged();
}

QRectF Picture::PaintedRect() const {
    if (stretch_ || nativeSize_.isEmpty()) return boundingRect();
    // A native 200 by 100 in an item of 100 by 100 becomes 100 by 50, centred with 25 free above
    // and below.
    QRectF fitted({}, nativeSize_.scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(boundingRect().center());
    return fitted;
}

QImage Picture::Paint(QSize pixels) const {
    // The aspect ratio can be ignored here because PaintedRect has already settled the
    // proportions.
    if (!pixels_.isNull()) return pixels_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (source_.isEmpty()) return {};
    QImage plain = Sprites::Draw(source_, pixels);
    if (color_ == Qt::white || plain.isNull()) return plain;

    return Sprites::Cached(source_ + color_.name(QColor::HexArgb), pixels, [&](QPainter& painter) {
        painter.drawImage(0, 0, plain);
        // Multiplying by an opaque colour also fills the transparent pixels, so the sprite is
        // drawn once more as a mask to bring its own alpha back.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(plain.rect(), color_);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, plain);
    });
}

Slab::Slab(QQuickItem* parent) : Painted(parent) {
    RepaintOn(this, &Slab::colorChanged, &Slab::lineColorChanged, &Slab::lineChanged, &Slab::radiusChanged,
              &Slab::dropChanged);
}

QRectF Slab::PaintedRect() const {
    constexpr double kClearRim = 4;  // keeps the edges smooth when the slab is turned
    // A slab of 100 by 40 with a drop of 6 covers 108 by 54, starting at -4, -4.
    return size().isEmpty() ? QRectF() : boundingRect().adjusted(-kClearRim, -kClearRim, kClearRim, drop_ + kClearRim);
}

QImage Slab::Paint(QSize pixels) const {
    const QString key = KeyOf("slab", {color_, lineColor_}, {width(), height(), line_, radius_, drop_});
    return Sprites::Cached(key, pixels, [&](QPainter& painter) {
        // At 100 by 40, a radius of 30 is cut to 20, and a line of 3 leaves 17 inside, which keeps
        // the outline even round the corners.
        const double radius = std::min({radius_, width() / 2, height() / 2});
        const double innerRadius = std::max(radius - line_, 0.0);
        const QRectF area = PaintedRect();
        // From here on the painter works in the item's own units, with the rim and the drop inside
        // the image.
        painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
        painter.translate(-area.topLeft());
        painter.setPen(Qt::NoPen);
        if (line_ > 0 || drop_ > 0) {
            painter.setBrush(lineColor_);
            // Outline and shadow are one shape in the line colour, stretched down by the drop; the
            // fill then covers its middle.
            painter.drawRoundedRect(boundingRect().adjusted(0, 0, 0, drop_), radius, radius);
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);  // a see-through fill shows no ink
        painter.setBrush(color_);
        painter.drawRoundedRect(boundingRect().adjusted(line_, line_, -line_, -line_), innerRadius, innerRadius);
    });
}

Pattern::Pattern(QQuickItem* parent) : Painted(parent) {
    RepaintOn(this, &Pattern::kindChanged, &Pattern::colorChanged, &Pattern::accentChanged, &Pattern::centreChanged);
}

QImage Pattern::Paint(QSize pixels) const {
    const QString key = KeyOf("pattern", {color_, accent_}, {static_cast<double>(kind_), centre_});
    return Sprites::Cached(key, pixels, [&](QPainter& painter) {
        // Filled before the scale is set, because this rectangle is in pixels.
        painter.fillRect(QRect({}, pixels), color_);
        painter.scale(pixels.width() / width(), pixels.height() / height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent_);
        kind_ == Rays ? PaintRays(painter) : PaintTiles(painter);
    });
}

void Pattern::PaintRays(QPainter& painter) const {
    constexpr int kRays = 18;
    // Longer than the way to any corner while the centre lies between 0 and 1, so the rays' outer
    // ends stay out of view.
    const double reach = width() + height();
    // Each of the 18 rays is 10 degrees wide and they start 20 degrees apart, so rays and gaps are
    // equal.
    const double halfWidth = reach * std::tan(M_PI / kRays / 2);
    painter.translate(width() / 2, height() * centre_);
    for (int ray = 0; ray < kRays; ++ray) {
        painter.drawPolygon(QPolygonF({{0, 0}, {-halfWidth, -reach}, {halfWidth, -reach}}));
        painter.rotate(360.0 / kRays);
    }
}

void Pattern::PaintTiles(QPainter& painter) const {
    constexpr double kTile = 120;
    const int columns = static_cast<int>(std::ceil(width() / kTile));
    const int rows = static_cast<int>(std::ceil(height() / kTile));
    if (kind_ == Stripes) {
        // Stripes lean left on their way down, so some start beyond the right edge. At 300 by 200
        // the one at 480 reaches the bottom between 280 and 400 and fills the corner.
        for (int stripe = 0; stripe <= columns + rows; stripe += 2) {
            const double x = stripe * kTile;
            painter.drawPolygon(
                QPolygonF({{x, 0}, {x + kTile, 0}, {x + kTile - height(), height()}, {x - height(), height()}}));
        }
        return;
    }
    for (int row = 0; row <= rows; ++row) {
        // Odd rows start one tile in, which makes the checkerboard. The bounds are inclusive
        // because dots are centred on tile corners: at a width of 240, the dot at 240 still shows
        // its left half.
        for (int column = row % 2; column <= columns; column += 2) {
            const QPointF corner(column * kTile, row * kTile);
            kind_ == Dots ? painter.drawEllipse(corner, kTile / 3, kTile / 3)
                          : painter.drawRect(QRectF(corner, QSizeF(kTile, kTile)));
        }
    }
}

}  // namespace tollivar
