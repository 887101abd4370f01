/*
 * Puts typed static loads and saves in front of the keys of the local store, so that callers work
 * with flags, numbers, times and records instead of key names and text. Most functions are one
 * call on one key, and where a value exists per candidate, card, badge or rank, the index in
 * braces picks the entry. Values that belong together are still saved apart: a caller that changes
 * a count and its time makes both calls itself. The functions that parse, convert or report are
 * defined in the .cpp file.
 */
#pragma once

#include <optional>
#include <vector>

#include "state/Candidate.h"
#include "state/QuizPrefs.h"
#include "state/SaveKeys.h"

namespace tollivar {

// The game's whole local state, by name. The keys and their defaults are in SaveKeys.h, the operations on questions in
// QuizPrefs.h. Nothing is cached, and nothing fails: what is missing or unreadable reads as its default.
class PlayerPrefsHelper : public QuizPrefs {
public:
    // The index under which the promotion's read flag is kept. With another number
    // LoadIsPromotionReaded looks at another entry, so having read the earlier promotion no longer
    // counts.
    static constexpr int PromotionID = 0;
    // The load and save of these flags take their index as it comes and don't compare it with this
    // count.
    static constexpr int FiveDayRewardHiddenCharacterCount = 2;
    // Refers to the format of DateTimeKey instead of repeating it, so the two can't drift apart.
    static constexpr const char* formatString = DateTimeKey::kFormat;

    // Settings, identity and progress
    static bool LoadIsSFX() { return keys::IsSFX.Load(); }
    static void SaveIsSFX(bool value) { keys::IsSFX.Save(value); }
    static bool LoadIsVibrations() { return keys::IsVibrations.Load(); }
    static void SaveIsVibrations(bool value) { keys::IsVibrations.Save(value); }
    static bool LoadIsMusic() { return keys::IsMusic.Load(); }
    static void SaveIsMusic(bool value) { keys::IsMusic.Save(value); }
    static int LoadSelectedCandidateID() { return keys::SelectedCandidateID.Load(); }
    // Stores just the id. The candidate's record is saved apart, with SaveCandidate.
    static void SaveSelectedCandidateID(int value) { keys::SelectedCandidateID.Save(value); }
    static int LoadSelectedCandidateID_UpgradeDetail() { return keys::SelectedCandidateID_UpgradeDetail.Load(); }
    // Has a key of its own, so choosing a candidate here leaves SelectedCandidateID as it was.
    static void SaveSelectedCandidateID_UpgradeDetail(int value) {
        keys::SelectedCandidateID_UpgradeDetail.Save(value);
    }
    static int LoadTicket() { return keys::Ticket.Load(); }
    // Replaces the total. A caller that saves a sum has to have loaded the total just before, or
    // it overwrites what was added in between.
    static void SaveTicket(int value) { keys::Ticket.Save(value); }
    // Takes the change and not the new total, so the caller needn't load first.
    static void AddTicket(int amount) { keys::Ticket.Add(amount); }
    // Accepts an empty name, but the next LoadNickname replaces it with kNoNickname.
    static void SaveNickname(const QString& value) { keys::Nickname.Save(value); }
    static QString LoadNickname();  // an empty one is replaced by a placeholder, which is saved
    static int LoadAgeTag() { return keys::AgeTag.Load(); }
    // Doesn't check the range, which for kAgeTagCount is 0 to 4.
    static void SaveAgeTag(int value) { keys::AgeTag.Save(value); }
    static int LoadRegionTag() { return keys::RegionTag.Load(); }
    // Doesn't check the range either; for kRegionTagCount it is 0 to 21.
    static void SaveRegionTag(int value) { keys::RegionTag.Save(value); }
    // LoadOnlineOpponentInfoData drops the opponents that carry this id. After a change of id, a
    // profile under the old one would count as a stranger's.
    static QString LoadUDID() { return keys::UDID.Load(); }
    static void SaveUDID(const QString& value) { keys::UDID.Save(value); }
    static int LoadPlayTimes() { return keys::PlayTimes.Load(); }
    static void SavePlayTimes(int value) { keys::PlayTimes.Save(value); }
    static void AddPlayTimes() { keys::PlayTimes.Add(1); }
    static bool LoadFinishTutorial() { return keys::FinishTutorial.Load(); }
    static void SaveFinishTutorial(bool value) { keys::FinishTutorial.Save(value); }
    static QString LoadVersion() { return keys::Version.Load(); }
    static void SaveVersion(const QString& value) { keys::Version.Save(value); }
    // Read while the levels of computer rivals are drawn, so a change affects the next such match
    // and not one already saved. Online rivals take their level from the member data.
    static bool LoadIsApexMode() { return keys::IsApexMode.Load(); }
    static void SaveIsApexMode(bool value) { keys::IsApexMode.Save(value); }
    // Empty when no candidate could be parsed from the saved text. The id goes to the key and to
    // the parser.
    static std::optional<Candidate> LoadCandidate(int id);
    // Writes the whole record, including a running match, so saving a copy loaded earlier undoes
    // what was saved in between. The id alone picks the entry and isn't compared with
    // candidate.id.
    static void SaveCandidate(int id, const Candidate& candidate);

