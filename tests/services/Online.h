#pragma once

#include <gmock/gmock.h>

#include "platform/Background.h"
#include "support/LoopbackServer.h"
#include "support/Pump.h"
#include "support/World.h"

namespace tollivar {

// A world with a web server on loopback, and little patience with it.
class Online : public testing::Test {
protected:
    static constexpr qint64 kReplyLimit = 100'000;

    // The ways a server fails other than by refusing the connection (LoopbackServer::Close).
    struct Fault {
        const char* name;
        std::optional<QByteArray> reply;  // none: it never answers
        bool isUnreachable;               // or else it answers with an error status
    };
    static std::vector<Fault> Faults() {
        return {
            {"not found", LoopbackServer::Reply(404, "no"), false},
            {"server error", LoopbackServer::Reply(500), false},
            {"cut off", LoopbackServer::Reply(200, "0123456789").chopped(4), true},
            {"garbage", "\x01\x02 not a web server\r\n\r\n", true},
            {"too large", LoopbackServer::Reply(200, QByteArray(kReplyLimit + 1, 'x')), true},
            {"silence", std::nullopt, true},
        };
    }

    void Answer(std::optional<QByteArray> bytes) { server.handler = LoopbackServer::Always(std::move(bytes)); }
    void Answer(int status, const QByteArray& body) { Answer(LoopbackServer::Reply(status, body)); }
    QStringList Logged() { return world.Take(Journal::Kind::Log); }

    World world;
    Http http{false, {std::chrono::milliseconds(1500), kReplyLimit}};
    Background background{false};
    LoopbackServer server;
};

}  // namespace tollivar
