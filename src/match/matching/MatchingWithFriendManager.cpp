/*
 * Runs the screen where two friends' ids are entered and an invitation picture is saved. Each
 * field is checked and put in lower case when its editing ends, and Search refuses two equal
 * entries before it switches the screen to its searching state. Sharing runs as a routine that
 * photographs the invitation, writes it to the cache folder and shows the outcome as text.
 */
#include "match/matching/MatchingWithFriendManager.h"

#include <QQuickItem>
#include <algorithm>

#include "engine/Journal.h"
#include "platform/Device.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr auto kLettersAndDigitsOnly = "輸入英文和數字";
constexpr int kInvitationSide = 1270;

// As large as it would be on the screen.
QImage PhotographInvitation() {
    // Maps the square through the canvas's scaling: on a canvas shown at half size, 1270 units
    // give a picture 635 pixels wide.
    const QRectF pixels = Game::instance->CanvasItem().mapRectToScene({0, 0, kInvitationSide, kInvitationSide});
    return Game::Photograph("match/matching/Invitation", {kInvitationSide, kInvitationSide},
                            static_cast<int>(pixels.width()), Make<Controller>());
}

}  // namespace

void MatchingWithFriendManager::Start() {
    OnClick("Button_Search", &MatchingWithFriendManager::Search);
    OnClick("Button_Share", &MatchingWithFriendManager::ShareVSID);
    OnClick("Button_Back", &MatchingWithFriendManager::BackToMenu);
    // The handler keeps its own copy of the field, because the loop variable is gone when editing
    // ends.
    for (const TextField& field : InputField_Competitor) field.OnEndEdit([this, field] { ChackInputField(field); });

    HideMarks();
    PopupEntrance(Panel_Info, Panel_Info);
    PopIn(Button_Back);
    PopIn(Button_Search, 0.15f);
    Analytics::DesignEvent("MatchingWithFriend:Open");
}

// One character from U+4E00 to U+9FA5 is enough; an empty text gives false, and characters outside
// that range pass.
bool MatchingWithFriendManager::CheckStringChineseReg(const QString& text) {
    return std::ranges::any_of(text, [](QChar character) { return character >= u'\u4e00' && character <= u'\u9fa5'; });
}

void MatchingWithFriendManager::ChackInputField(const TextField& userInput) const {
    if (CheckStringChineseReg(userInput.GetText())) {
        // The text is emptied so that the placeholder can show the hint. The early return leaves
        // the marks as they were.
        userInput.SetText({});
        userInput.Set("placeholder", kLettersAndDigitsOnly);
        return Log(kLettersAndDigitsOnly);
    }
    // Search compares exactly, so "Ab1" and "ab1" become the same id only through this step.
    userInput.SetText(userInput.GetText().toLower());
    SetSuccessOrFailureImage(userInput.Name(), false, false);
}

// The field's place in the array selects its pair of marks; a name that matches no field changes
// nothing.
void MatchingWithFriendManager::SetSuccessOrFailureImage(const QString& mName, bool mIsFailure, bool mIsSuccess) const {
    for (int k = 0; k < std::ssize(InputField_Competitor); ++k) {
        if (InputField_Competitor.at(k).Name() != mName) continue;
        Find(QString("Image_Competitor%1_Failure").arg(k)).SetShown(mIsFailure);
        Find(QString("Image_Competitor%1_Success").arg(k)).SetShown(mIsSuccess);
    }
}

void MatchingWithFriendManager::HideMarks() const {
    for (const TextField& field : InputField_Competitor) SetSuccessOrFailureImage(field.Name(), false, false);
}

void MatchingWithFriendManager::Search() {
    // Two empty fields are equal too.
    const auto& [first, second] = InputField_Competitor;
    // Trimming serves the comparison alone: "ab1 " equals "ab1", but the fields keep their text.
    if (first.GetText().trimmed() == second.GetText().trimmed()) return AnimNoDataForSearch();

    Button_Search.SetInteractable(false);
    Root().Set("isSearching", true);
    SetBusy(Button_Back, true, 0.25f);
    HideMarks();
}

void MatchingWithFriendManager::AnimNoDataForSearch() const {
    RefusalShake(Button_Search);
}

void MatchingWithFriendManager::ShareVSID() {
    Analytics::DesignEvent("MatchingWithFriend:Share");
    SaveInvitation();
}

Routine MatchingWithFriendManager::SaveInvitation() {
    co_await NextFrame();
    const QImage texture = PhotographInvitation();
    co_await After(0.05f);
    filePath = Device::TemporaryCachePath() + "/WithFriendImg.png";
    // QImage::save returns false when it cannot write the file, and the player is told either way.
    Text_ShareResult.SetText(texture.save(filePath) ? "戰帖已存成圖片 WithFriendImg.png" : "戰帖存不下來，請再試一次");
}

void MatchingWithFriendManager::BackToMenu() {
    Game::LoadScene("Menu");
}

}  // namespace tollivar