    // Counters of the badge rules
    static int LoadStreakCount() { return keys::StreakCount.Load(); }
    static void SaveStreakCount(int value) { keys::StreakCount.Save(value); }
    // Knows nothing of losses. Whoever ends a streak has to call ResetStreakCount.
    static void AddStreakCount() { keys::StreakCount.Add(1); }
    // Stores a 0 and doesn't remove the key, so the result doesn't depend on the key's default.
    static void ResetStreakCount() { keys::StreakCount.Save(0); }
    static int LoadLossCount() { return keys::LossCount.Load(); }
    static void SaveLossCount(int value) { keys::LossCount.Save(value); }
    // Leaves the streak count alone; the two counters move independently.
    static void AddLossCount() { keys::LossCount.Add(1); }
    static void ResetLossCount() { keys::LossCount.Save(0); }
    static int LoadPlayForLoveCount() { return keys::PlayForLoveCount.Load(); }
    static void SavePlayForLoveCount(int value) { keys::PlayForLoveCount.Save(value); }
    static void AddPlayForLoveCount() { keys::PlayForLoveCount.Add(1); }
    static void ClearPlayForLoveCount() { keys::PlayForLoveCount.Save(0); }
    static int LoadTakePhotosAndShareCount() { return keys::TakePhotosAndShareCount.Load(); }
    static void SaveTakePhotosAndShareCount(int value) { keys::TakePhotosAndShareCount.Save(value); }
    // There is no reset for this counter, so it runs on unless SaveTakePhotosAndShareCount sets it
    // back.
    static void AddTakePhotosAndShareCount() { keys::TakePhotosAndShareCount.Add(1); }
    static int LoadBadgeShareCount() { return keys::BadgeShareCount.Load(); }
    static void SaveBadgeShareCount(int value) { keys::BadgeShareCount.Save(value); }
    // Separate from TakePhotosAndShareCount: a share that should count for both needs both calls.
    static void AddBadgeShareCount() { keys::BadgeShareCount.Add(1); }
    static int LoadWatchRewardedADsCount() { return keys::WatchRewardedADsCount.Load(); }
    static void SaveWatchRewardedADsCount(int value) { keys::WatchRewardedADsCount.Save(value); }
    static void AddWatchRewardedADsCount() { keys::WatchRewardedADsCount.Add(1); }
    // Because of this reset the count means ads since the last reset, not ads in total.
    static void ResetWatchRewardedADsCount() { keys::WatchRewardedADsCount.Save(0); }
    static int LoadGetAmazingCard78Count() { return keys::GetAmazingCard78Count.Load(); }
    static void SaveGetAmazingCard78Count(int value) { keys::GetAmazingCard78Count.Save(value); }
    // Counts card 78 by itself. The number of cards in hand is AmazingCardCount, which this
    // doesn't change.
    static void AddGetAmazingCard78Count() { keys::GetAmazingCard78Count.Add(1); }
    static int LoadGetAmazingCard79Count() { return keys::GetAmazingCard79Count.Load(); }
    static void SaveGetAmazingCard79Count(int value) { keys::GetAmazingCard79Count.Save(value); }
    static void AddGetAmazingCard79Count() { keys::GetAmazingCard79Count.Add(1); }
    static int LoadNightCatsDaysCount() { return keys::NightCatsDaysCount.Load(); }
    static void SaveNightCatsDaysCount(int value) { keys::NightCatsDaysCount.Save(value); }
    // Doesn't look at the date, so two calls on one day count two. The caller compares with
    // NightCatsDaysLastPlayedTime first and saves the new time afterwards.
    static void AddNightCatsDaysCount() { keys::NightCatsDaysCount.Add(1); }
    static void ResetNightCatsDaysCount() { keys::NightCatsDaysCount.Save(0); }
    static QDateTime LoadNightCatsDaysLastPlayedTime() { return keys::NightCatsDaysLastPlayedTime.Load(); }
    static void SaveNightCatsDaysLastPlayedTime(const QDateTime& value) {
        keys::NightCatsDaysLastPlayedTime.Save(value);
    }

