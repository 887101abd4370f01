/*
 * Loads and saves what is remembered about questions: answered or not, how often an answer was
 * given, likes, red dots and the group figures with their time. A call that takes the kind goes
 * through a private selector, which picks one of two twin keys with OfKind. A call named after a
 * kind goes straight to the same key, so both forms see the same values. The class has no state of
 * its own; the numbers in braces tell the entries of a key apart.
 */
#pragma once

#include "state/QuizKind.h"
#include "state/SaveKeys.h"

namespace tollivar {

// The half of PlayerPrefsHelper that is about questions. Every operation comes in a form that takes the kind, for
// code that serves both, and in a form named after each kind.
class QuizPrefs {
public:
    // Id 7 of one kind and id 7 of the other are separate entries, because the kind picks the key
    // and the id only the entry under it.
    static bool LoadAnswered(QuizKind kind, int id) { return Answered(kind).Load({id}); }
    // There is no value to pass: this class can mark a question as answered but not take the mark
    // back.
    static void SaveAnswered(QuizKind kind, int id) { Answered(kind).Save(true, {id}); }
    static bool LoadAnsweredForCandidate(QuizKind kind, int candidate, int question) {
        return AnsweredForCandidate(kind).Load({candidate, question});
    }
    // This does not set the general flag of SaveAnswered, nor the other way round, so a caller
    // that needs both must make both calls.
    static void SaveAnsweredForCandidate(QuizKind kind, int candidate, int question) {
        AnsweredForCandidate(kind).Save(true, {candidate, question});
    }
    // The candidate must not be forgotten: with only two numbers after the kind the call still
    // compiles, but it picks the overload that searches through the candidates.
    static int LoadAnalysis(QuizKind kind, int candidate, int question, int answer) {
        return Analysis(kind).Load({candidate, question, answer});
    }
    // Puts the given value in place of the count, where AddAnalysis goes on from what is stored.
    static void SaveAnalysis(QuizKind kind, int candidate, int question, int answer, int value) {
        Analysis(kind).Save(value, {candidate, question, answer});
    }
    // One entry belongs to one candidate, question and answer together, so choosing answer 0 of
    // question 7 does not change the count for answer 1, or for the same answer with another
    // candidate.
    static void AddAnalysis(QuizKind kind, int candidate, int question, int answer) {
        Analysis(kind).Add(1, {candidate, question, answer});
    }
    static bool LoadIsLike(QuizKind kind, int id) { return IsLike(kind).Load({id}); }
    static void SaveIsLike(QuizKind kind, int id, bool value) { IsLike(kind).Save(value, {id}); }
    // The flag alone does not make a question count in LoadTipsCount, which also asks whether it
    // has been answered.
    static bool LoadNeedTips(QuizKind kind, int id) { return NeedTips(kind).Load({id}); }
    static void SaveNeedTips(QuizKind kind, int id, bool value) { NeedTips(kind).Save(value, {id}); }
    // One flag for the whole question, unlike LoadGroupAnalysisAzure, which has a number for each
    // candidate, question and answer.
    static bool LoadGroupAnalysis(QuizKind kind, int id) { return GroupAnalysis(kind).Load({id}); }
    static void SaveGroupAnalysis(QuizKind kind, int id, bool value) { GroupAnalysis(kind).Save(value, {id}); }
    static int LoadGroupAnalysisAzure(QuizKind kind, int candidate, int question, int answer) {
        return GroupAnalysisAzure(kind).Load({candidate, question, answer});
    }
    // The group figures have no adding form here, so the caller passes the full number and not a
    // difference.
    static void SaveGroupAnalysisAzure(QuizKind kind, int candidate, int question, int answer, int value) {
        GroupAnalysisAzure(kind).Save(value, {candidate, question, answer});
    }
    // The time is kept by question alone, so the figures of all its candidates and answers share
    // one time.
    static QDateTime LoadGroupAnalysisPreDatetimeAzure(QuizKind kind, int question) {
        return GroupAnalysisPreDatetimeAzure(kind).Load({question});
    }
    // The value comes before the question here, while the other saving methods that take a value
    // have it last.
    static void SaveGroupAnalysisPreDatetimeAzure(QuizKind kind, const QDateTime& value, int question) {
        GroupAnalysisPreDatetimeAzure(kind).Save(value, {question});
    }
    // The first count above 0 in the order of the candidates, not their sum.
    static int LoadAnalysis(QuizKind kind, int question, int answer);
    // The red dots of the answered questions with an id below the total.
    static int LoadTipsCount(QuizKind kind, int total);
    // Clears the flags of the answered questions with an id below the total, the same ones that
    // LoadTipsCount looks at. After it, a count with the same total gives 0.
    static void CleanTipsCount(QuizKind kind, int total);

