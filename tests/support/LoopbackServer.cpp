/*
 * Accepts connections through Qt's signals, gathers the bytes of each until a whole request is
 * there, records it and sends what the handler gives. Nothing moves until the event loop of the
 * thread runs. The handler is looked up anew for each request, so a test can replace it between
 * two of them.
 */
#include "support/LoopbackServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "platform/Files.h"

namespace tollivar {
namespace {

// None while part of it is still on its way.
std::optional<HttpRequest> ReadRequest(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0) return std::nullopt;
    // Splitting at the line feed leaves a carriage return on each line but the last; trimming the
    // header values takes it off.
    QByteArrayList lines = bytes.left(headEnd).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    // value() gives an empty text for a missing part, so a malformed first line does not stop the
    // test run.
    HttpRequest request{.url = start.value(1), .method = start.value(0), .body = bytes.mid(headEnd + 4)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    // Without a Content-Length the number reads as 0, so a plain GET is whole as soon as its head
    // is.
    if (request.body.size() < request.headers["content-length"].toInt()) return std::nullopt;
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler firstHandler)
    : handler(std::move(firstHandler)), server_(std::make_unique<QTcpServer>()) {
    if (!server_->listen(QHostAddress::LocalHost)) throw std::runtime_error("No free loopback port");
    // The system chooses the port, so it is known only after listening.
    port_ = server_->serverPort();
    QObject::connect(server_.get(), &QTcpServer::newConnection, [this] { Accept(); });
}

LoopbackServer::~LoopbackServer() = default;

QByteArray LoopbackServer::Reply(int status, const QByteArray& body) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Reply\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

LoopbackServer::Handler LoopbackServer::Always(std::optional<QByteArray> bytes) {
    return [bytes](const HttpRequest&) { return bytes; };
}

LoopbackServer::Handler LoopbackServer::Folder(const QString& folder) {
    return [folder](const HttpRequest& request) {
        // The query is no part of a file's name: /a.json?v=1 reads a.json in the folder.
        const auto file = ReadFile(folder + request.url.section('?', 0, 0));
        return file ? Reply(200, *file) : Reply(404);
    };
}

QString LoopbackServer::Url(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(port_) + path;
}

void LoopbackServer::Close() {
    server_->close();
}

void LoopbackServer::Accept() {
    QTcpSocket* socket = server_->nextPendingConnection();
    // The buffer lives in the lambda, one for each connection, because a request may come in
    // several pieces.
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, received = QByteArray()]() mutable {
        received += socket->readAll();
        const auto request = ReadRequest(received);
        if (!request) return;
        // Recorded before the handler runs, so a request that gets no answer is listed too. Its
        // connection then stays open, and the client is left waiting.
        requests.push_back(*request);
        if (const auto reply = handler(*request)) {
            socket->write(*reply);
            // Closes after the pending bytes are written, so the reply is not cut off.
            socket->disconnectFromHost();
        }
    });
}

}  // namespace tollivar
