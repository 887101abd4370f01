/*
 * Owns the match's state and the views that show it, and gives the screen's clicks their handlers.
 * match_ is built before the views, because several of them take it, its record or its id as they
 * are built. The question panels report an answer back through callbacks, while card clicks go to
 * cards_, which is given the same match_ and some of the same views. Members are built in the
 * order of declaration, so moving one above what it is given breaks the set-up.
 */
#pragma once

#include "match/cards/CardFlow.h"
#include "match/game/BreakingNewsItemManager.h"
#include "match/game/CompetitorMenu.h"
#include "match/game/GamesCandidateReceiver.h"
#include "match/game/MatchStage.h"
#include "match/game/MatchState.h"
#include "match/game/QuizBubbles.h"
#include "match/game/QuizReceiver.h"
#include "match/game/UserSelectionReceiver.h"
#include "match/outcome/ResultReceiver.h"
#include "match/photo/EasterEggReceiver.h"
#include "match/photo/ScreenshotReceiver.h"
#include "state/QuizLibrary.h"

namespace tollivar {

// One campaign. A day goes: a bubble, the question, the answer's show, the result card, and perhaps an event.
class GamesManager : public Controller {
public:
    // Set by the menu when the player chose to go on with a saved match. The screen's set-up takes it.
    static inline bool IsContinue = false;

    // Returns an optional, so a caller must check that there is a quiz before using it.
    static std::optional<NormalQuiz> LoadNormalQuiz(int id) { return QuizLibrary::Load(QuizKind::Normal, id); }
    static std::optional<EventQuiz> LoadEventQuiz(int id) { return QuizLibrary::Load(QuizKind::Event, id); }

    explicit GamesManager(const Widget& root);

    void Start() override;
    void Update(float seconds) override;
    void OnBack() override;

    void EnableQuiz();
    void EnableEvent();
    // Called by quiz_ with the position of the chosen answer, counted from 0 as in Quiz::answers.
    void ClickNormalQuizAnswer(int index);
    void ClickEventQuizAnswer(int index);
    void ClickResultDone();
    void QuizLikeOnClick(bool isLiked) const { quiz_.LikeOnClick(isLiked); }
    void EventLikeOnClick(bool isLiked) const { event_.LikeOnClick(isLiked); }

    void ClickUserSelection();
    void ClickUserSelectionClose();
    void ClickEasterEgg();
    void ClickEasterEggClose();

    void ScreenshotShot();
    void ScreenshotShare();
    void ScreenshotDisable();

    // The card handlers only pass clicks on to cards_. OnClick() is given members of this class,
    // so a CardFlow method needs a forwarder here to be bound that way.
    void CilckAmazingCard() { cards_.CilckAmazingCard(); }
    void DisableAmazingCardInto() { cards_.DisableAmazingCardInto(); }
    void ClickTrashCan() { cards_.ClickTrashCan(); }
    void ClickUseAmazingCard() { cards_.ClickUseAmazingCard(); }
    void ClickGiftToCompetitors() { cards_.ClickGiftToCompetitors(); }
    void ClickGiftToCompetitor_0() { cards_.ClickGiftToCompetitor(0); }
    void ClickGiftToCompetitor_1() { cards_.ClickGiftToCompetitor(1); }
    void ClikcDisableGiftToCompetitor() { cards_.ClikcDisableGiftToCompetitor(); }
    void ClickDisableAmazingCardCompetitorGetGift() { cards_.ClickDisableAmazingCardCompetitorGetGift(); }
    void ClickAmazingCardResultDone() { cards_.ClickAmazingCardResultDone(); }
    void ClickDisableAmazingCardCompetitorUsed() { cards_.ClickDisableAmazingCardCompetitorUsed(); }
    void ClickGetGiftCard() { cards_.ClickGetGiftCard(); }

    void EnableExit();
    void DisableExit();
    void ExitGame();

    // Puts one bubble at a newly drawn place. The index must stay between 0 and 2, as there are
    // three bubbles.
    void SetQuizBubble0() const { bubbles_.SetQuizBubble(0); }
    void SetQuizBubble1() const { bubbles_.SetQuizBubble(1); }
    void SetQuizBubble2() const { bubbles_.SetQuizBubble(2); }

    // The player's latest changes, of an answer or a card.
    std::int64_t Supporter_AddValue_Main() const { return match_.lastDeltas.supporter; }
    std::int64_t Funds_AddValue_Main() const { return match_.lastDeltas.funds; }
    float Voterate_AddValue_Main() const { return match_.lastDeltas.voterate; }

    // A developer's aid: scores today's first answer and shows its result card. It saves nothing.
    void TestFunc();

private:
    void BindCardButtons();
    // Returns true once another scene has been asked for; the caller must then do nothing more.
    bool LeaveIfOver() const;
    // Returns false when there is no question to ask, before any lock or panel has changed.
    bool OpenQuestion(QuizKind kind, QuizReceiver& panel);
    void TakeAnswer(QuizKind kind, const QuizReceiver& panel, int index);
    void LoadAnswerPicture();
    void ShowPhotoOrResult();
    void ShowResult();
    void BeginDay();

    MatchState match_ = MatchState::Open();
    EventClock events_;
    Answer answer_;                // the latest one
    bool IsEvent = false;          // the day had an event question
    bool isAwaitingDone_ = false;  // an answer has been given and its day not ended yet

    Widget Panel_Main = Find("Panel_Main");
    Widget Panel_CandidateValue = Find("Panel_CandidateValue");
    Widget Panel_Result = Find("Panel_Result");
    Widget Panel_Exit = Find("Panel_Exit");

    MatchStage stage_{Root(), match_.record.id};
    QuizBubbles bubbles_{Find("Stage")};
    BreakingNewsItemManager news_{Find("Panel_BreakingNews")};
    // Keeps a reference to match_.record, so it needs no new copy after a change, but it must be
    // told to refresh through Init() or AnimInit().
    GamesCandidateReceiver status_{Root(), match_.record};
    CompetitorMenu competitorMenu_{Find("CompetitorMenu"), match_};
    // The callback holds this, so the controller must stay at one address for as long as the panel
    // can call it.
    NormalQuizReceiver quiz_{Find("Panel_Quiz"), [this](int index) { ClickNormalQuizAnswer(index); }};
    EventQuizReceiver event_{Find("Panel_Event"), QuizKind::Event, [this](int index) { ClickEventQuizAnswer(index); }};
    ResultReceiver result_{Panel_Result};
    UserSelectionReceiver userSelection_{Find("Panel_UserSelection")};
    EasterEggReceiver easterEgg_{Find("Panel_EasterEgg")};
    ScreenshotReceiver screenshot_{Find("Screenshot")};
    // A card panel's lock in match_ also stops Update() here, since IsLocked() joins both locks.
    CardFlow cards_{Root(), match_, status_, competitorMenu_, stage_};
};

}  // namespace tollivar