    // From here on the kind is in the name: Quiz stands for QuizKind::Normal and Event for
    // QuizKind::Event. This reads the same entry as LoadAnswered(QuizKind::Normal, id).
    static bool LoadQuizAnswered(int id) { return keys::QuizAnswered.Load({id}); }
    static void SaveQuizAnswered(int id) { keys::QuizAnswered.Save(true, {id}); }
    static bool LoadEventAnswered(int id) { return keys::EventAnswered.Load({id}); }
    static void SaveEventAnswered(int id) { keys::EventAnswered.Save(true, {id}); }
    static bool LoadQuizAnsweredForCandidate(int candidate, int question) {
        return keys::QuizAnsweredForCandidate.Load({candidate, question});
    }
    // The candidate comes first and the question second. Both are plain ints, so swapping them
    // compiles and marks another entry.
    static void SaveQuizAnsweredForCandidate(int candidate, int question) {
        keys::QuizAnsweredForCandidate.Save(true, {candidate, question});
    }
    static bool LoadEventAnsweredForCandidate(int candidate, int question) {
        return keys::EventAnsweredForCandidate.Load({candidate, question});
    }
    static void SaveEventAnsweredForCandidate(int candidate, int question) {
        keys::EventAnsweredForCandidate.Save(true, {candidate, question});
    }
    static int LoadQuizAnalysis(int candidate, int question, int answer) {
        return keys::QuizAnalysis.Load({candidate, question, answer});
    }
    static void SaveQuizAnalysis(int candidate, int question, int answer, int value) {
        keys::QuizAnalysis.Save(value, {candidate, question, answer});
    }
    // Counts in the same entry as AddAnalysis with QuizKind::Normal, so calling both for one
    // choice would count it twice.
    static void AddQuizAnalysis(int candidate, int question, int answer) {
        keys::QuizAnalysis.Add(1, {candidate, question, answer});
    }
    static int LoadEventAnalysis(int candidate, int question, int answer) {
        return keys::EventAnalysis.Load({candidate, question, answer});
    }
    static void SaveEventAnalysis(int candidate, int question, int answer, int value) {
        keys::EventAnalysis.Save(value, {candidate, question, answer});
    }
    static void AddEventAnalysis(int candidate, int question, int answer) {
        keys::EventAnalysis.Add(1, {candidate, question, answer});
    }
    static bool LoadIsLikeQuiz(int id) { return keys::IsLikeQuiz.Load({id}); }
    static void SaveIsLikeQuiz(int id, bool value) { keys::IsLikeQuiz.Save(value, {id}); }
    static bool LoadIsLikeEvent(int id) { return keys::IsLikeEvent.Load({id}); }
    static void SaveIsLikeEvent(int id, bool value) { keys::IsLikeEvent.Save(value, {id}); }
    static bool LoadNeedTipsQuiz(int id) { return keys::NeedTipsQuiz.Load({id}); }
    static void SaveNeedTipsQuiz(int id, bool value) { keys::NeedTipsQuiz.Save(value, {id}); }
    static bool LoadNeedTipsEvent(int id) { return keys::NeedTipsEvent.Load({id}); }
    static void SaveNeedTipsEvent(int id, bool value) { keys::NeedTipsEvent.Save(value, {id}); }
    // Despite the similar name, this is a flag for a question and not the number that
    // LoadGroupAnalysisAzureQuiz gives.
    static bool LoadGroupAnalysisQuiz(int id) { return keys::GroupAnalysisQuiz.Load({id}); }
    static void SaveGroupAnalysisQuiz(int id, bool value) { keys::GroupAnalysisQuiz.Save(value, {id}); }
    static bool LoadGroupAnalysisEvent(int id) { return keys::GroupAnalysisEvent.Load({id}); }
    static void SaveGroupAnalysisEvent(int id, bool value) { keys::GroupAnalysisEvent.Save(value, {id}); }
    static int LoadGroupAnalysisAzureQuiz(int candidate, int question, int answer) {
        return keys::GroupAnalysisAzureQuiz.Load({candidate, question, answer});
    }
    static void SaveGroupAnalysisAzureQuiz(int candidate, int question, int answer, int value) {
        keys::GroupAnalysisAzureQuiz.Save(value, {candidate, question, answer});
    }
    static int LoadGroupAnalysisAzureEvent(int candidate, int question, int answer) {
        return keys::GroupAnalysisAzureEvent.Load({candidate, question, answer});
    }
    static void SaveGroupAnalysisAzureEvent(int candidate, int question, int answer, int value) {
        keys::GroupAnalysisAzureEvent.Save(value, {candidate, question, answer});
    }
    static QDateTime LoadGroupAnalysisPreDatetimeAzureQuiz(int question) {
        return keys::GroupAnalysisPreDatetimeAzureQuiz.Load({question});
    }
    static void SaveGroupAnalysisPreDatetimeAzureQuiz(const QDateTime& value, int question) {
        keys::GroupAnalysisPreDatetimeAzureQuiz.Save(value, {question});
    }
    static QDateTime LoadGroupAnalysisPreDatetimeAzureEvent(int question) {
        return keys::GroupAnalysisPreDatetimeAzureEvent.Load({question});
    }
    static void SaveGroupAnalysisPreDatetimeAzureEvent(const QDateTime& value, int question) {
        keys::GroupAnalysisPreDatetimeAzureEvent.Save(value, {question});
    }
    // Two numbers mean a question and an answer, and the search goes through the candidates. The
    // overload with three numbers reads the entry of one candidate.
    static int LoadQuizAnalysis(int question, int answer) { return LoadAnalysis(QuizKind::Normal, question, answer); }
    static int LoadQuizTipsCount(int total) { return LoadTipsCount(QuizKind::Normal, total); }
    // The caller gives the total because this class does not know how many questions there are.
    // Flags at or above it are left alone.
    static void CleanQuizTipsCount(int total) { CleanTipsCount(QuizKind::Normal, total); }
    static int LoadEventAnalysis(int question, int answer) { return LoadAnalysis(QuizKind::Event, question, answer); }
    static int LoadEventTipsCount(int total) { return LoadTipsCount(QuizKind::Event, total); }
    static void CleanEventTipsCount(int total) { CleanTipsCount(QuizKind::Event, total); }

private:
    // The Normal key must come first in these selectors. The twins have the same type, so swapping
    // them would compile and make the two forms of a call disagree.
    static const FlagKey& Answered(QuizKind kind) { return OfKind(kind, keys::QuizAnswered, keys::EventAnswered); }
    static const FlagKey& AnsweredForCandidate(QuizKind kind) {
        return OfKind(kind, keys::QuizAnsweredForCandidate, keys::EventAnsweredForCandidate);
    }
    static const IntKey& Analysis(QuizKind kind) { return OfKind(kind, keys::QuizAnalysis, keys::EventAnalysis); }
    // OfKind takes one type for both twins, so a pair has to change its key type together, along
    // with the return type here.
    static const NonZeroFlagKey& IsLike(QuizKind kind) { return OfKind(kind, keys::IsLikeQuiz, keys::IsLikeEvent); }
    static const NonZeroFlagKey& NeedTips(QuizKind kind) {
        return OfKind(kind, keys::NeedTipsQuiz, keys::NeedTipsEvent);
    }
    static const NonZeroFlagKey& GroupAnalysis(QuizKind kind) {
        return OfKind(kind, keys::GroupAnalysisQuiz, keys::GroupAnalysisEvent);
    }
    static const IntKey& GroupAnalysisAzure(QuizKind kind) {
        return OfKind(kind, keys::GroupAnalysisAzureQuiz, keys::GroupAnalysisAzureEvent);
    }
    // Like the other selectors it returns a reference to the shared key, not a copy, and leaves
    // loading and saving to the caller.
    static const DateTimeKey& GroupAnalysisPreDatetimeAzure(QuizKind kind) {
        return OfKind(kind, keys::GroupAnalysisPreDatetimeAzureQuiz, keys::GroupAnalysisPreDatetimeAzureEvent);
    }
};

}  // namespace tollivar