    // Cards
    static int LoadAmazingCardCount() { return keys::AmazingCardCount.Load(); }
    // The match setup uses this count as the upper limit for the cards that the player brings into
    // a match.
    static void SaveAmazingCardCount(int value) { keys::AmazingCardCount.Save(value); }
    static void AddAmazingCardCount(int amount) { keys::AmazingCardCount.Add(amount); }
    // The amount to take away is given as a positive number; without one, a single card goes.
    static void LessAmazingCardCount(int amount = 1) { keys::AmazingCardCount.Less(amount); }
    static int LoadNewAmazingCardCount() { return keys::NewAmazingCardCount.Load(); }
    static void SaveNewAmazingCardCount(int value) { keys::NewAmazingCardCount.Save(value); }
    // Kept apart from AmazingCardCount, so a new card that belongs in both takes two calls.
    static void AddNewAmazingCardCount() { keys::NewAmazingCardCount.Add(1); }
    static bool LoadAmazingCardUnlocked(int id) { return keys::AmazingCardUnlocked.Load({id}); }
    // Takes no value, because unlocking goes one way: no function here writes false to this key.
    static void SaveAmazingCardUnlocked(int id) { keys::AmazingCardUnlocked.Save(true, {id}); }
    static bool LoadNeedTipsAmazingCard(int id) { return keys::NeedTipsAmazingCard.Load({id}); }
    // Unlike the unlock, this flag is switched both ways, so it takes a value.
    static void SaveNeedTipsAmazingCard(int id, bool value) { keys::NeedTipsAmazingCard.Save(value, {id}); }
    static bool LoadIsGetNewAmazingCard() { return keys::IsGetNewAmazingCard.Load(); }
    // One flag for the whole card collection, beside the flag per card in NeedTipsAmazingCard.
    // Clearing one leaves the other set.
    static void SaveIsGetNewAmazingCard(bool value) { keys::IsGetNewAmazingCard.Save(value); }

