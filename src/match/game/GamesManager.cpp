/*
 * Carries a match from one day to the next by answering clicks and frame updates. A held bubble
 * opens the day's question, which locks match_; the chosen answer is scored and saved at once, and
 * its show and perhaps a photo lead to the result card. That card's Done lifts the lock and either
 * opens an event question, which goes through the same scoring and card, or begins the next day.
 * isAwaitingDone_ ties Done to an answer, and match_.lastDeltas carries the answer's changes to
 * the card and the status count.
 */
#include "match/game/GamesManager.h"

#include "match/game/AnswerReport.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

GamesManager::GamesManager(const Widget& root) : Controller(root) {
    // The path is needed because the card result panel has a button of the same name, bound in
    // BindCardButtons().
    OnClick("Panel_Result/Btn_ResultDone", &GamesManager::ClickResultDone);
    OnClick("Btn_ResultDone_Votingdate", &GamesManager::ClickResultDone);
    OnClick("Btn_UserSelection", &GamesManager::ClickUserSelection);
    OnClick("Btn_UserSelectionClose", &GamesManager::ClickUserSelectionClose);
    OnClick("Btn_EasterEgg", &GamesManager::ClickEasterEgg);
    OnClick("Button_EasterEggClose", &GamesManager::ClickEasterEggClose);
    OnClick("Button_Shutter", &GamesManager::ScreenshotShot);
    OnClick("Button_Share", &GamesManager::ScreenshotShare);
    OnClick("Button_ClosePhoto", &GamesManager::ScreenshotDisable);
    OnClick("Button_Exit", [this] {
        Play(SFXType::Tap);
        OnBack();
    });
    OnClick("Button_DisableExit", &GamesManager::DisableExit);
    OnClick("Button_ExitGame", &GamesManager::ExitGame);
    BindCardButtons();
}

void GamesManager::BindCardButtons() {
    OnClick("Button_AmazingCard", &GamesManager::CilckAmazingCard);
    OnClick("Button_AmazingCardIntoClose", &GamesManager::DisableAmazingCardInto);
    OnClick("Button_Trash", &GamesManager::ClickTrashCan);
    OnClick("Button_Use", &GamesManager::ClickUseAmazingCard);
    OnClick("Button_Gift", &GamesManager::ClickGiftToCompetitors);
    OnClick("Button_AmazingCardGift_Competitor_0", &GamesManager::ClickGiftToCompetitor_0);
    OnClick("Button_AmazingCardGift_Competitor_1", &GamesManager::ClickGiftToCompetitor_1);
    OnClick("Button_AmazingCardGift_Back", &GamesManager::ClikcDisableGiftToCompetitor);
    OnClick("Button_CompetitorGetGiftClose", &GamesManager::ClickDisableAmazingCardCompetitorGetGift);
    OnClick("Panel_AmazingCardResult/Btn_ResultDone", &GamesManager::ClickAmazingCardResultDone);
    OnClick("Button_CompetitorUsedClose", &GamesManager::ClickDisableAmazingCardCompetitorUsed);
    OnClick("Button_GetGift", &GamesManager::ClickGetGiftCard);
}

void GamesManager::Start() {
    // Takes the flag and clears it, so that a later match does not inherit the choice.
    const bool isContinue = std::exchange(IsContinue, false);
    const Candidate& record = match_.record;
    // The app was closed between a match's deciding answer and its Done.
    if (LeaveIfOver()) return;

    Text(Find("Text_Exit")).SetText(record.isOnline ? "線上對戰時離開，會立刻增加敗場，確定嗎?" : "確定要離開遊戲嗎?");
    Image(Find("Image_CandidatetsIcon_Exit")).SetSprite(CandidateSprite("icon", record.id));
    Find("Image_Hint").SetShown(!PlayerPrefsHelper::LoadFinishTutorial());
    status_.Init();
    stage_.SetCrowdSprite();
    bubbles_.PlaceAll(QuizBubbles::kAfterEntry);
    stage_.SetCandidateSprite();
    stage_.Intro().Then(
        [this, isContinue] { isContinue ? cards_.EnableAmazingCardBtn() : cards_.EnableAmazingCardInto(); });
    stage_.SetSnowEffect();
    news_.Start();
}

