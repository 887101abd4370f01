/*
 * Carries requests over Qt's network manager and turns the end of each into one HttpReply. Start
 * makes Qt's reply; a Transfer, its child, gathers the body and watches for silence and size. An
 * answer, a network error, a broken limit and an abort all arrive at Finish through the finished
 * signal, and Result then picks the reply, putting a stored reason before what Qt reports.
 */
#include "platform/NetworkClient.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include "engine/Step.h"

namespace tollivar {
namespace {

// One request under way, with its two limits. It lives as long as Qt's reply.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply* reply, HttpLimits limits, Http::Done done)
        : QObject(reply), reply_(reply), replyBytes_(limits.replyBytes), done_(std::move(done)) {
        silence_.start(limits.silence);
        connect(&silence_, &QTimer::timeout, this, [this] { GiveUp("The server stayed silent"); });
        // Restarts the same interval, so the limit is on a gap and not on the whole request: with
        // 15 seconds allowed, data every 10 seconds keeps it going.
        connect(reply, &QNetworkReply::uploadProgress, this, [this] { silence_.start(); });
        connect(reply, &QNetworkReply::readyRead, this, [this] { Read(); });
        // Queued, so that an abort never calls back into whoever asked for it.
        connect(
            reply, &QNetworkReply::finished, this, [this] { Finish(); }, Qt::QueuedConnection);
    }

    void GiveUp(const QString& reason) {
        // The first reason stands: an abort after the silence limit changes nothing.
        if (!reasonGivenUp_.isEmpty()) return;
        reasonGivenUp_ = reason;
        reply_->abort();
    }

private:
    void Read() {
        silence_.start();
        body_ += reply_->readAll();
        if (body_.size() > replyBytes_) GiveUp("The reply is too large");
    }

    void Finish() {
        // The timer and the signals are cut off before the callback, so neither can reach a
        // finished transfer.
        silence_.stop();
        reply_->disconnect(this);
        // Deletion waits for the event loop, so the reply and this child of it can still be used
        // below.
        reply_->deleteLater();
        const Step step;
        done_(Result());
    }

    HttpReply Result() const {
        if (!reasonGivenUp_.isEmpty()) return HttpReply::Unreachable(reasonGivenUp_);
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        constexpr int kFirstErrorStatus = 400;
        // Qt calls a 404 an error, but the server did answer, so its status and body are passed
        // on. A connection that breaks during a 200 has an error and a status below 400, and
        // counts as unreachable.
        if (reply_->error() == QNetworkReply::NoError || status >= kFirstErrorStatus) {
            return HttpReply::Answered(status, body_);
        }
        // Qt's own error text quotes the address.
        return HttpReply::Unreachable(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply_->error()));
    }

    QNetworkReply* reply_;
    qint64 replyBytes_;
    Http::Done done_;
    QTimer silence_;
    QByteArray body_;
    // Empty means not given up, so a reason must have text.
    QString reasonGivenUp_;
};

QNetworkReply* Start(QNetworkAccessManager& manager, const HttpRequest& request) {
    QNetworkRequest outgoing{QUrl(request.url)};
    for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name, value);
    if (request.method == "GET") return manager.get(outgoing);
    return manager.sendCustomRequest(outgoing, request.method, request.body);
}

}  // namespace

NetworkClient::NetworkClient(HttpLimits limits)
    : limits_(limits), manager_(std::make_unique<QNetworkAccessManager>()) {}

NetworkClient::~NetworkClient() = default;

Http::Abort NetworkClient::Send(const HttpRequest& request, Http::Done done) {
    // The pointer turns null when the transfer is deleted, which makes a late abort harmless.
    const QPointer transfer = new Transfer(Start(*manager_, request), limits_, lifetime_.Guard(std::move(done)));
    return [transfer] {
        if (transfer) transfer->GiveUp("The request was aborted");
    };
}

}  // namespace tollivar
