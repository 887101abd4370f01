#include "app/Settings.h"

#include <gmock/gmock.h>

#include <QFileInfo>

#include "engine/GameData.h"

namespace tollivar {
namespace {

TEST(Settings, TheExampleLoadsAndLeavesEverythingLocal) {
    const Settings settings = Settings::Load(QFileInfo(GameDataPath("qml")).canonicalPath() + "/settings.example.json");
    EXPECT_TRUE(settings.ConnectionString.isEmpty());
    EXPECT_EQ(settings.FileNames, Settings().FileNames);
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

}  // namespace
}  // namespace tollivar
