/*
 * Turns the player's save into one JSON document and back. VisitMembers is the table behind both
 * directions: it pairs each member of the document with its JSON name and with a link that can
 * load, check and save the stored value. PrepareCloudData loads through the links and writes the
 * text. RevertCloudData reads and checks the whole text first and saves only when all of it holds,
 * so an entry added to the table takes part in both.
 */
#include "hub/cloudsave/CloudDataModel.h"

#include "engine/Journal.h"
#include "engine/Step.h"
#include "hub/cloudsave/SaveLinks.h"
#include "match/rules/AmazingCardManager.h"
#include "state/BadgeAward.h"
#include "state/CandidateJson.h"
#include "state/PlayerPrefsHelper.h"
#include "state/QuizLibrary.h"

namespace tollivar {

template <>
struct json::Members<QuizDataModel> {
    static void Visit(auto& entry, auto member) {
        member("CId", entry.CId);
        member("QId", entry.QId);
        member("AId", entry.AId);
        member("Count", entry.Count);
    }
};

template <>
struct json::Members<AnsweredForCandidateModel> {
    static void Visit(auto& list, auto member) {
        member("CId", list.CId);
        member("QAns", list.QAns);
    }
};

namespace {

constexpr int kCardCount = AmazingCardManager::AmazingCardCount;
constexpr int kHiddenCount = PlayerPrefsHelper::FiveDayRewardHiddenCharacterCount;

// Every member in the document's order: its name, its value and its link to the save.
void VisitMembers(auto& document, auto visit) {
    using namespace links;
    // The lengths of the per-question lists come from the quiz library at each call, not from the
    // document.
    const int quizzes = QuizLibrary::Total(QuizKind::Normal);
    const int events = QuizLibrary::Total(QuizKind::Event);

    // The strings are the keys of the uploaded text. Renaming one, or adding a member, makes
    // ReadWhole refuse documents that lack the new name, unless its link is a Moment.
    visit("ChallengeCurrentID", document.ChallengeCurrentID, Value{keys::ChallengeCurrentID});
    visit("IsSFX", document.IsSFX, Value{keys::IsSFX});
    // Both members load from the same key, so a document written here has them equal. On restore
    // this one is saved second, to that same key.
    visit("IsMusic", document.IsMusic, Value{keys::IsSFX});  // the game has one switch for both
    visit("IsVibrations", document.IsVibrations, Value{keys::IsVibrations});
    visit("IsLikeQuiz", document.IsLikeQuiz, Flags{keys::IsLikeQuiz, quizzes});
    visit("IsLikeEvent", document.IsLikeEvent, Flags{keys::IsLikeEvent, events});
    visit("NeedTipsAmazingCard", document.NeedTipsAmazingCard, Flags{keys::NeedTipsAmazingCard, kCardCount});
    visit("AmazingCardUnlocked", document.AmazingCardUnlocked, Flags{keys::AmazingCardUnlocked, kCardCount});
    visit("AmazingCardCount", document.AmazingCardCount, Value{keys::AmazingCardCount});
    visit("Candidate", document.Candidate, Candidates{});
    visit("SelectedCandidateID", document.SelectedCandidateID, Value{keys::SelectedCandidateID});
    visit("Ticket", document.Ticket, Value{keys::Ticket});
    visit("Nickname", document.Nickname, Value{keys::Nickname});
    visit("AgeTag", document.AgeTag, Value{keys::AgeTag});
    visit("RegionTag", document.RegionTag, Value{keys::RegionTag});
    visit("Rate", document.Rate, Value{keys::Rate});
    visit("Playtimes", document.Playtimes, Value{keys::PlayTimes});
    visit("FinishTutorial", document.FinishTutorial, Value{keys::FinishTutorial});
    visit("FiveDayRewardLastDatetime", document.FiveDayRewardLastDatetime, Moment{keys::FiveDayRewardLastDatetime});
    visit("FiveDayRewardContinuousDays", document.FiveDayRewardContinuousDays,
          Value{keys::FiveDayRewardContinuousDays});
    // The only list here that names Restore::Replace; the other flag lists leave the way they are
    // restored to the default.
    visit("FiveDayRewardIsUnlockHiddenCharacter", document.FiveDayRewardIsUnlockHiddenCharacter,
          Flags{keys::FiveDayRewardIsUnlockHiddenCharacter, kHiddenCount, Restore::Replace});
    visit("IsReadLetter", document.IsReadLetter, Value{keys::IsReadLetter});
    visit("QuizAnalysis", document.QuizAnalysis, AnswerCounts{QuizKind::Normal});
    visit("EventAnalysis", document.EventAnalysis, AnswerCounts{QuizKind::Event});
    visit("QuizAnswered", document.QuizAnswered, Flags{keys::QuizAnswered, quizzes});
    visit("EventAnswered", document.EventAnswered, Flags{keys::EventAnswered, events});
    visit("QuizAnsweredForCandidate", document.QuizAnsweredForCandidate, AnsweredForCandidates{QuizKind::Normal});
    visit("EventAnsweredForCandidate", document.EventAnsweredForCandidate, AnsweredForCandidates{QuizKind::Event});
    visit("NeedTipsQuiz", document.NeedTipsQuiz, Flags{keys::NeedTipsQuiz, quizzes});
    visit("NeedTipsEvent", document.NeedTipsEvent, Flags{keys::NeedTipsEvent, events});
    visit("GroupAnalysisQuiz", document.GroupAnalysisQuiz, Flags{keys::GroupAnalysisQuiz, quizzes});
    visit("GroupAnalysisEvent", document.GroupAnalysisEvent, Flags{keys::GroupAnalysisEvent, events});
    visit("NeedTipsBadge", document.NeedTipsBadge, Flags{keys::NeedTipsBadge, kBadgeCount});
    visit("BadgeUnlocked", document.BadgeUnlocked, Flags{keys::BadgeUnlocked, kBadgeCount});
    visit("BadgeTipsUnlocked", document.BadgeTipsUnlocked, Flags{keys::BadgeTipsUnlocked, kBadgeCount});
    visit("PlayForLoveCount", document.PlayForLoveCount, Value{keys::PlayForLoveCount});
    visit("TakePhotosAndShareCount", document.TakePhotosAndShareCount, Value{keys::TakePhotosAndShareCount});
    visit("StreakCount", document.StreakCount, Value{keys::StreakCount});
    visit("LossCount", document.LossCount, Value{keys::LossCount});
    visit("WatchRewardedADsCount", document.WatchRewardedADsCount, Value{keys::WatchRewardedADsCount});
    visit("BadgeShareCount", document.BadgeShareCount, Value{keys::BadgeShareCount});
    visit("Udid", document.Udid, Value{keys::UDID});
}

std::optional<CloudDataModel> ReadWhole(const QString& text) {
    // Text that holds no JSON object becomes an empty one, and then the first member in the table
    // is found missing and the document is refused.
    const QJsonObject object = json::ParseText(text).toObject();
    CloudDataModel document;
    bool isSound = true;
    VisitMembers(document, [&]<class Link>(const char* name, auto& member, const Link& link) {
        const QJsonValue found = object.value(QLatin1String(name));
        // A time may be absent or null. It then keeps the value it was constructed with, and the
        // document still counts as sound.
        if (std::is_same_v<Link, links::Moment> && (found.isUndefined() || found.isNull())) return;
        // After the first failure the remaining members are skipped, so the log names just the one
        // that broke the document. The link's own check runs only on a value that could be read.
        if (!isSound || (json::Read(found, member) && link.IsSound(member))) return;
        Log(QString("The cloud save's %1 is missing or not valid; nothing is restored").arg(name));
        isSound = false;
    });
    return isSound ? std::optional(std::move(document)) : std::nullopt;
}

}  // namespace

template <>
struct json::Members<CloudDataModel> {
    static void Visit(auto& document, auto member) {
        // Writing needs just names and values, so the links are ignored. The text therefore
        // follows the same table as the reading.
        VisitMembers(document, [&](const char* name, auto& value, const auto&) { member(name, value); });
    }
};

QString PrepareCloudData() {
    CloudDataModel document;
    // Each link fills its member from the stored save, so no member has to be copied by hand.
    VisitMembers(document, [](const char*, auto& member, const auto& link) { member = link.Load(); });
    return json::Write(document);
}

bool RevertCloudData(const QString& mStr) {
    const std::optional<CloudDataModel> document = ReadWhole(mStr);
    // Nothing has been saved up to here. Saving while reading would leave a mix of old and new
    // progress if, say, the tenth member turned out to be broken.
    if (!document) return false;
    // Lives until the function returns, so all the saves below happen within its lifetime; it has
    // to stay ahead of them.
    const Step step;
    VisitMembers(*document, [](const char*, const auto& member, const auto& link) { link.Save(member); });
    return true;
}

}  // namespace tollivar
