#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "engine/Lifetime.h"
#include "engine/Singleton.h"

namespace tollivar {

struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    std::map<QByteArray, QByteArray> headers;
    QByteArray body;
};

struct HttpReply {
    enum class Outcome { Success, ConnectionError, ProtocolError };

    static HttpReply Answered(int status, QByteArray body = {});
    static HttpReply Unreachable(QString error) { return {.error = std::move(error)}; }

    bool IsSuccess() const { return outcome == Outcome::Success; }

    Outcome outcome = Outcome::ConnectionError;
    int status = 0;
    QByteArray body;
    // Safe to log: it never holds the address, which may carry an access code.
    QString error;
};

struct HttpLimits {
    std::chrono::milliseconds silence = std::chrono::seconds(15);
    qint64 replyBytes = 8 * 1024 * 1024;
};

class NetworkClient;

// Every request of the game. A reply always comes later, once, on the main thread and inside a Step.
class Http : public Singleton<Http> {
public:
    using Done = std::function<void(const HttpReply&)>;
    using Host = std::function<HttpReply(const HttpRequest&)>;
    // Ends a request that is still on the network as a connection error.
    using Abort = std::function<void()>;

    explicit Http(bool offline = false, HttpLimits limits = {});
    ~Http();

    static bool IsWebAddress(const QString& url);

    // Addresses that start with the prefix are answered in this process, on the next frame.
    void Serve(const QString& prefix, Host host);

    Abort Send(const HttpRequest& request, Done done);

private:
    HttpReply AnswerLocally(const HttpRequest& request) const;

    bool offline_;
    HttpLimits limits_;
    std::map<QString, Host> hosts_;
    std::unique_ptr<NetworkClient> network_;  // made by the first request that leaves the process
    Lifetime lifetime_;
};

}  // namespace tollivar
