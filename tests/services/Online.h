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

    void Answer(std::optional<QByteArray> bytes) { server.handler = LoopbackServer::Always(std::move(bytes)); }
    void Answer(int status, const QByteArray& body) { Answer(LoopbackServer::Reply(status, body)); }
    QStringList Logged() { return world.Take(Journal::Kind::Log); }

    World world;
    Http http{false, {std::chrono::milliseconds(1500), kReplyLimit}};
    Background background{false};
    LoopbackServer server;
};

}  // namespace tollivar
