#pragma once

#include <optional>

#include "match/cards/AmazingCardCompetitorUsedReceiver.h"
#include "match/cards/AmazingCardGiftReceiver.h"
#include "match/cards/CardTable.h"
#include "match/cards/PackNotices.h"
#include "match/outcome/AmazingCardResultReceiver.h"

namespace tollivar {

class CompetitorMenu;
class GamesCandidateReceiver;
class MatchStage;
struct MatchState;

// The cards of a match: the player's packs, the rivals' plays, and the way from one card panel to the next. It holds
// the card lock from the first panel of a play to the last.
class CardFlow : public View {
public:
    CardFlow(const Widget& canvas, MatchState& match, GamesCandidateReceiver& status, CompetitorMenu& menu,
             const MatchStage& stage);

    // Neither does anything for a player without packs.
    void EnableAmazingCardBtn();
    void EnableAmazingCardInto();
    void DisableAmazingCardInto();

    // The player's own card.
    void CilckAmazingCard();
    void ClickTrashCan();
    void ClickUseAmazingCard();
    void ClickGiftToCompetitors();
    void ClikcDisableGiftToCompetitor();
    void ClickGiftToCompetitor(int rival);
    void ClickDisableAmazingCardCompetitorGetGift();
    void ClickAmazingCardResultDone();

    // The rivals' cards, at the end of a day.
    void CompetitorsUsedAmazingCard();
    void ClickDisableAmazingCardCompetitorUsed();
    void ClickGetGiftCard();

private:
    void EnableAmazingCardUsed();
    void SetAmazingCardItem(int level);
    void GiftToCompetitor(int rival);
    void EnableAmazingCardCompetitorGetGift(int candidateId);
    // Plays the card on the table on the player, and shows the result with one of the comments.
    void ApplyToPlayer(const QStringList& comments);
    // The card has left the player's hand, in the way that the event names.
    void PartWithCard(const QString& way);
    void HoldWhile(const Tween& animation);
    void SaveAndRefresh();

    MatchState& match_;
    GamesCandidateReceiver& status_;
    CompetitorMenu& menu_;
    const MatchStage& stage_;
    AmazingCardManager catalogue_;
    std::optional<int> giverId_;  // the candidate of the rival whose gift is waiting

    Widget Panel_CandidateValue = Find("Panel_CandidateValue");
    PackButton button_{Find("Button_AmazingCard")};
    PackIntro intro_;
    CardTable table_{Find("Panel_AmazingCardUsed")};
    AmazingCardGiftReceiver chooser_{Find("Panel_AmazingCardGift")};
    GiftThanks thanks_{Find("Panel_AmazingCardCompetitorGetGift")};
    AmazingCardResultReceiver result_{Find("Panel_AmazingCardResult")};
    AmazingCardCompetitorUsedReceiver report_{Find("Panel_AmazingCardCompetitorUsed")};
};

}  // namespace tollivar