void GamesManager::Update(float seconds) {
    // While locked, the reshuffle timer stands still too, because bubbles_.Update() is what
    // advances it.
    if (match_.IsLocked()) return;
    if (bubbles_.IsHeld()) {
        Play(SFXType::Tap);
        EnableQuiz();
    }
    bubbles_.Update(seconds);
}

// A photo on show has the first claim, since closing it must lead on to the result card. Otherwise
// this toggles the exit dialog.
void GamesManager::OnBack() {
    if (screenshot_.IsPhotoShown()) return ScreenshotDisable();
    // The card intro can take its lock under a dialog that is already up.
    if (!match_.IsLocked() || Panel_Exit.IsShown()) EnableExit();
}

void GamesManager::EnableQuiz() {
    if (!OpenQuestion(QuizKind::Normal, quiz_)) return;
    Panel_Main.Hide();
    news_.BreakingNewsPause();
    quiz_.CallAskingPerson();
    stage_.CloseIn();
}

void GamesManager::EnableEvent() {
    IsEvent = OpenQuestion(QuizKind::Event, event_);
}

bool GamesManager::OpenQuestion(QuizKind kind, QuizReceiver& panel) {
    // A copy taken before the draw: if choosing the question changes the list of questions to
    // come, the two lists differ and the record is saved.
    const std::vector<int> planned = QuestionsToCome(kind, match_.record);
    const std::optional<Quiz> quiz = QuestionOfTheDay(kind, match_.record);
    if (!quiz) return false;
    if (planned != QuestionsToCome(kind, match_.record)) match_.Save();

    match_.IsTouchLock = true;
    panel.Init(*quiz);
    userSelection_.Init(*quiz);
    bubbles_.ShrinkAll();
    return true;
}

void GamesManager::ClickNormalQuizAnswer(int index) {
    TakeAnswer(QuizKind::Normal, quiz_, index);
    screenshot_.EnableShutter();
    stage_.ShowAnswer(answer_, [this] { ShowPhotoOrResult(); });
}

void GamesManager::ClickEventQuizAnswer(int index) {
    TakeAnswer(QuizKind::Event, event_, index);
    ShowResult();
}

void GamesManager::TakeAnswer(QuizKind kind, const QuizReceiver& panel, int index) {
    Play(SFXType::Tap);
    panel.Root().Hide();

    const Quiz& quiz = panel.Shown();
    const scoring::Round round = scoring::ScoreQuestion(quiz, index, match_.record);
    // Kept as a copy, because the show, the picture and the result card use the answer after this
    // call has ended.
    answer_ = quiz.answers[index];
    match_.lastDeltas = round.deltas;
    UseUpQuestion(kind, match_.record);
    // Saved before the answer is shown, so closing the app during the show cannot undo the choice.
    match_.Save();
    ReportAnswer(kind, match_.record.id, quiz.id, index);
    isAwaitingDone_ = true;

    userSelection_.InitSelected(round);
    Panel_CandidateValue.Hide();  // the result card is to break the news
    status_.Init();
    LoadAnswerPicture();
}

void GamesManager::LoadAnswerPicture() {
    easterEgg_.ImageURL = answer_.PictureLink();
    easterEgg_.ImageNeedLoaded = answer_.HasPictureFor(match_.record.id);
    easterEgg_.Init();
}

// With a photo taken, the result card waits until ScreenshotDisable() closes the photo and shows
// it.
void GamesManager::ShowPhotoOrResult() {
    if (screenshot_.IsShot()) return screenshot_.EnablePhoto();
    screenshot_.Disable();
    ShowResult();
}

void GamesManager::ShowResult() {
    Panel_Result.Show();
    result_.Init(match_.record, answer_, match_.lastDeltas);
}

