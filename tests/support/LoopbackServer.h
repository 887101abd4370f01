#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Http.h"

class QTcpServer;

namespace tollivar {

// A web server on a free loopback port, served by the event loop (see PumpUntil).
class LoopbackServer {
public:
    // Gives the raw bytes to send before closing the connection, or none to stay silent. The request's url is its
    // path and query, and its header names are in lower case.
    using Handler = std::function<std::optional<QByteArray>(const HttpRequest&)>;

    explicit LoopbackServer(Handler handler = Always(Reply(200, {})));
    ~LoopbackServer();

    static QByteArray Reply(int status, const QByteArray& body = {});
    static Handler Always(std::optional<QByteArray> bytes);
    // A static host of the files in the folder.
    static Handler Folder(const QString& folder);

    QString Url(const QString& path = "/") const;
    // Connections are refused from now on.
    void Close();

    Handler handler;
    std::vector<HttpRequest> requests;

private:
    void Accept();

    std::unique_ptr<QTcpServer> server_;
    quint16 port_;
};

}  // namespace tollivar
