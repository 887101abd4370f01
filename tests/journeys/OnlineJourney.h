#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include "journeys/Campaign.h"
#include "platform/Files.h"
#include "support/LoopbackServer.h"

namespace tollivar {

// A journey that may talk to a real table service on loopback.
class OnlineJourney : public Campaign {
protected:
    void RestartWith(const QJsonObject& settings) {
        options.settingsFile = folder.filePath("settings.json");
        ASSERT_TRUE(ReplaceFile(options.settingsFile, QJsonDocument(settings).toJson()));
        Restart();
    }
    void UseTableAt(const LoopbackServer& server) {
        RestartWith({{"ConnectionString", "AccountName=test;AccountKey=a2V5;TableEndpoint=" + server.Url() + ';'}});
    }
    // The game gives up on it much sooner than it would for a player.
    void UseSilentTable() {
        silentServer_.emplace(LoopbackServer::Always(std::nullopt));
        options.httpLimits.silence = std::chrono::milliseconds(500);
        UseTableAt(*silentServer_);
    }

    // A server answers in real time, which game time would outrun.
    void WaitForReply(const std::function<bool()>& hasCome) {
        constexpr double kPatience = 600;
        const auto look = [&] {
            QThread::msleep(3);
            return hasCome();
        };
        WaitUntil(look, "a reply", kPatience);
    }

    QString SpriteOf(const QString& path) {
        const auto sight = driver->See(path);
        return sight ? Image(Widget(*sight->item, *driver->TheGame().Top())).Sprite() : QString();
    }

    // In the profile editor.
    QString SaveProfile(const QString& nickname) {
        WaitUntil([&] { return CanTap("InputText"); }, "the nickname field");
        driver->Type("InputText", nickname);
        return Submit("Button_Update");
    }
    // Taps a button that sends something. The result is the sprite of the status mark.
    QString Submit(const QString& button) {
        Tap(button);
        WaitForReply([&] { return SpriteOf("Image_Status") != "Status/busy"; });
        return SpriteOf("Image_Status");
    }

private:
    std::optional<LoopbackServer> silentServer_;
};

}  // namespace tollivar