    // Badges
    static bool LoadBadgeUnlocked(int id) { return keys::BadgeUnlocked.Load({id}); }
    // One way, like the unlocking of cards.
    static void SaveBadgeUnlocked(int id) { keys::BadgeUnlocked.Save(true, {id}); }
    static bool LoadIsGetNewBadge() { return keys::IsGetNewBadge.Load(); }
    // Covers the badges as a whole, while NeedTipsBadge is kept per badge.
    static void SaveIsGetNewBadge(bool value) { keys::IsGetNewBadge.Save(value); }
    static bool LoadNeedTipsBadge(int id) { return keys::NeedTipsBadge.Load({id}); }
    static void SaveNeedTipsBadge(int id, bool value) { keys::NeedTipsBadge.Save(value, {id}); }
    static bool LoadBadgeTipsUnlocked(int id) { return keys::BadgeTipsUnlocked.Load({id}); }
    // Has its own entry per badge, apart from BadgeUnlocked, so setting it doesn't unlock the
    // badge.
    static void SaveBadgeTipsUnlocked(int id, bool value) { keys::BadgeTipsUnlocked.Save(value, {id}); }

    // The challenge chain
    static int LoadChallengeCurrentID() { return keys::ChallengeCurrentID.Load(); }
    // Sets the id without a report. AddChallengeCurrentID is the call that also tells analytics of
    // the step.
    static void SaveChallengeCurrentID(int value) { keys::ChallengeCurrentID.Save(value); }
    static void AddChallengeCurrentID();  // also reports the progression
    // Two kinds of challenge value follow: counts, which have an Add of one, and yes-or-no values,
    // which have a Save with a bool.
    static int LoadChallenge0CurrentValue() { return keys::Challenge0CurrentValue.Load(); }
    static void AddChallenge0CurrentValue() { keys::Challenge0CurrentValue.Add(1); }
    static bool LoadChallenge3CurrentValue() { return keys::Challenge3CurrentValue.Load(); }
    // Marking a value as met doesn't move the chain on; that takes AddChallengeCurrentID.
    static void SaveChallenge3CurrentValue(bool value) { keys::Challenge3CurrentValue.Save(value); }
    static int LoadChallenge4CurrentValue() { return keys::Challenge4CurrentValue.Load(); }
    static void AddChallenge4CurrentValue() { keys::Challenge4CurrentValue.Add(1); }
    static bool LoadChallenge7CurrentValue() { return keys::Challenge7CurrentValue.Load(); }
    static void SaveChallenge7CurrentValue(bool value) { keys::Challenge7CurrentValue.Save(value); }
    static bool LoadChallenge8CurrentValue() { return keys::Challenge8CurrentValue.Load(); }
    static void SaveChallenge8CurrentValue(bool value) { keys::Challenge8CurrentValue.Save(value); }
    static bool LoadChallenge9CurrentValue() { return keys::Challenge9CurrentValue.Load(); }
    static void SaveChallenge9CurrentValue(bool value) { keys::Challenge9CurrentValue.Save(value); }
    static int LoadChallenge12CurrentValue() { return keys::Challenge12CurrentValue.Load(); }
    static void AddChallenge12CurrentValue() { keys::Challenge12CurrentValue.Add(1); }
    static int LoadChallenge14CurrentValue() { return keys::Challenge14CurrentValue.Load(); }
    static void AddChallenge14CurrentValue() { keys::Challenge14CurrentValue.Add(1); }
    static bool LoadChallenge15CurrentValue() { return keys::Challenge15CurrentValue.Load(); }
    static void SaveChallenge15CurrentValue(bool value) { keys::Challenge15CurrentValue.Save(value); }
    static int LoadChallenge19CurrentValue() { return keys::Challenge19CurrentValue.Load(); }
    static void AddChallenge19CurrentValue() { keys::Challenge19CurrentValue.Add(1); }
    static bool LoadChallenge20CurrentValue() { return keys::Challenge20CurrentValue.Load(); }
    static void SaveChallenge20CurrentValue(bool value) { keys::Challenge20CurrentValue.Save(value); }
    static int LoadChallenge23CurrentValue() { return keys::Challenge23CurrentValue.Load(); }
    static void AddChallenge23CurrentValue() { keys::Challenge23CurrentValue.Add(1); }
    static int LoadChallenge24CurrentValue() { return keys::Challenge24CurrentValue.Load(); }
    static void AddChallenge24CurrentValue() { keys::Challenge24CurrentValue.Add(1); }
    static int LoadChallenge26CurrentValue() { return keys::Challenge26CurrentValue.Load(); }
    static void AddChallenge26CurrentValue() { keys::Challenge26CurrentValue.Add(1); }
    // Of the challenge counts here, just this one and that of 27 can go back to zero. The others
    // have an Add and no way down.
    static void ClearChallenge26CurrentValue() { keys::Challenge26CurrentValue.Save(0); }
    static int LoadChallenge27CurrentValue() { return keys::Challenge27CurrentValue.Load(); }
    static void AddChallenge27CurrentValue() { keys::Challenge27CurrentValue.Add(1); }
    static void ClearChallenge27CurrentValue() { keys::Challenge27CurrentValue.Save(0); }
    static int LoadChallenge29CurrentValue() { return keys::Challenge29CurrentValue.Load(); }
    static void AddChallenge29CurrentValue() { keys::Challenge29CurrentValue.Add(1); }
    static bool LoadChallenge31CurrentValue() { return keys::Challenge31CurrentValue.Load(); }
    static void SaveChallenge31CurrentValue(bool value) { keys::Challenge31CurrentValue.Save(value); }

