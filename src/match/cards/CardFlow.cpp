/*
 * Takes a match from one card panel to the next: the handlers change the match record, swap panels
 * and flag running animations. The card in play stays on the table, where later clicks read it
 * back, so it must be set before it can be used, given or thrown away. The player's path starts
 * with a pack and forks into those three ways. The rivals' path starts with their turns, goes on
 * to a report and, after a gift, comes to the same table. A card played on the player ends in the
 * result panel on either path.
 */
#include "match/cards/CardFlow.h"

#include "engine/Random.h"
#include "match/game/CompetitorMenu.h"
#include "match/game/GamesCandidateReceiver.h"
#include "match/game/MatchStage.h"
#include "match/game/MatchState.h"
#include "match/rules/MatchAwards.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

QStringList LinesOnUse(int candidateId) {
    return CandidateManager::GetCandidateDefaultValue(candidateId).UseAmazingCardCommentStrArray;
}

QStringList LinesOnGift(int candidateId) {
    return CandidateManager::GetCandidateDefaultValue(candidateId).GetAmazingCardCommentStrArray;
}

}  // namespace

CardFlow::CardFlow(const Widget& canvas, MatchState& match, GamesCandidateReceiver& status, CompetitorMenu& menu,
                   const MatchStage& stage)
    : View(canvas),
      match_(match),
      status_(status),
      menu_(menu),
      stage_(stage),
      intro_(Find("Panel_AmazingCardInto"), match.record.AmazingCardCount) {
    // The intro gets its count once, at construction; the button is given the new count each time
    // a pack is opened.
    button_.SetCount(match.record.AmazingCardCount);
}

void CardFlow::EnableAmazingCardBtn() {
    if (match_.record.AmazingCardCount > 0) button_.Enable();
}

void CardFlow::EnableAmazingCardInto() {
    if (match_.record.AmazingCardCount <= 0) return;
    match_.IsUseAmazingCardLock = true;
    intro_.Open();
}

void CardFlow::DisableAmazingCardInto() {
    Play(SFXType::Tap);
    match_.IsUseAmazingCardLock = false;
    intro_.Root().Hide();
}

void CardFlow::CilckAmazingCard() {
    if (match_.IsLocked() || match_.record.AmazingCardCount <= 0) return;
    Play(SFXType::OpenCard);
    button_.DisableAmazingCardBtn();
    EnableAmazingCardUsed();
    menu_.Raise();
}

void CardFlow::EnableAmazingCardUsed() {
    Candidate& player = match_.record;
    match_.IsUseAmazingCardLock = true;
    // The pack is taken off before Save, so that the stored match no longer has it. The button
    // then shows the lowered count.
    --player.AmazingCardCount;
    match_.Save();
    PlayerPrefsHelper::LessAmazingCardCount();
    button_.SetCount(player.AmazingCardCount);
    // Giving the card away is offered while at least one rival is still in the race. The tween is
    // built before the card is drawn, but its reveal runs later and so finds the new card on the
    // table.
    HoldWhile(table_.Anim_Used_IntoCardPackage(std::ranges::any_of(player.CompetitorArray, &Competitor::IsInRace)));
    SetAmazingCardItem(player.level);
}

void CardFlow::SetAmazingCardItem(int level) {
    const AmazingCardItem& card = catalogue_.GetRandomAmazingCardItem(level);
    CollectCard(card.Id);
    table_.SetCard(card);
}

void CardFlow::ClickTrashCan() {
    Play(SFXType::TrashCan);
    match_.IsUseAmazingCardLock = false;
    table_.Root().Hide();
    PartWithCard("Throwaway");
}

void CardFlow::ClickUseAmazingCard() {
    Play(SFXType::Tap);
    ApplyToPlayer(LinesOnUse(match_.record.id));
    PartWithCard("Used");
}

void CardFlow::ClickGiftToCompetitors() {
    Play(SFXType::Tap);
    table_.Root().Hide();
    // The hidden table keeps its card, so closing the chooser can simply show it again.
    chooser_.Init(match_.record.CompetitorArray);
}

void CardFlow::ClikcDisableGiftToCompetitor() {
    Play(SFXType::Close);
    table_.Root().Show();
    chooser_.DisableAmazingCardGift();
}

void CardFlow::ClickGiftToCompetitor(int rival) {
    Play(SFXType::Tap);
    GiftToCompetitor(rival);
    PartWithCard("Gift");
}

