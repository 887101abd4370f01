#pragma once

#include <optional>

#include "engine/View.h"
#include "services/TableEntities.h"

namespace tollivar {

// Uploads the save to the cloud table and restores it from there, for a player who is signed in.
class CloudDataManager : public Controller {
public:
    using Controller::Controller;

    void OnEnable() override;
    void Start() override;
    void OnBack() override;

    void FBLogin();
    void FBLogout();
    void ClickSaveCloudData();
    void ClickReplaceData();
    void ClickUpload();
    void DisableMsgboxUpload();
    void SyncCloudData();
    void DisableMsgboxSync();
    void ClickReloadGame();
    void Back();

private:
    enum class Found { Save, Nothing, Unknown };

    void ShowSignInState() const;
    void ShowConnecting(const QString& icon, const QString& message);
    void EndConnecting(const QString& notice = {});
    void OnLoginFinished();
    void ReadCloudSave(const std::function<void(Found)>& done);

    void BeginUpload();
    void UploadUnlessOneIsThere();
    void PreUpload();
    void UploadCloudData();
    // Without a sprite no mark is shown.
    void EndTransfer(const QString& sprite, const QString& notice);
    void Restore();

    void Lock();
    void Unlock(const QString& notice = {});
    void SetLocked(bool isLocked);

    Widget Panel_LoginOut = Find("Panel_LoginOut");
    Widget Panel_ConnectStatus = Find("Panel_ConnectStatus");
    Widget Panel_SyncStatus = Find("Panel_SyncStatus");
    Widget Panel_Msgbox_Upload = Find("Panel_Msgbox_Upload");
    Widget Panel_Msgbox_Sync = Find("Panel_Msgbox_Sync");
    Widget Panel_Msgbox_Reload = Find("Panel_Msgbox_Reload");
    Button Button_Save = Find("Button_Save");
    Button Button_Login = Find("Button_Login");
    Button Button_Logout = Find("Button_Logout");
    Button Button_Back = Find("Button_Back");
    Text Text_Notice = Find("Text_Notice");
    Image Image_Status = Find("Image_Status");

    bool IsLock = false;
    std::optional<CloudDataEntity> mCDE;
    // A read has shown that this user has no cloud save, so there is none to overwrite.
    bool isCloudEmpty_ = false;
    Tween signInTimeout_;
};

}  // namespace tollivar
