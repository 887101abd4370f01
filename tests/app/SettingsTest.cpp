/*
 * Tests how settings are read from JSON, with the example file, a table of faults and many
 * mutations of one good text. Accepted settings must be usable, and a refusal must say what is
 * wrong without repeating the values, since some of them are keys.
 */
#include "app/Settings.h"

#include <gmock/gmock.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/GameData.h"
#include "platform/Files.h"
#include "platform/StorageAccount.h"
#include "support/Mutator.h"

namespace tollivar {
namespace {

TEST(Settings, TheExampleNamesEverySettingAndLeavesEverythingLocal) {
    // canonicalPath gives the folder that holds qml, not qml itself, with symbolic links resolved.
    // The example is therefore looked for beside the real qml folder.
    const QString example = QFileInfo(GameDataPath("qml")).canonicalPath() + "/settings.example.json";
    const Settings settings = Settings::Load(example);
    EXPECT_TRUE(settings.ConnectionString.isEmpty());
    EXPECT_EQ(settings.FileNames, Settings().FileNames);
    // Order is ignored but both sides must match, so a setting missing from the example fails, and
    // so does a key the code does not know.
    EXPECT_THAT(QJsonDocument::fromJson(ReadFile(example).value()).object().keys(),
                testing::UnorderedElementsAreArray(Settings::Names()));
}

TEST(Settings, AFaultIsNamedWithoutItsValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"SdkKey\": SECRET}", "line 2"},
        {R"(["SECRET"])", "JSON object"},
        {R"({"Connectionstring":"SECRET"})", "no setting named Connectionstring"},
        {R"({"ConnectionString":"AccountName=a;AccountKey=SECRET!"})", "ConnectionString must be"},
        {R"({"mCheerPointsENDPOINT":"host/api?code=SECRET"})", "mCheerPointsENDPOINT must be"},
        {R"({"IsEnable":"SECRET"})", "IsEnable must be"},
        {R"({"FileNames":[1]})", "FileNames must be"},
    };
    for (const auto& [json, words] : cases) {
        EXPECT_THAT([json = json] { Settings::FromJson(json); },
                    testing::ThrowsMessage<SettingsError>(
                        testing::AllOf(testing::HasSubstr(words), testing::Not(testing::HasSubstr("SECRET")))));
    }
}

// A connection string that is let through but cannot be used would send the player's data to the local table.
TEST(MutatedSettings, AFileIsUsableOrRefusedInOneLineWithoutItsSecrets) {
    // One value fills the account key, the code in the address and the SdkKey, so a single search
    // finds a leak from any of them.
    const QString secret = "c2PpouV9VN5xBYZoQYBaw1qqvbYxEeSfITYk";
    const QByteArray good = QString(R"({"ConnectionString":"AccountName=a;AccountKey=%1;TableEndpoint=https://a.test/",
                    "TableName":"table", "mCheerPointsENDPOINT":"https://a.test/api?code=%1", "SdkKey":"%1",
                    "IsEnable":true, "FileNames":["normal","event"], "FundraisingURL":"https://a.test/"})")
                                .arg(secret)
                                .toUtf8();
    // If the unchanged text were refused, the mutations might exercise nothing but refusals.
    ASSERT_NO_THROW(Settings::FromJson(good));
    ForEachMutation(good, [&](const QByteArray& mutation) {
        try {
            const Settings settings = Settings::FromJson(mutation);
            // Empty passes, as it means that the setting is not given.
            EXPECT_TRUE(settings.ConnectionString.isEmpty() || StorageAccount::Parse(settings.ConnectionString));
            EXPECT_TRUE(settings.mCheerPointsENDPOINT.isEmpty() || Http::IsWebAddress(settings.mCheerPointsENDPOINT));
            EXPECT_THAT(settings.TableName.toStdString(), testing::MatchesRegex("[A-Za-z0-9_-]+"));
            EXPECT_FALSE(settings.FileNames.contains(""));
        } catch (const SettingsError& error) {
            const QString line = error.what();
            EXPECT_FALSE(line.contains(secret) || line.contains('\n')) << error.what();
        }
    });
}

}  // namespace
}  // namespace tollivar
