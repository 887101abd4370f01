/*
 * Runs the screen of a single question and switches it between the player's own counts and
 * everybody's. The constructor reads from the preferences which question was opened, and Start
 * loads it, fills the item view and reveals the buttons once the entry is over. Own counts are
 * shown at once; group counts may arrive later, so each switch renews a lifetime that guards the
 * pending callback. Both paths end in ShowCounts, which makes the data visible and restarts the
 * bars.
 */
#include "collections/questions/CollectDetailManager.h"

#include "collections/questions/QuestionKinds.h"
#include "match/game/AnswerReport.h"
#include "state/PlayerPrefsHelper.h"
#include "state/QuizLibrary.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr QColor kMeFill(0xFF, 0xF2, 0x00);
constexpr QColor kGroupFill(0x78, 0xF5, 0xFF);
// The sheet of a question with two answers is shorter, and its neighbours close in.
constexpr Vec2 kTitleOverShortSheet{0, -122};
constexpr Vec2 kTogglesUnderShortSheet{0, 134.5f};

}  // namespace

CollectDetailManager::CollectDetailManager(const Widget& root)
    : Controller(root),
      statistics_{.kind = KindOf(PlayerPrefsHelper::LoadCollectType()),
                  .question = PlayerPrefsHelper::LoadCollectID(),
                  .candidate = PlayerPrefsHelper::LoadSelectedCandidateID()} {}

void CollectDetailManager::Start() {
    const std::optional<Quiz> quiz = QuizLibrary::Load(statistics_.kind, statistics_.question);
    // The saved id may have no question in the library, in which case the player goes back to the
    // list.
    if (!quiz) return Game::LoadScene("CollectList");

    ShowTitle();
    BindButtons();
    // The buttons stay hidden until AnimInit, so the view cannot be switched during the entry.
    for (const Widget& button : AnimList) button.Hide();
    if (quiz->answers.size() < Quiz::kMaxAnswers) {
        DetailItem.Set("rows", 2);
        Image_Title.SetOffset(kTitleOverShortSheet);
        Panel_Toggle.SetOffset(kTogglesUnderShortSheet);
    }
    // Everything the item shows has to be in place before Init, which reads it straight away.
    item_.mNormalQuiz = *quiz;
    item_.Counts = statistics_.Mine();
    item_.IsLike = PlayerPrefsHelper::LoadIsLike(statistics_.kind, statistics_.question);
    item_.FillColor = kMeFill;
    item_.Init([this] { AnimInit(); });
}

void CollectDetailManager::ShowTitle() const {
    Root().Set("ofEvents", statistics_.kind == QuizKind::Event);
    Root().Set("candidate", PlayerSelectedCID());
    Image_Title.SetSprite(LookOf(statistics_.kind).icon);
    // Ids start at 0 and the displayed numbers at 1, so question 0 is titled 1.
    Text(Find("Text_Title")).SetNumber(statistics_.question + 1);
}

void CollectDetailManager::BindButtons() {
    Btn_Back.OnClick([this] { BackClick(); });
    Toggle_Me.OnClick([this] { OnValChangedMe(true); });
    Toggle_Group.OnClick([this] { OnValChangedGroup(true); });
    item_.Btn_QuizLike.OnChange([this](bool) { LikeOnClick(item_.Btn_QuizLike); });
}

Routine CollectDetailManager::AnimInit() {
    // Each button is awaited in turn, so the three appear one after another, a quarter of a second
    // each.
    for (const Widget& button : AnimList) co_await BtnAnim(button);
}

Tween CollectDetailManager::BtnAnim(const Widget& widget) {
    constexpr float kSeconds = 0.25f;
    return SnapIn(widget, kSeconds);
}

void CollectDetailManager::OnValChangedMe(bool isOn) {
    // A tap on the view already shown changes nothing and does not restart the bars.
    if (!isOn || SelectedAnalysisType == AnalysisType::Me) return;
    SelectView(AnalysisType::Me);
    item_.ChangeTotalAnsweredText_Me();
    ShowCounts(statistics_.Mine());
}

void CollectDetailManager::OnValChangedGroup(bool isOn) {
    if (!isOn || SelectedAnalysisType == AnalysisType::Group) return;
    SelectView(AnalysisType::Group);
    item_.ChangeTotalAnsweredText_Group();
    // The data is hidden before the load, because cached counts can arrive within that call;
    // hiding it afterwards would blank them.
    SetDataAlpha(0);
    statistics_.LoadGroupAnalysisData(
        groupView_.Guard([this](const AnswerCounts& counts) { ShowGroupCounts(counts); }));
}

void CollectDetailManager::SelectView(AnalysisType type) {
    const bool isGroup = type == AnalysisType::Group;
    Play(SFXType::Tap);
    SelectedAnalysisType = type;
    // Drops a group reply still on its way. It has to happen before the new callback is guarded,
    // or that one would be dropped as well.
    groupView_.Renew();
    Toggle_Me.SetOn(!isGroup);
    Toggle_Group.SetOn(isGroup);
    item_.FillColor = isGroup ? kGroupFill : kMeFill;
    item_.ChangeFillColor();
    Panel_NoData.Hide();
    // Only the group view waits for data; ShowGroupCounts takes the panel away again.
    Panel_DataLoading.SetShown(isGroup);
}

void CollectDetailManager::ShowGroupCounts(const AnswerCounts& counts) {
    Panel_DataLoading.Hide();
    // Without counts the data stays transparent behind the notice until a view with counts is
    // shown.
    HasAny(counts) ? ShowCounts(counts) : Panel_NoData.Show();
}

void CollectDetailManager::ShowCounts(const AnswerCounts& counts) {
    SetDataAlpha(1);
    item_.Counts = counts;
    // Set before the animation, which picks the total's length and target by it.
    item_.IsGroup = SelectedAnalysisType == AnalysisType::Group;
    item_.ValueAnimation();
}

void CollectDetailManager::SetDataAlpha(float alpha) const {
    Find("Text_Quiz_Size").SetAlpha(alpha);
    Find("Panel_MainData").SetAlpha(alpha);
}

void CollectDetailManager::LikeOnClick(const Toggle& toggle) const {
    Play(SFXType::Tap);
    // Passes on the toggle's state after the change, not a flip of the stored one.
    ReportLike(statistics_.kind, statistics_.question, toggle.IsOn());
}

void CollectDetailManager::BackClick() {
    TapTo("CollectList");
}

}  // namespace tollivar
