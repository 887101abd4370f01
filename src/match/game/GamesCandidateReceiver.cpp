/*
 * Shows the match record on the main panel and in the rivals' menu. Init shows the record as it
 * stands, while AnimInit expects a record that is already updated and counts up or down to it from
 * the values before. The two share the running count and its target, by which Init can tell
 * whether the count still leads to the right end. The rows are ordered with the player first and
 * the rivals after, in the record's order.
 */
#include "match/game/GamesCandidateReceiver.h"

#include "engine/Random.h"
#include "state/PlayerPrefsHelper.h"
#include "state/PublicProfile.h"
#include "ui/Screen.h"
#include "ui/TextProcessorHelper.h"

namespace tollivar {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kValuePunch = 0.35f;
constexpr float kPunchSeconds = 0.5f;

QString DrawHashtag(int ageTag, int regionTag) {
    // An online contestant shows either the age or the region at a time, not both.
    return Random::Range(0, 2) == 1 ? AgeHashtag(ageTag) : RegionHashtag(regionTag);
}

template <class Value>
std::array<Standing, 3> StandingsIn(const Candidate& player, Value Contestant::*value) {
    const auto& rivals = player.CompetitorArray;
    // The player comes first, so that each index here matches the row of the same number. With
    // fewer than two rivals at() throws.
    return Standings(std::array{player.*value, rivals.at(0).*value, rivals.at(1).*value});
}

}  // namespace

GamesCandidateReceiver::GamesCandidateReceiver(const Widget& canvas, const Candidate& record)
    : View(canvas), record_(record) {
    OnClick("Button_SwitchMode", &GamesCandidateReceiver::SwitchMode);
}

void GamesCandidateReceiver::Init() {
    Panel_CompetitorMenu.Set("isOnline", record_.isOnline);
    // A rival's card falls into the day's count, which must not give its end away.
    if (!counting_.IsPlaying() || countingTo_ != static_cast<const Contestant&>(record_)) {
        // Reached when no count is running, or when it leads to values that the player no longer
        // has. The comparison covers just the player's contestant part, so a change to a rival
        // does not cut the count short.
        counting_.Kill();
        Text_Days.SetNumber(record_.remainingNumberofDays);
        main_.Show(record_);
    }
    // The icons are no part of the count, so they are refreshed even while it runs.
    mainIcons_.Show(record_);
    Image_Main_IsRootingFor.SetShown(IsMeRootingFor());
    InitRows();
}

void GamesCandidateReceiver::InitRows() {
    const bool isOnline = record_.isOnline;
    rows_[0].Show(record_, isOnline ? OnlineName(PlayerPrefsHelper::LoadNickname().trimmed()) : "自己");
    for (std::size_t row = 1; row < rows_.size(); ++row) {
        const Competitor& rival = record_.CompetitorArray.at(row - 1);
        rows_[row].Show(rival, isOnline ? OnlineName(rival.nickname) : QString("AI總統%1號").arg(row));
    }

    const auto supporter = StandingsIn(record_, &Contestant::supporterOnGame);
    const auto funds = StandingsIn(record_, &Contestant::fundsOnGame);
    const auto voterate = StandingsIn(record_, &Contestant::voterateOnGame);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        rows_[row].ShowStandings(supporter[row], funds[row], voterate[row]);
    }
}

