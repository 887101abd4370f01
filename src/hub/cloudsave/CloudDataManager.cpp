/*
 * Drives the cloud save page: signing in and out, uploading and restoring. Each of these locks the
 * buttons, waits for a timer or a server reply, and ends in Unlock, with or without a notice.
 * Signing in looks for a cloud save and offers to restore it. An upload asks first when it would
 * replace a save that this device has not restored, and a restore applies the row that the latest
 * ReadCloudSave left in mCDE.
 */
#include "hub/cloudsave/CloudDataManager.h"

#include <QLocale>

#include "engine/Clock.h"
#include "engine/Journal.h"
#include "hub/cloudsave/CloudDataModel.h"
#include "hub/start/HomeScene.h"
#include "services/AzureCosmosDBClient.h"
#include "services/FBsInit.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr float kSignInPatience = 15;
constexpr float kSignInSeconds = 0.5f;
constexpr float kSignOutSeconds = 0.75f;
constexpr float kRestoreDelay = 0.5f;
constexpr float kUploadDelay = 0.15f;
constexpr float kHeldBackSeconds = 2.5f;
constexpr double kHoursBetweenUploads = 1;

constexpr auto Sprite_Connect = "Icon/link";
constexpr auto Sprite_Disconnect = "Icon/exit";
constexpr auto Sprite_Status_Update = "Status/busy";
constexpr auto Sprite_Status_Success = "Status/success";
constexpr auto Sprite_Status_Fail = "Status/failure";

constexpr auto kSigningIn = "正在登錄中...";
constexpr auto kCannotRead = "連不上雲端，不確定上面有沒有存檔。\n請稍後再試一次。";

QString LastUploadText() {
    const QDateTime time = PlayerPrefsHelper::LoadCloudDataLastUploadTimeFake();
    // The fallback year marks that no upload time has been stored, so dashes are shown instead of
    // a date that means nothing.
    if (time.date().year() == keys::CloudDataLastUploadTimeFake.fallbackYear) return "--";
    return QLocale(QLocale::Chinese, QLocale::Taiwan).toString(time.date(), QLocale::ShortFormat) + ' ' +
           time.toString("HH:mm:ss");
}

void OpenBox(const Widget& box) {
    PopupEntrance(box, box.Find("Msgbox"));
}

void CloseBox(const Widget& box) {
    Play(SFXType::Close);
    box.Hide();
}

}  // namespace

void CloudDataManager::OnEnable() {
    FBsInit::instance->LoginFinished.Subscribe(Life(), [this] { OnLoginFinished(); });
}

void CloudDataManager::Start() {
    OnClick("Button_Login", &CloudDataManager::FBLogin);
    OnClick("Button_Logout", &CloudDataManager::FBLogout);
    OnClick("Button_Save", &CloudDataManager::ClickSaveCloudData);
    OnClick("Button_Upload", &CloudDataManager::ClickUpload);
    OnClick("Button_CancelUpload", &CloudDataManager::DisableMsgboxUpload);
    OnClick("Button_Sync", &CloudDataManager::SyncCloudData);
    OnClick("Button_Replace", &CloudDataManager::ClickReplaceData);
    OnClick("Button_CancelSync", &CloudDataManager::DisableMsgboxSync);
    OnClick("Button_Reload", &CloudDataManager::ClickReloadGame);
    OnClick("Button_Back", &CloudDataManager::Back);

    ShowSignInState();
    SlideIn({Find("Panel_Main")}, 0.55f, 0);
    PopIn(Panel_LoginOut, 0.45f);
    PopIn(Button_Back, 0.65f);
}

void CloudDataManager::ShowSignInState() const {
    const bool isSignedIn = FBsInit::instance->IsLogin();
    Button_Login.SetShown(!isSignedIn);
    Find("Text_NotConnect").SetShown(!isSignedIn);
    Button_Logout.SetShown(isSignedIn);
    Find("Panel_Connect").SetShown(isSignedIn);
    Text(Find("Text_UpdateTime")).SetText(LastUploadText());
}

void CloudDataManager::FBLogin() {
    ShowConnecting(Sprite_Connect, kSigningIn);
    // Unlocks the page after 15 seconds if no sign-in is reported. The timer is kept so that
    // OnLoginFinished can stop it.
    signInTimeout_ = After(kSignInPatience, [this] { EndConnecting("登入等太久了，請稍後再試一次。"); });
    FBsInit::instance->CallFBLogin();
}

