#pragma once

#include <QString>
#include <vector>

#include "state/Candidate.h"

namespace tollivar {

// How often a candidate gave one answer to one question.
struct QuizDataModel {
    int CId = 0;
    int QId = 0;
    int AId = 0;
    int Count = 0;
};

// Which questions a candidate has answered.
struct AnsweredForCandidateModel {
    int CId = 0;
    std::vector<bool> QAns;
};

// The cloud-save document. CloudDataModel.cpp ties each member to its keys in the save.
struct CloudDataModel {
    using Flags = std::vector<bool>;

    int ChallengeCurrentID = 0;
    bool IsSFX = false;
    bool IsMusic = false;
    bool IsVibrations = false;
    Flags IsLikeQuiz;
    Flags IsLikeEvent;
    Flags NeedTipsAmazingCard;
    Flags AmazingCardUnlocked;
    int AmazingCardCount = 0;
    std::vector<tollivar::Candidate> Candidate;
    int SelectedCandidateID = 0;
    int Ticket = 0;
    QString Nickname;
    int AgeTag = 0;
    int RegionTag = 0;
    bool Rate = false;
    int Playtimes = 0;
    bool FinishTutorial = false;
    QString FiveDayRewardLastDatetime = "0001##01##01 00*00*00";  // the one member that a document may lack
    int FiveDayRewardContinuousDays = 0;
    Flags FiveDayRewardIsUnlockHiddenCharacter;
    bool IsReadLetter = false;
    std::vector<QuizDataModel> QuizAnalysis;
    std::vector<QuizDataModel> EventAnalysis;
    Flags QuizAnswered;
    Flags EventAnswered;
    std::vector<AnsweredForCandidateModel> QuizAnsweredForCandidate;
    std::vector<AnsweredForCandidateModel> EventAnsweredForCandidate;
    Flags NeedTipsQuiz;
    Flags NeedTipsEvent;
    Flags GroupAnalysisQuiz;
    Flags GroupAnalysisEvent;
    Flags NeedTipsBadge;
    Flags BadgeUnlocked;
    Flags BadgeTipsUnlocked;
    int PlayForLoveCount = 0;
    int TakePhotosAndShareCount = 0;
    int StreakCount = 0;
    int LossCount = 0;
    int WatchRewardedADsCount = 0;
    int BadgeShareCount = 0;
    QString Udid;
};

// The save as a document's JSON text.
QString PrepareCloudData();

// Restores a document in one step: lists of flags and answer counts are merged into the save, the rest replaces it.
// False, with the save untouched, unless the whole document is sound.
bool RevertCloudData(const QString& mStr);

}  // namespace tollivar