void GamesCandidateReceiver::AnimInit(std::int64_t mSupporter_AddValue, std::int64_t mFunds_AddValue,
                                      float mVoterate_AddValue, bool mIsEvent) {
    // The record already holds the new values, so the start is found by taking the change away:
    // 1200 supporters after a gain of 200 start at 1000, after a loss of 300 at 1500.
    Contestant before = countingTo_ = record_;
    before.supporterOnGame -= mSupporter_AddValue;
    before.fundsOnGame -= mFunds_AddValue;
    before.voterateOnGame -= mVoterate_AddValue;
    main_.Show(before);
    // The day has already been taken off the record: with 4 left, the display starts at 5 and
    // AppendDayCount brings it to 4. An event costs no day and shows 4 at once.
    Text_Days.SetNumber(record_.remainingNumberofDays + (mIsEvent ? 0 : 1));

    counting_.Kill();
    counting_ = Sequence();
    AppendCounts(before);
    if (!mIsEvent) AppendDayCount();
    counting_.Then([this] {
        // On the last day the number pulses without end. The check keeps a later count from
        // starting a second pulse on top of the first.
        if (record_.remainingNumberofDays != 1 || lastDayPulse_.IsPlaying()) return;
        lastDayPulse_ = Text_Days.PunchScale(0.25f, 0.85f).Loops(kForever);
    });
}

// The punches are no part of the sequence, so that one cut short leaves no panel swollen.
void GamesCandidateReceiver::AppendCounts(const Contestant& before) {
    const auto append = [this](const Widget& panel, const Tween& count) {
        // Each changed value takes 0.5 s to count and 0.5 s for its punch before the next begins,
        // so three changes take 3 s. Unchanged values are skipped and cost no time.
        counting_.Append(count.Then([panel] { panel.PunchScale(kValuePunch, kPunchSeconds); })).Wait(kPunchSeconds);
    };
    const auto countAmount = [&](const Widget& panel, std::int64_t from, std::int64_t to) {
        if (from != to) append(panel, TextProcessorHelper::NumberAnim(panel, from, to, kCountSeconds));
    };
    countAmount(main_.supporter, before.supporterOnGame, record_.supporterOnGame);
    countAmount(main_.funds, before.fundsOnGame, record_.fundsOnGame);
    // Comparing floats exactly works here, because taking away a change of 0 leaves the very same
    // number.
    if (before.voterateOnGame == record_.voterateOnGame) return;
    append(main_.voterate, TextProcessorHelper::PercentageAnim(main_.voterate, before.voterateOnGame,
                                                               record_.voterateOnGame, kCountSeconds));
}

void GamesCandidateReceiver::AppendDayCount() {
    constexpr float kDayPunch = 0.65f;
    const int days = record_.remainingNumberofDays;
    // The running value has fractions and is rounded to whole days: 4.6 still shows 5, 4.4 shows
    // 4.
    const auto show = [this](double running) { Text_Days.SetNumber(qRound(running)); };
    counting_.Append(Text_Days.Count(days + 1, days, 0.1f, show).Delay(0.55f).Eased(Ease::OutExpo))
        .Call([this] { Text_Days.PunchScale(kDayPunch, kPunchSeconds); })
        .Wait(kPunchSeconds);
}

void GamesCandidateReceiver::SwitchMode() {
    Play(SFXType::Tap);
    IsSimpleMode ? DetialMode() : SimpleMode();
}

void GamesCandidateReceiver::DetialMode() {
    SetMode(false);
}

void GamesCandidateReceiver::SimpleMode() {
    SetMode(true);
}

void GamesCandidateReceiver::SetMode(bool isSimple) {
    IsSimpleMode = isSimple;
    Panel_CompetitorMenu.Set("isSimpleMode", isSimple);
    const auto hashtag = [&](int ageTag, int regionTag) {
        // The choice of hashtag is drawn again for each contestant whenever the mode is set.
        // Offline matches and the simple mode get an empty one.
        return !isSimple && record_.isOnline ? DrawHashtag(ageTag, regionTag) : QString();
    };
    rows_[0].SetMode(isSimple, hashtag(PlayerPrefsHelper::LoadAgeTag(), PlayerPrefsHelper::LoadRegionTag()));
    for (std::size_t row = 1; row < rows_.size(); ++row) {
        const Competitor& rival = record_.CompetitorArray.at(row - 1);
        rows_[row].SetMode(isSimple, hashtag(rival.AgeTag, rival.AreaTag));
    }
}

}  // namespace tollivar
