/*
 * Declares the saved values as compile-time constants, each joining a stored name to the rules for
 * reading it. A caller picks a constant and calls Load or Save on it with the ids its pattern asks
 * for. The quoted names are what ties the game to saves already on a device: changing one leaves
 * the old value behind under the old name. Changing a kind keeps the value but may read it
 * differently.
 */
#pragma once

#include <limits>

#include "state/Limits.h"
#include "state/SaveKey.h"

// Every key of the save: its kind, its name with a <place> for each id, and its default where that is not 0, false,
// empty or a day in 2018. An index also has its highest value. The game reaches them through PlayerPrefsHelper.
namespace tollivar::keys {

// Indices count from 0, so the highest one is one less than the count.
inline constexpr int kLastCandidate = kCandidateCount - 1;
// As the highest value of an index it leaves just the lower bound to check.
inline constexpr int kNoLimit = std::numeric_limits<int>::max();

// Settings, identity and progress
inline constexpr FlagKey IsSFX{"ISSFX", true};
// With a default of true, a missing value reads as on, while any stored number but 1 reads as off.
inline constexpr FlagKey IsVibrations{"ISVIBRATIONS", true};
inline constexpr FlagKey IsMusic{"ISMUSIC", true};
// The fallback is also the lowest value accepted, so a stored -1 loads without being logged as
// invalid.
inline constexpr IndexKey SelectedCandidateID{"SELECTEDCANDIDATEID", -1, kLastCandidate};  // -1 until the first choice
// Starts at 0, so unlike the key above it does not load -1.
inline constexpr IndexKey SelectedCandidateID_UpgradeDetail{"SELECTEDCANDIDATEID_UPGRADEDETAIL", 0, kLastCandidate};
// Less stops at 0 and reports nothing, so a caller that must refuse a purchase has to compare the
// price with the balance first.
inline constexpr IntKey Ticket{"TICKET"};
inline constexpr StringKey Nickname{"NICKNAME"};
// A stored tag beyond the last one, for example after the list has become shorter, reads as 0.
inline constexpr IndexKey AgeTag{"AGETAG", 0, kAgeTagCount - 1};
inline constexpr IndexKey RegionTag{"REGIONTAG", 0, kRegionTagCount - 1};
inline constexpr StringKey UDID{"UDID"};         // member id in the cloud table
inline constexpr IntKey PlayTimes{"PLAYTIMES"};  // matches finished
inline constexpr FlagKey FinishTutorial{"FINISHTUTORIAL"};
inline constexpr StringKey Version{"VERSION"};  // at the last repair of the candidates
inline constexpr FlagKey IsApexMode{"ISAPEXMODE"};
// One record for each id. If the text for id 3 is refused, its copy goes to
// "CANDIDATE_3_UNREADABLE".
inline constexpr RecordKey Candidate{"CANDIDATE_<id>"};

// Counters of the badge rules
inline constexpr IntKey StreakCount{"STREAKCOUNT"};            // wins in a row
inline constexpr IntKey LossCount{"LOSSCOUNT"};                // losses in a row
inline constexpr IntKey PlayForLoveCount{"PLAYFORLOVECOUNT"};  // matches since changing candidate
inline constexpr IntKey TakePhotosAndShareCount{"TAKEPHOTOSANDSHARECOUNT"};
inline constexpr IntKey BadgeShareCount{"BADGESHARECOUNT"};
inline constexpr IntKey WatchRewardedADsCount{"WATCHREWARDEDADSCOUNT"};
inline constexpr IntKey GetAmazingCard78Count{"GETAMAZINGCARD78COUNT"};
inline constexpr IntKey GetAmazingCard79Count{"GETAMAZINGCARD79COUNT"};
inline constexpr IntKey NightCatsDaysCount{"NIGHTCATSDAYSCOUNT"};  // nights in a row
inline constexpr DateTimeKey NightCatsDaysLastPlayedTime{"NIGHTCATSDAYSLASTPLAYEDTIME"};

// Cards
inline constexpr IntKey AmazingCardCount{"AMAZINGCARDCOUNT"};        // packs in the bag
inline constexpr IntKey NewAmazingCardCount{"NEWAMAZINGCARDCOUNT"};  // packs won and not yet collected
// Each id has a flag of its own: id 78 is stored as "AMAZINGCARDUNLOCKED_78".
inline constexpr FlagKey AmazingCardUnlocked{"AMAZINGCARDUNLOCKED_<id>"};
// Set for every id until a false is saved for it, so a new id needs no setting up.
inline constexpr NonZeroFlagKey NeedTipsAmazingCard{"NEEDTIPSAMAZINGCARD_<id>", true};
inline constexpr FlagKey IsGetNewAmazingCard{"ISGETNEWAMAZINGCARD"};

// Badges
inline constexpr FlagKey BadgeUnlocked{"BADGEUNLOCKED_<id>"};
inline constexpr FlagKey IsGetNewBadge{"ISGETNEWBADGE"};
inline constexpr NonZeroFlagKey NeedTipsBadge{"NEEDTIPSBADGE_<id>", true};
// Not set by default, the opposite of NeedTipsBadge.
inline constexpr NonZeroFlagKey BadgeTipsUnlocked{"BADGETIPSUNLOCKED_<id>"};

// The challenge chain
inline constexpr IndexKey ChallengeCurrentID{"CHALLENGECURRENTID", 0, kNoLimit};
// The number is written into the name instead of being a place, because the kinds differ: this one
// holds an int, while number 3 holds a flag.
inline constexpr IntKey Challenge0CurrentValue{"CHALLENGE0CURRENTVALUE"};
// Being a flag, it reads as set only when exactly 1 is stored, so it cannot hold a running count.
inline constexpr FlagKey Challenge3CurrentValue{"CHALLENGE3CURRENTVALUE"};
inline constexpr IntKey Challenge4CurrentValue{"CHALLENGE4CURRENTVALUE"};
inline constexpr FlagKey Challenge7CurrentValue{"CHALLENGE7CURRENTVALUE"};
inline constexpr FlagKey Challenge8CurrentValue{"CHALLENGE8CURRENTVALUE"};
inline constexpr FlagKey Challenge9CurrentValue{"CHALLENGE9CURRENTVALUE"};
inline constexpr IntKey Challenge12CurrentValue{"CHALLENGE12CURRENTVALUE"};
inline constexpr IntKey Challenge14CurrentValue{"CHALLENGE14CURRENTVALUE"};
inline constexpr FlagKey Challenge15CurrentValue{"CHALLENGE15CURRENTVALUE"};
inline constexpr IntKey Challenge19CurrentValue{"CHALLENGE19CURRENTVALUE"};
inline constexpr FlagKey Challenge20CurrentValue{"CHALLENGE20CURRENTVALUE"};
inline constexpr IntKey Challenge23CurrentValue{"CHALLENGE23CURRENTVALUE"};
inline constexpr IntKey Challenge24CurrentValue{"CHALLENGE24CURRENTVALUE"};
inline constexpr IntKey Challenge26CurrentValue{"CHALLENGE26CURRENTVALUE"};
inline constexpr IntKey Challenge27CurrentValue{"CHALLENGE27CURRENTVALUE"};
inline constexpr IntKey Challenge29CurrentValue{"CHALLENGE29CURRENTVALUE"};
inline constexpr FlagKey Challenge31CurrentValue{"CHALLENGE31CURRENTVALUE"};

// Questions
inline constexpr FlagKey QuizAnswered{"QUIZANSWERED_<id>"};
inline constexpr FlagKey EventAnswered{"EVENTANSWERED_<id>"};
// The candidate comes first and the question second: {2, 15} gives
// "QUIZANSWEREDFORCANDIDATE_2_15". Swapped ids raise no error; they just address another pair's
// flag.
inline constexpr FlagKey QuizAnsweredForCandidate{"QUIZANSWEREDFORCANDIDATE_<candidate>_<question>"};
inline constexpr FlagKey EventAnsweredForCandidate{"EVENTANSWEREDFORCANDIDATE_<candidate>_<question>"};
// A separate count for each answer, raised with Add and three ids in this order.
inline constexpr IntKey QuizAnalysis{"QUIZANALYSIS_<candidate>_<question>_<answer>"};
inline constexpr IntKey EventAnalysis{"EVENTANALYSIS_<candidate>_<question>_<answer>"};
inline constexpr NonZeroFlagKey IsLikeQuiz{"ISLIKEQUIZ_<id>"};
inline constexpr NonZeroFlagKey IsLikeEvent{"ISLIKEEVENT_<id>"};
inline constexpr NonZeroFlagKey NeedTipsQuiz{"NEEDTIPSQUIZ_<id>", true};
inline constexpr NonZeroFlagKey NeedTipsEvent{"NEEDTIPSEVENT_<id>", true};
inline constexpr NonZeroFlagKey GroupAnalysisQuiz{"GROUPANALYSISQUIZ_<id>"};
inline constexpr NonZeroFlagKey GroupAnalysisEvent{"GROUPANALYSISEVENT_<id>"};
// Takes the same three ids as QuizAnalysis under another name, so neither count overwrites the
// other.
inline constexpr IntKey GroupAnalysisAzureQuiz{"GROUPANALYSISAZUREQUIZ_<candidate>_<question>_<answer>"};
inline constexpr IntKey GroupAnalysisAzureEvent{"GROUPANALYSISAZUREEVENT_<candidate>_<question>_<answer>"};
// Takes the question alone, so one time stands for all its candidates and answers.
inline constexpr DateTimeKey GroupAnalysisPreDatetimeAzureQuiz{"GROUPANALYSISPREDATETIMEAZUREQUIZ_<question>"};
inline constexpr DateTimeKey GroupAnalysisPreDatetimeAzureEvent{"GROUPANALYSISPREDATETIMEAZUREEVENT_<question>"};
inline constexpr IntKey QuizTipsCount{"QUIZTIPSCOUNT"};    // reserved
inline constexpr IntKey EventTipsCount{"EVENTTIPSCOUNT"};  // reserved
inline constexpr StringKey CollectType{"COLLECTTYPE"};
inline constexpr IntKey CollectID{"COLLECTID"};

// Rewards, offers, prompts and letters
inline constexpr DateTimeKey DailyrewardsDatetime{"DAILYREWARDSDATETIME", 2008};
inline constexpr DateTimeKey FiveDayRewardLastDatetime{"FIVEDAYREWARDLASTDATETIME"};
inline constexpr IntKey FiveDayRewardContinuousDays{"FIVEDAYREWARDCONTINUOUSDAYS"};
// There is no underscore before the place, so index 2 gives
// "FIVEDAYREWARDISUNLOCKHIDDENCHARACTER2".
inline constexpr FlagKey FiveDayRewardIsUnlockHiddenCharacter{"FIVEDAYREWARDISUNLOCKHIDDENCHARACTER<index>"};
// The stored name differs from the constant's. Making them match would lose the time already
// saved.
inline constexpr DateTimeKey PreDatetime{"NEXTDATETIME"};        // start of the lucky wheel's window
// Reads as 0 until it is first saved, so the offers have to be granted by a Save or an Add.
inline constexpr IntKey ADsRemainingTimes{"ADSREMAININGTIMES"};  // wheel offers left in it
inline constexpr DateTimeKey UpgradeRewardsPreDatetime{"UPGRADEREWARDSPREDATETIME", 2008};
inline constexpr IntKey UpgradeRewardsADsRemainingTimes{"UPGRADEREWARDSADSREMAININGTIMES"};
inline constexpr FlagKey Rate{"RATE"};  // the store page was opened
inline constexpr FlagKey IsRateEnable{"ISRATEENABLE"};
inline constexpr FlagKey IsFundraisingReaded{"ISFUNDRAISINGREADED"};
inline constexpr FlagKey IsFundraisingEnable{"ISFUNDRAISINGENABLE"};
inline constexpr FlagKey IsPromotionReaded{"ISPROMOTIONREADED_<promotion>"};
inline constexpr FlagKey IsReadLetter{"ISREADLETTER"};
inline constexpr FlagKey IsLetterEnable{"ISLETTERENABLE"};
inline constexpr FlagKey IsReadLetter2024{"ISREADLETTER2024"};
inline constexpr FlagKey IsLetterEnable2024{"ISLETTERENABLE2024"};

// The cheer period
inline constexpr IntKey RootingForYourAidPoint{"ROOTINGFORYOURAIDPOINT_<candidate>"};          // confirmed
inline constexpr IntKey RootingForYourAidPointTemp{"ROOTINGFORYOURAIDPOINTTEMP_<candidate>"};  // not yet sent
inline constexpr FlagKey RootingForNeedTips{"ROOTINGFORNEEDTIPS", true};
inline constexpr DateTimeKey RootingForLovePreDatetime{"ROOTINGFORLOVEPREDATETIME"};
inline constexpr DateTimeKey RootingForLastResetTime{"ROOTINGFORLASTRESETTIME"};
// A rank loads as -1 when no valid candidate is stored for it, so test for that before using it as
// an index.
inline constexpr IndexKey CheerRanking{"CHEERRANKING_<rank>", -1, kLastCandidate};

// Online opponents
inline constexpr DateTimeKey OnlineOpponentInfoLoadDatetime{"ONLINEOPPONENTINFOLOADDATETIME", 2008};
// Has no place, so all the data shares one text and each save replaces the whole of it.
inline constexpr RecordKey OnlineOpponentInfoData{"ONLINEOPPONENTINFODATA"};

// Energy
inline constexpr IntKey EnergyJarRemainingTimes{"ENERGYJARREMAININGTIMES", 3};
inline constexpr DateTimeKey EnergyJarPreDatetime{"ENERGYJARPREDATETIME", 2008};
inline constexpr DateTimeKey InfinitePowerStartTime{"INFINITEPOWERSTARTTIME"};
inline constexpr IntKey InfinitePowerTimeRemaining{"INFINITEPOWERTIMEREMAINING"};  // minutes

// The cloud save
inline constexpr DateTimeKey CloudDataLastUploadTime{"CLOUDDATALASTUPLOADTIME"};
inline constexpr DateTimeKey CloudDataLastUploadTimeFake{"CLOUDDATALASTUPLOADTIMEFAKE"};
inline constexpr FlagKey IsDownloadCloudData{"ISDOWNLOADCLOUDDATA"};
inline constexpr FlagKey HasCloudData{"HASCLOUDDATA"};

}  // namespace tollivar::keys