void CloudDataManager::OnLoginFinished() {
    // Without this the timeout could unlock the page in the middle of the cloud read below.
    signInTimeout_.Kill();
    ShowConnecting(Sprite_Connect, kSigningIn);  // again, for a sign-in that comes after its time was up
    After(kSignInSeconds, [this] {
        // A device that has restored the cloud save before is not offered it again.
        if (PlayerPrefsHelper::LoadIsDownloadCloudData()) return EndConnecting();
        ReadCloudSave([this](Found found) {
            if (found == Found::Save) OpenBox(Panel_Msgbox_Sync);
            EndConnecting(found == Found::Unknown ? kCannotRead : "");
        });
    });
}

void CloudDataManager::FBLogout() {
    FBsInit::instance->CallFBLogout();
    // The next user may well have a cloud save, so the finding of an empty cloud must not carry
    // over.
    isCloudEmpty_ = false;
    Image_Status.Hide();
    ShowConnecting(Sprite_Disconnect, "正在斷開連結...");
    After(kSignOutSeconds, [this] { EndConnecting(); });
}

void CloudDataManager::ShowConnecting(const QString& icon, const QString& message) {
    Image(Find("Image_ConnectIcon")).SetSprite(icon);
    Text(Find("Text_Message")).SetText(message);
    Panel_ConnectStatus.Show();
    Lock();
}

void CloudDataManager::EndConnecting(const QString& notice) {
    Panel_ConnectStatus.Hide();
    ShowSignInState();
    Unlock(notice);
}

void CloudDataManager::ReadCloudSave(const std::function<void(Found)>& done) {
    auto show = Guard([this, done](const std::optional<CloudDataEntity>& row, bool isRead) {
        mCDE = row;
        // Only a read that succeeded and brought no row proves that the cloud is empty. A failed
        // read leaves this false, so the next upload looks again.
        isCloudEmpty_ = isRead && !row;
        done(row ? Found::Save : isRead ? Found::Nothing : Found::Unknown);
    });
    const auto onRead = [show](const std::optional<CloudDataEntity>& row, bool isRead) mutable {
        // Stands outside the guarded part, since the stored flag doesn't depend on the page.
        if (row) PlayerPrefsHelper::SaveHasCloudData(true);
        show(row, isRead);
    };
    AzureCosmosDBClient::instance->FindCloudDataEntity(PartitionKeyMinorType::RealData, FBsInit::instance->UserId,
                                                       onRead);
}

void CloudDataManager::ClickSaveCloudData() {
    // Three cases: with no known cloud save, look for one before uploading; with one that was
    // restored here, upload over it; with one that was not, ask first, because the upload would
    // replace progress this device never took in.
    if (!PlayerPrefsHelper::LoadHasCloudData()) {
        UploadUnlessOneIsThere();
    } else if (PlayerPrefsHelper::LoadIsDownloadCloudData()) {
        ClickReplaceData();
    } else {
        OpenBox(Panel_Msgbox_Upload);
    }
}

void CloudDataManager::UploadUnlessOneIsThere() {
    const auto proceed = [this](Found found) {
        if (found == Found::Unknown) return EndTransfer(Sprite_Status_Fail, kCannotRead);
        if (found == Found::Nothing) {
            // A first upload goes straight to UploadCloudData and so is not subject to the hourly
            // limit in PreUpload.
            After(kUploadDelay, [this] { UploadCloudData(); });
            return;
        }
        // Removes the busy mark and unlocks the page before the question is put.
        EndTransfer({}, {});
        OpenBox(Panel_Msgbox_Upload);
    };
    // Locks the page before the read, so no second upload can be started by button while the
    // answer is awaited.
    BeginUpload();
    // When the sign-in has already found the cloud empty, the second read is spared.
    isCloudEmpty_ ? proceed(Found::Nothing) : ReadCloudSave(proceed);
}

void CloudDataManager::ClickReplaceData() {
    Panel_Msgbox_Sync.Hide();
    BeginUpload();
    PreUpload();
}

void CloudDataManager::ClickUpload() {
    Play(SFXType::Tap);
    DisableMsgboxUpload();
    ClickReplaceData();
}

void CloudDataManager::DisableMsgboxUpload() {
    CloseBox(Panel_Msgbox_Upload);
}

void CloudDataManager::BeginUpload() {
    Lock();
    Image_Status.SetSprite(Sprite_Status_Update);
    Image_Status.Show();
}

