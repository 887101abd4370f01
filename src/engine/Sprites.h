#pragma once

#include <QCache>
#include <QImage>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "engine/PictureStore.h"
#include "engine/Singleton.h"

class QPainter;

namespace tollivar {

// One family of pictures, each known by a path such as "Candidate/icon_3".
class SpriteSource {
public:
    virtual ~SpriteSource() = default;

    virtual QStringList Paths() const = 0;
    // In canvas units; empty when the path is not one of this source's.
    virtual QSizeF NativeSize(const QString& path) const = 0;
    // Paints into the rectangle from (0, 0) to the native size.
    virtual void Paint(const QString& path, QPainter& painter) const = 0;
};

// Every picture of the game. Each is drawn once at the size it is shown and kept in a bounded cache.
class Sprites : public Singleton<Sprites> {
public:
    // Starts with the drawings in assets/sprites (the path of "Icon/back.svg" is "Icon/back") and the emoji
    // ("Emoji/🎁").
    Sprites();
    ~Sprites();

    void Add(std::unique_ptr<SpriteSource> source);
    // From now on a picture that was slow to paint is also kept there, a little after it is first shown, and read
    // from there instead of painted again.
    void KeepOnDisk(std::unique_ptr<PictureStore> store);

    static QSizeF NativeSize(const QString& path);
    // Every picture whose path starts with the prefix, numbers in natural order.
    static QStringList Under(const QString& prefix);
    // The picture stretched to that many pixels. A missing one is a log line and a null image.
    static QImage Draw(const QString& path, QSize pixels);
    // Any other painting through the same cache; the key must tell it from all others of its size.
    static QImage Cached(const QString& key, QSize pixels, const std::function<void(QPainter&)>& paint);
    // Forgets the cached pictures; those on screen stay.
    static void FreeUnused();

private:
    const SpriteSource* SourceOf(const QString& path) const;
    void StorePainted();
    void StoreOnePainted();
    void StoreOldest();
    // A painting still waiting for the disk, or a null image.
    QImage Unstored(const QString& key) const;
    void ToStore(const QString& key, const QImage& image);

    std::vector<std::unique_ptr<SpriteSource>> sources_;
    QCache<QString, QImage> cache_;
    std::unique_ptr<PictureStore> store_;
    std::vector<std::pair<QString, QImage>> unstored_;
    QTimer storing_;
};

// Paints one colour emoji to fill the square, under any transform.
void PaintEmoji(QPainter& painter, const QString& emoji, const QRectF& square);

}  // namespace tollivar