    // The collection screens
    static CollectItemType LoadCollectType();
    // Saved as a name such as Quiz and not as a number. LoadCollectType ignores upper and lower
    // case when it reads the name back.
    static void SaveCollectType(CollectItemType type);
    static int LoadCollectID() { return keys::CollectID.Load(); }
    // Saved apart from the collect type, so a caller that switches both makes two calls.
    static void SaveCollectID(int value) { keys::CollectID.Save(value); }

    // Rewards, offers, prompts and letters
    static QDateTime LoadDailyrewardsDatetime() { return keys::DailyrewardsDatetime.Load(); }
    static void SaveDailyrewardsDatetime(const QDateTime& value) { keys::DailyrewardsDatetime.Save(value); }
    static QDateTime LoadFiveDayRewardLastDatetime() { return keys::FiveDayRewardLastDatetime.Load(); }
    static void SaveFiveDayRewardLastDatetime(const QDateTime& value) { keys::FiveDayRewardLastDatetime.Save(value); }
    static int LoadFiveDayRewardContinuousDays() { return keys::FiveDayRewardContinuousDays.Load(); }
    // Holds a bare number of days. Whether the run is unbroken has to be worked out from
    // FiveDayRewardLastDatetime, which is saved separately.
    static void SaveFiveDayRewardContinuousDays(int value) { keys::FiveDayRewardContinuousDays.Save(value); }
    static bool LoadFiveDayRewardIsUnlockHiddenCharacter(int index) {
        return keys::FiveDayRewardIsUnlockHiddenCharacter.Load({index});
    }
    // The value comes first and the index second, the reverse of SaveNeedTipsAmazingCard. Since
    // bool and int convert into each other, swapped arguments compile and write the wrong entry.
    static void SaveFiveDayRewardIsUnlockHiddenCharacter(bool value, int index) {
        keys::FiveDayRewardIsUnlockHiddenCharacter.Save(value, {index});
    }
    static QDateTime LoadPreDatetime() { return keys::PreDatetime.Load(); }
    // The same key that kLuckyWheelOffers uses as the opening time of its window. Saving a time
    // twelve hours back or more makes the next Take refill the ration to 20.
    static void SavePreDatetime(const QDateTime& value) { keys::PreDatetime.Save(value); }
    static int LoadADsRemainingTimes() { return keys::ADsRemainingTimes.Load(); }
    // Also the remaining count of kLuckyWheelOffers. A number saved here holds until the window
    // opens anew and Take sets it to 20.
    static void SaveADsRemainingTimes(int value) { keys::ADsRemainingTimes.Save(value); }
    static QDateTime LoadUpgradeRewardsPreDatetime() { return keys::UpgradeRewardsPreDatetime.Load(); }
    // The opening time for kUpgradeRewardOffers, whose window works the same way with 5 offers.
    static void SaveUpgradeRewardsPreDatetime(const QDateTime& value) { keys::UpgradeRewardsPreDatetime.Save(value); }
    static int LoadUpgradeRewardsADsRemainingTimes() { return keys::UpgradeRewardsADsRemainingTimes.Load(); }
    // Take compares the count with zero and not with the ration, so a number above 5 would be
    // spent in full.
    static void SaveUpgradeRewardsADsRemainingTimes(int value) { keys::UpgradeRewardsADsRemainingTimes.Save(value); }
    static bool LoadRate() { return keys::Rate.Load(); }
    static void SaveRate(bool value) { keys::Rate.Save(value); }
    static bool LoadIsRateEnable() { return keys::IsRateEnable.Load(); }
    // Independent of Rate: saving one of the two flags doesn't change the other.
    static void SaveIsRateEnable(bool value) { keys::IsRateEnable.Save(value); }
    static bool LoadIsFundraisingReaded() { return keys::IsFundraisingReaded.Load(); }
    static void SaveIsFundraisingReaded(bool value) { keys::IsFundraisingReaded.Save(value); }
    static bool LoadIsFundraisingEnable() { return keys::IsFundraisingEnable.Load(); }
    static void SaveIsFundraisingEnable(bool value) { keys::IsFundraisingEnable.Save(value); }
    static bool LoadIsPromotionReaded() { return keys::IsPromotionReaded.Load({PromotionID}); }
    // Takes no id from the caller, since PromotionID supplies the index for load and save alike.
    static void SaveIsPromotionReaded(bool value) { keys::IsPromotionReaded.Save(value, {PromotionID}); }
    static bool LoadIsReadLetter() { return keys::IsReadLetter.Load(); }
    static void SaveIsReadLetter(bool value) { keys::IsReadLetter.Save(value); }
    static bool LoadIsLetterEnable() { return keys::IsLetterEnable.Load(); }
    static void SaveIsLetterEnable(bool value) { keys::IsLetterEnable.Save(value); }
    static bool LoadIsReadLetter2024() { return keys::IsReadLetter2024.Load(); }
    // The letter of 2024 has keys of its own, so having read the other letter doesn't mark this
    // one as read.
    static void SaveIsReadLetter2024(bool value) { keys::IsReadLetter2024.Save(value); }
    static bool LoadIsLetterEnable2024() { return keys::IsLetterEnable2024.Load(); }
    static void SaveIsLetterEnable2024(bool value) { keys::IsLetterEnable2024.Save(value); }

