/*
 * Plays the cloud save screen by taps, from signing in and uploading to restoring on a second
 * device, and through failures of the network, the server and the stored document. A test signs in
 * by setting the user id and raising the login callback itself, then waits until the connection
 * panel has gone. Upload results are read from the status that Submit returns and from the log.
 * Documents can also be put into the cloud directly, under the same user id.
 */
#include <QDir>

#include "hub/cloudsave/CloudDataModel.h"
#include "journeys/OnlineJourney.h"
#include "services/AzureCosmosDBClient.h"
#include "services/FBsInit.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

class CloudSave : public OnlineJourney {
protected:
    void SignIn() {
        Open("CloudData");
        Tap("Button_Login");
        FBsInit::instance->UserId = "user-7";
        FBsInit::instance->OnLoginFinished();
        WaitForReply([&] { return !IsShown("Panel_ConnectStatus"); });
        Wait(0.6);
    }
    QString Upload() { return Submit("Button_Save"); }
    void PutInCloud(const QString& document) {
        AzureCosmosDBClient::instance->UpdateCloudDataEntity(PartitionKeyMinorType::RealData, "user-7", {}, {},
                                                             document, [](bool) {});
        Wait(0.1);
    }
    // Take empties the log, so this counts the uploads since the log was last taken, and only
    // entries that match the whole text.
    int Uploads() { return static_cast<int>(Take(Journal::Kind::Log).count("UploadCloudData: True")); }
};

TEST_F(CloudSave, ALateGameMovesToAnotherDevice) {
    BeLateInTheGame();
    const QString document = PrepareCloudData();
    SignIn();
    EXPECT_EQ(TextOf("Text_UpdateTime"), "--");
    EXPECT_EQ(Upload(), "Status/success");
    EXPECT_TRUE(TextOf("Text_UpdateTime").startsWith("2026/6/1 12:00:"));
    Picture("CloudData-uploaded");

    // The game must be gone before its database is copied. Only local.db goes over, so the rest of
    // the first device's save stays behind. With no driver left, Restart begins again at the last
    // start's time, 12:00.
    options.dataDir = folder.filePath("other");
    driver.reset();
    ASSERT_TRUE(QDir().mkpath(options.dataDir) &&
                QFile::copy(folder.filePath("local.db"), options.dataDir + "/local.db"));
    Restart();
    SignIn();
    Picture("CloudData-found");
    Tap("Button_Sync");
    Wait(1.2);
    Picture("CloudData-restored");
    Back();
    Tap("Button_Reload");
    WaitForScene("Disclaimer");

    // Starting again makes the checks below read what the sync left on disk, not what was in
    // memory.
    Restart();
    EXPECT_TRUE(PrepareCloudData() == document);
    EXPECT_EQ(Prefs::LoadTicket(), 123456);
    EXPECT_EQ(Prefs::LoadQuizAnalysis(4, 721, 1), 722);
    EXPECT_TRUE(CandidateManager::GetSelectedCandidate().isGameStart);
    SignIn();
    EXPECT_FALSE(IsShown("Panel_Msgbox_Sync"));
}

TEST_F(CloudSave, AnUploadWithinTheHourIsNotShownAsOne) {
    Prefs::SaveHasCloudData(true);
    Prefs::SaveIsDownloadCloudData(true);
    SignIn();
    EXPECT_EQ(Upload(), "Status/success");
    const QString time = TextOf("Text_UpdateTime");
    EXPECT_EQ(Upload(), "");
    EXPECT_EQ(TextOf("Text_UpdateTime"), time);
    EXPECT_TRUE(TextOf("Text_Notice").contains("一小時"));
    EXPECT_EQ(Uploads(), 1);
    Picture("CloudData-held-back");

    // The upload was made just after 12:00, so 13:01 lies past the hour. The failed attempt must
    // neither change the shown time nor hold back the next one.
    Restart("2026-06-01T13:01:00");
    SignIn();
    Device::instance->SetNetwork(Device::Network::Unreachable);
    EXPECT_EQ(Upload(), "Status/failure");
    EXPECT_EQ(TextOf("Text_UpdateTime"), time);
    Device::instance->SetNetwork(Device::Network::Reachable);
    EXPECT_EQ(Upload(), "Status/success");

    Tap("Button_Logout");
    Wait(1);
    EXPECT_TRUE(CanTap("Button_Login") && !IsShown("Panel_Connect"));
}

TEST_F(CloudSave, ASignInThatNeverCompletesUnlocksTheScreen) {
    Open("CloudData");
    Wait(1.2);
    Picture("CloudData");
    Tap("Button_Login");
    Wait(14.5);
    EXPECT_FALSE(FBsInit::instance->IsLogin()) << "the desktop's social login never signs in";
    Back();
    Picture("CloudData-signing-in");
    EXPECT_FALSE(CanTap("Button_Back"));
    // The lock must outlast 14.5 seconds. Tap itself waits up to 30 more for the button, so the
    // end of the lock is checked less tightly.
    Wait(1);
    Tap("Button_Back");
    WaitForScene("FirstChoice");
}

TEST_F(CloudSave, AFailedReadNeverLetsAnUploadOverwriteUnasked) {
    PutInCloud("{}");
    Device::instance->SetNetwork(Device::Network::Unreachable);
    SignIn();
    EXPECT_EQ(Upload(), "Status/failure");
    Picture("CloudData-offline");

    Device::instance->SetNetwork(Device::Network::Reachable);
    Open("CloudData");
    Upload();
    Wait(1);
    // Zero means that the save button asked first and sent nothing.
    EXPECT_EQ(Uploads(), 0);
    Picture("CloudData-overwrite");
    Back();
    Tap("Button_Save");
    EXPECT_EQ(Submit("Button_Upload"), "Status/success");
}

TEST_F(CloudSave, ASilentServerIsReportedAndTheScreenCanBeLeft) {
    // With a chosen candidate the way back leads to the menu; on an empty save it leads to
    // FirstChoice.
    BePlaying();
    UseSilentTable();
    SignIn();
    EXPECT_TRUE(TextOf("Text_Notice").contains("連不上"));
    Back();
    WaitForScene("Menu");
}

TEST_F(CloudSave, ADamagedDocumentIsRefusedAndCanBeReplaced) {
    PutInCloud(R"({"Ticket":5})");
    SignIn();
    Tap("Button_Sync");
    Wait(1);
    EXPECT_EQ(SpriteOf("Image_Status"), "Status/failure");
    EXPECT_FALSE(IsShown("Panel_Msgbox_Reload") || Prefs::LoadIsDownloadCloudData());
    Picture("CloudData-damaged");

    FBsInit::instance->CallFBLogout();
    SignIn();
    EXPECT_EQ(Submit("Button_Replace"), "Status/success");
}

}  // namespace
}  // namespace tollivar