void CloudDataManager::PreUpload() {
    // More than a full hour must have passed; at exactly one hour the upload is still held back.
    if (Clock::HoursSince(PlayerPrefsHelper::LoadCloudDataLastUploadTime()) > kHoursBetweenUploads) {
        After(kUploadDelay, [this] { UploadCloudData(); });
    } else {
        // The busy mark stays for 2.5 seconds, then gives way to the notice alone.
        After(kHeldBackSeconds, [this] { EndTransfer({}, "這次沒有上傳：一小時只能備份一次，\n請晚點再來。"); });
    }
}

void CloudDataManager::UploadCloudData() {
    auto show = Guard([this](bool isWritten) {
        isWritten ? EndTransfer(Sprite_Status_Success, "備份完成，政績都收好了！")
                  : EndTransfer(Sprite_Status_Fail, "上傳失敗，請稍後再試一次。");
    });
    const auto onWritten = [show](bool isWritten) mutable {
        if (isWritten) {
            const QDateTime now = Clock::Now();
            // This first time is the one the page displays, the second the one the hourly limit
            // reads. Both are saved on success only, so a failed upload doesn't use up the hour.
            PlayerPrefsHelper::SaveCloudDataLastUploadTimeFake(now);
            PlayerPrefsHelper::SaveCloudDataLastUploadTime(now);
        }
        // Must follow the saving, because EndTransfer redraws the last upload time from the stored
        // value.
        show(isWritten);
        Log(QString("UploadCloudData: ") + (isWritten ? "True" : "False"));
    };
    const FBsInit& user = *FBsInit::instance;
    AzureCosmosDBClient::instance->UpdateCloudDataEntity(PartitionKeyMinorType::RealData, user.UserId, user.UserEmail,
                                                         user.UserName, PrepareCloudData(), onWritten);
}

void CloudDataManager::EndTransfer(const QString& sprite, const QString& notice) {
    Image_Status.SetSprite(sprite);
    Image_Status.SetShown(!sprite.isEmpty());
    ShowSignInState();
    Unlock(notice);
}

void CloudDataManager::SyncCloudData() {
    Play(SFXType::Tap);
    Lock();
    Panel_Msgbox_Sync.Hide();
    Panel_SyncStatus.Show();
    After(kRestoreDelay, [this] { Restore(); });
}

void CloudDataManager::Restore() {
    Panel_SyncStatus.Hide();
    // RevertCloudData checks the whole document before it writes, so on either failure the
    // progress on this device is untouched, as the notice says.
    if (!mCDE || !RevertCloudData(mCDE->CloudData)) {
        return EndTransfer(Sprite_Status_Fail, "雲端存檔已損壞，無法還原。\n這台裝置的進度沒有變動。");
    }
    // From now on saving uploads without asking, and signing in no longer offers a restore.
    PlayerPrefsHelper::SaveIsDownloadCloudData(true);
    Unlock();
    OpenBox(Panel_Msgbox_Reload);
}

void CloudDataManager::DisableMsgboxSync() {
    CloseBox(Panel_Msgbox_Sync);
}

void CloudDataManager::ClickReloadGame() {
    TapTo("Disclaimer");
}

void CloudDataManager::Lock() {
    Text_Notice.SetText({});
    SetLocked(true);
}

void CloudDataManager::Unlock(const QString& notice) {
    Text_Notice.SetText(notice);
    SetLocked(false);
}

void CloudDataManager::SetLocked(bool isLocked) {
    constexpr float kDimmed = 0.45f;
    // The flag stops the back key in OnBack, while SetBusy below deals with the buttons. Both must
    // change together.
    IsLock = isLocked;
    for (const Button& button : {Button_Save, Button_Login, Button_Logout, Button_Back}) {
        SetBusy(button, isLocked, kDimmed);
    }
}

void CloudDataManager::Back() {
    TapTo(HomeScene());
}

void CloudDataManager::OnBack() {
    if (IsLock) return;
    if (Panel_Msgbox_Upload.IsShown()) return DisableMsgboxUpload();
    // The restored save is already written by now, so back doesn't close this box; its button
    // leads on to the reload.
    if (Panel_Msgbox_Reload.IsShown()) return;
    Panel_Msgbox_Sync.IsShown() ? DisableMsgboxSync() : Game::LoadScene(HomeScene());
}

}  // namespace tollivar