    // The cheer period
    static int LoadRootingForYourAidPoint(int candidate) { return keys::RootingForYourAidPoint.Load({candidate}); }
    static void SaveRootingForYourAidPoint(int candidate, int value) {
        keys::RootingForYourAidPoint.Save(value, {candidate});
    }
    // Adds to one candidate's points and leaves RootingForYourAidPointTemp alone. Moving points
    // from there to here means changing both.
    static void AddRootingForYourAidPoint(int candidate, int amount) {
        keys::RootingForYourAidPoint.Add(amount, {candidate});
    }
    static int LoadRootingForYourAidPointTemp(int candidate) {
        return keys::RootingForYourAidPointTemp.Load({candidate});
    }
    // Saving 0 clears one candidate's entry. Clearing them all takes a loop over the candidate
    // ids.
    static void SaveRootingForYourAidPointTemp(int candidate, int value) {
        keys::RootingForYourAidPointTemp.Save(value, {candidate});
    }
    static void AddRootingForYourAidPointTemp(int candidate, int amount) {
        keys::RootingForYourAidPointTemp.Add(amount, {candidate});
    }
    static bool LoadRootingForNeedTips() { return keys::RootingForNeedTips.Load(); }
    static void SaveRootingForNeedTips(bool value) { keys::RootingForNeedTips.Save(value); }
    static QDateTime LoadRootingForLovePreDatetime() { return keys::RootingForLovePreDatetime.Load(); }
    static void SaveRootingForLovePreDatetime(const QDateTime& value) { keys::RootingForLovePreDatetime.Save(value); }
    static QDateTime LoadRootingForLastResetTime() { return keys::RootingForLastResetTime.Load(); }
    static void SaveRootingForLastResetTime(const QDateTime& value) { keys::RootingForLastResetTime.Save(value); }
    // Ranks count from 1 and give a candidate id. The match setup reads -1 at rank 1 as no ranking
    // and then gives no bonus.
    static int LoadCheerRanking(int rank) { return keys::CheerRanking.Load({rank}); }
    // The value is the candidate's id and not its points. Ranks 1 to 3 earn a bonus in a match.
    static void SaveCheerRanking(int rank, int value) { keys::CheerRanking.Save(value, {rank}); }