void CardFlow::GiftToCompetitor(int rival) {
    card_play::CompetitorUseCard(table_.Card(), rival, match_.record);
    // The marks follow the card's effects and come before the save, so that a rival ruined by this
    // card is stored and shown as such.
    scoring::MarkOutAndBankrupt(match_.record);
    SaveAndRefresh();
    chooser_.DisableAmazingCardGift();
    EnableAmazingCardCompetitorGetGift(match_.record.CompetitorArray[rival].id);
}

void CardFlow::EnableAmazingCardCompetitorGetGift(int candidateId) {
    HoldWhile(thanks_.Anim_CompetitorGetGift_Into(candidateId, Random::Pick(LinesOnGift(candidateId))));
}

void CardFlow::ClickDisableAmazingCardCompetitorGetGift() {
    // A click during an animation is ignored, so the thanks cannot leave before they have fully
    // come in.
    if (match_.IsAnim) return;
    Play(SFXType::Tap);
    HoldWhile(thanks_.Anim_CompetitorGetGift_Leave().Then([this] { match_.IsUseAmazingCardLock = false; }));
}

void CardFlow::ClickAmazingCardResultDone() {
    Play(SFXType::Tap);
    // A player whom the card has put out of the race goes straight to the closing scene; the lock
    // stays on and no count is started.
    if (!match_.record.IsInRace()) return Game::LoadScene("ResultOut");
    match_.IsUseAmazingCardLock = false;
    result_.Root().Hide();
    Panel_CandidateValue.Show();
    // As an event, the count leaves the days alone: a card changes values but uses up no day.
    status_.AnimInit(match_.lastDeltas, /*mIsEvent=*/true);
    stage_.SetCandidateSprite();
}

void CardFlow::CompetitorsUsedAmazingCard() {
    Candidate& player = match_.record;
    AmazingCardCompetitorUsedReceiver::UsedTypes types{};
    giverId_.reset();
    for (int rival = 0; rival < Candidate::kRivalCount; ++rival) {
        // There is room for one waiting gift, so each rival's turn is told whether an earlier
        // rival has already given one.
        const card_play::RivalMove move = card_play::PlayRivalTurn(rival, giverId_.has_value(), catalogue_, player);
        types[rival] = move.type;
        if (move.ChangedARival()) SaveAndRefresh();
        if (move.type == AmazingCardUsedType::GiftYou) {
            giverId_ = player.CompetitorArray[rival].id;
            // A card above the player's level is shown locked: level 3 is for a player at level 2,
            // level 2 is not.
            table_.SetCard(move.card, move.card.Level > player.level);
        }
    }
    // If no rival did anything, no report opens and the card lock is left as it was.
    if (std::ranges::count(types, AmazingCardUsedType::None) == Candidate::kRivalCount) return;
    report_.Init(types, player.CompetitorArray);
    match_.IsUseAmazingCardLock = true;
}

void CardFlow::ClickDisableAmazingCardCompetitorUsed() {
    Play(SFXType::Tap);
    if (report_.IsLocked()) return;
    // The gift's table comes up before the report closes. With a gift waiting the lock stays on
    // for it; without one the play ends here.
    if (giverId_) HoldWhile(table_.Anim_GetGift_Into(*giverId_));
    report_.Close();
    match_.IsUseAmazingCardLock = giverId_.has_value();
}

void CardFlow::ClickGetGiftCard() {
    Play(SFXType::Tap);
    // The drawer is not raised for a rival's gift, so there is no menu level to reset here.
    ApplyToPlayer(LinesOnGift(match_.record.id));
}

void CardFlow::ApplyToPlayer(const QStringList& comments) {
    // The order matters: the effects change the values, the marks judge the changed values, and
    // the result panel reads both along with the deltas.
    match_.Calculation(card_play::RollEffects(table_.Card()));
    scoring::MarkEveryone(match_.record);
    table_.Root().Hide();
    Panel_CandidateValue.Hide();  // the result is to break the news
    result_.Init(match_.record, Random::Pick(comments), match_.lastDeltas);
    result_.Root().Show();
    SaveAndRefresh();
}

void CardFlow::PartWithCard(const QString& way) {
    menu_.ResetCompetitorMenuLevel();
    // Card 7 put to use gives "AmazingCard:Get:7:Used". The card is read from the table, which
    // keeps it even when hidden.
    Analytics::DesignEvent(QString("AmazingCard:Get:%1:%2").arg(table_.Card().Id).arg(way));
}

void CardFlow::HoldWhile(const Tween& animation) {
    // One flag serves every animation held here, so the first to end clears it.
    match_.IsAnim = true;
    animation.Then([this] { match_.IsAnim = false; });
}

void CardFlow::SaveAndRefresh() {
    match_.Save();
    status_.Init();
}

}  // namespace tollivar
