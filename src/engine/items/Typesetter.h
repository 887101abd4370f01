#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace tollivar {

// Evens out the lines of short wrapped texts, so that none ends on a stray character or two.
class Typesetter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // How much of its width a Text should leave unused when it shows these words. The number of lines stays the same.
    Q_INVOKABLE static qreal spareWidth(const QQuickItem* label, const QString& words, qreal width, int size);
};

}  // namespace tollivar