    // Online opponents
    static QDateTime LoadOnlineOpponentInfoLoadDatetime() { return keys::OnlineOpponentInfoLoadDatetime.Load(); }
    // Saving the opponents doesn't set this time, so a caller that stores a new list saves the
    // time as well.
    static void SaveOnlineOpponentInfoLoadDatetime(const QDateTime& value) {
        keys::OnlineOpponentInfoLoadDatetime.Save(value);
    }
    // In a fresh random order, without the player's own profile.
    static std::optional<std::vector<OpponentEntityForPlayerPrefs>> LoadOnlineOpponentInfoData();
    // Replaces the whole list. The player's own profile may be in it, because it is left out when
    // loading.
    static void SaveOnlineOpponentInfoData(const std::vector<OpponentEntityForPlayerPrefs>& opponents);

    // Energy
    static int LoadEnergyJarRemainingTimes() { return keys::EnergyJarRemainingTimes.Load(); }
    // Saved without EnergyJarPreDatetime, so starting a new period takes both saves.
    static void SaveEnergyJarRemainingTimes(int value) { keys::EnergyJarRemainingTimes.Save(value); }
    static QDateTime LoadEnergyJarPreDatetime() { return keys::EnergyJarPreDatetime.Load(); }
    static void SaveEnergyJarPreDatetime(const QDateTime& value) { keys::EnergyJarPreDatetime.Save(value); }
    static QDateTime LoadInfinitePowerStartTime() { return keys::InfinitePowerStartTime.Load(); }
    static void SaveInfinitePowerStartTime(const QDateTime& value) { keys::InfinitePowerStartTime.Save(value); }
    static int LoadInfinitePowerTimeRemaining() { return keys::InfinitePowerTimeRemaining.Load(); }
    // Works together with InfinitePowerStartTime, yet neither save changes the other. A new start
    // needs both values written.
    static void SaveInfinitePowerTimeRemaining(int value) { keys::InfinitePowerTimeRemaining.Save(value); }

    // The cloud save
    static QDateTime LoadCloudDataLastUploadTime() { return keys::CloudDataLastUploadTime.Load(); }
    static void SaveCloudDataLastUploadTime(const QDateTime& value) { keys::CloudDataLastUploadTime.Save(value); }
    static QDateTime LoadCloudDataLastUploadTimeFake() { return keys::CloudDataLastUploadTimeFake.Load(); }
    // Uses a key of its own, so CloudDataLastUploadTime keeps its value.
    static void SaveCloudDataLastUploadTimeFake(const QDateTime& value) {
        keys::CloudDataLastUploadTimeFake.Save(value);
    }
    static bool LoadIsDownloadCloudData() { return keys::IsDownloadCloudData.Load(); }
    static void SaveIsDownloadCloudData(bool value) { keys::IsDownloadCloudData.Save(value); }
    static bool LoadHasCloudData() { return keys::HasCloudData.Load(); }
    // A saved flag and not a look at the cloud: it says what was last stored here.
    static void SaveHasCloudData(bool value) { keys::HasCloudData.Save(value); }
};

}  // namespace tollivar
