#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace tollivar {

// An item whose look is one image, painted at the size it has on the display, when it first comes into sight. Both
// renderers then only copy pixels.
class Painted : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    // The scale it is usually seen at, when that is not 1: the image is painted that much finer or coarser.
    Q_PROPERTY(double detail MEMBER detail_ NOTIFY detailChanged)

public:
    explicit Painted(QQuickItem* parent = nullptr);

    void PaintAhead() { paintsAhead_ = true; }

Q_SIGNALS:
    void detailChanged();

protected:
    // The part of the item that the image covers.
    virtual QRectF PaintedRect() const { return boundingRect(); }
    virtual QImage Paint(QSize pixels) const = 0;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    bool IsInSight() const;
    void PaintOnceInSight();

    double detail_ = 1;
    bool paintsAhead_ = false;
    qint64 shownImage_ = 0;
};

// The bases below are spelt in full, which is the only way that qmllint finds them.

// A sprite by its path. Without a size of its own it takes the sprite's native one.
class Picture : public tollivar::Painted {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER source_ WRITE SetSource NOTIFY sourceChanged)
    // Multiplies the colours; white leaves them.
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    // Fills the item instead of keeping the sprite's proportions.
    Q_PROPERTY(bool stretch MEMBER stretch_ NOTIFY stretchChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    void SetSource(const QString& source);
    // A photo or a download in place of a sprite.
    void SetPixels(const QImage& image);

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void stretchChanged();

protected:
    QRectF PaintedRect() const override;
    QImage Paint(QSize pixels) const override;

private:
    void SetNativeSize(QSizeF size);

    QString source_;
    QImage pixels_;
    QSizeF nativeSize_;
    QColor color_ = Qt::white;
    bool stretch_ = false;
};

// A rounded rectangle with an outline, and a hard shadow that hangs below the item's bounds.
class Slab : public tollivar::Painted {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(QColor lineColor MEMBER lineColor_ NOTIFY lineColorChanged)
    Q_PROPERTY(double line MEMBER line_ NOTIFY lineChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(double drop MEMBER drop_ NOTIFY dropChanged)

public:
    explicit Slab(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void colorChanged();
    void lineColorChanged();
    void lineChanged();
    void radiusChanged();
    void dropChanged();

protected:
    QRectF PaintedRect() const override;
    QImage Paint(QSize pixels) const override;

private:
    QColor color_ = Qt::white;
    QColor lineColor_ = Qt::black;
    double line_ = 0;
    double radius_ = 0;
    double drop_ = 0;
};

// A two-colour pattern over the whole item.
class Pattern : public tollivar::Painted {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind MEMBER kind_ NOTIFY kindChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(QColor accent MEMBER accent_ NOTIFY accentChanged)
    // Where rays meet, as a share of the height.
    Q_PROPERTY(double centre MEMBER centre_ NOTIFY centreChanged)

public:
    enum Kind { Rays, Dots, Stripes, Checks };
    Q_ENUM(Kind)

    explicit Pattern(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void kindChanged();
    void colorChanged();
    void accentChanged();
    void centreChanged();

protected:
    QImage Paint(QSize pixels) const override;

private:
    void PaintRays(QPainter& painter) const;
    void PaintTiles(QPainter& painter) const;

    Kind kind_ = Rays;
    QColor color_ = Qt::white;
    QColor accent_ = Qt::black;
    double centre_ = 0.4;
};

}  // namespace tollivar
