/*
 * Records each event in the journal and, given an instance, as a JSON line in a capped file.
 * Append makes room before it writes, so old lines give way to new ones.
 */
#include "platform/Analytics.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "engine/Clock.h"
#include "engine/Journal.h"

namespace tollivar {

Analytics::Analytics(QString path, qint64 maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

void Analytics::DesignEvent(const QString& id) {
    Journal::Record(Journal::Kind::Event, id);
    if (instance) instance->Append("design", id);
}

void Analytics::ProgressionEvent(ProgressionStatus status, const QString& name) {
    const QString id = (status == ProgressionStatus::Start ? "Start:" : "Complete:") + name;
    Journal::Record(Journal::Kind::Progression, id);
    if (instance) instance->Append("progression", id);
}

void Analytics::Append(const QString& kind, const QString& id) const {
    const QJsonObject event{{"time", Clock::Now().toString(Qt::ISODate)}, {"kind", kind}, {"id", id}};
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    QFile file(path_);
    // Trimmed before opening, since the trim puts a new file in place of the old. A missing file
    // counts as size 0.
    if (file.size() + line.size() > maxBytes_) DropOlderHalf();
    if (!file.open(QIODevice::Append) || file.write(line) < 0) Log("Analytics not written: " + file.errorString());
}

void Analytics::DropOlderHalf() const {
    QFile whole(path_);
    QSaveFile newer(path_);
    // On failure the old file stays whole, and Append still tries to add its line.
    if (!whole.open(QIODevice::ReadOnly) || !newer.open(QIODevice::WriteOnly)) return;
    // With a cap of 1,000 bytes, a file of 990 is read from byte 490.
    whole.seek(qMax<qint64>(0, whole.size() - maxBytes_ / 2));
    whole.readLine();  // the rest of the line that the cut fell in
    newer.write(whole.readAll());
    newer.commit();
}

}  // namespace tollivar