void GamesManager::ClickResultDone() {
    // Only the first click after an answer counts; a second one finds the flag cleared and cannot
    // end another day.
    if (!std::exchange(isAwaitingDone_, false)) return;
    Play(SFXType::Tap);
    if (LeaveIfOver()) return;

    match_.IsTouchLock = false;
    Panel_Result.Hide();
    Panel_Main.Show();
    Panel_CandidateValue.Show();
    news_.BreakingNewsResume();
    stage_.EndShow();

    if (events_.EndDay(match_.record)) EnableEvent();
    match_.Save();
    stage_.SetCrowdSprite();
    // An opened event question holds the lock, so the new day waits for that question's own Done.
    if (!match_.IsLocked()) BeginDay();
}

// The match goes on only for a player in the race with days left. With 0 days left but still in
// the race, the voting scene loads; out of the race with 5 days left, the result scene does.
bool GamesManager::LeaveIfOver() const {
    const Candidate& record = match_.record;
    if (record.IsInRace() && record.remainingNumberofDays > 0) return false;
    Game::LoadScene(record.IsInRace() ? "VotingDate" : "ResultOut");
    return true;
}

void GamesManager::BeginDay() {
    bubbles_.PlaceAll(QuizBubbles::kAfterDay);
    // lastDeltas holds the latest answer only, so after an event the panel counts the event's
    // changes. Clearing IsEvent here keeps it from marking the next day.
    status_.AnimInit(match_.lastDeltas, std::exchange(IsEvent, false));
    stage_.SetCandidateSprite();
    cards_.EnableAmazingCardBtn();
    cards_.CompetitorsUsedAmazingCard();
}

// Swaps the result card for the choices without touching isAwaitingDone_, so Done still works when
// the card returns.
void GamesManager::ClickUserSelection() {
    Play(SFXType::Tap);
    Panel_Result.Hide();
    userSelection_.Root().Show();
    userSelection_.AnimInit();
    userSelection_.InitSelectedAnim();
}

void GamesManager::ClickUserSelectionClose() {
    Play(SFXType::Tap);
    Panel_Result.Show();
    userSelection_.Root().Hide();
}

void GamesManager::ClickEasterEgg() {
    Play(SFXType::Tap);
    Panel_Result.Hide();
    easterEgg_.Root().Show();
    easterEgg_.AnimInit();
}

void GamesManager::ClickEasterEggClose() {
    Play(SFXType::Tap);
    Panel_Result.Show();
    easterEgg_.Root().Hide();
}

void GamesManager::ScreenshotShot() {
    Play(SFXType::CameraShutter);
    screenshot_.Shot();
}

void GamesManager::ScreenshotShare() {
    Play(SFXType::Tap);
    screenshot_.ShareSS();
}

void GamesManager::ScreenshotDisable() {
    Play(SFXType::Tap);
    screenshot_.Disable();
    ShowResult();
}

void GamesManager::EnableExit() {
    if (Panel_Exit.IsShown()) return Panel_Exit.Hide();
    PopupEntrance(Panel_Exit, Panel_Exit.Find("Exit"));
}

void GamesManager::DisableExit() {
    Panel_Exit.Hide();
    Play(SFXType::Tap);
}

void GamesManager::ExitGame() {
    Play(SFXType::Tap);
    if (match_.record.isOnline) {
        // With isGameStart cleared, MatchState::Open() starts a new match instead of resuming this
        // one. The save must come before the scene changes. An offline match is left as it was
        // last saved.
        match_.record.isGameStart = false;
        ++match_.record.onlinelose;
        match_.Save();
    }
    Game::LoadScene("Menu");
}

void GamesManager::TestFunc() {
    const std::optional<Quiz> quiz = QuestionOfTheDay(QuizKind::Normal, match_.record);
    if (!quiz) return;
    answer_ = quiz->answers.front();
    match_.Calculation(answer_);
    isAwaitingDone_ = true;

    // The mark goes on a copy, so the match's own record keeps its IsOut as it was.
    Candidate stamped = match_.record;
    stamped.IsOut = true;
    Panel_Result.Show();
    result_.Init(stamped, answer_, match_.lastDeltas);
}

}  // namespace tollivar
