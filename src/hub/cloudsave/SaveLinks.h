#pragma once

#include "hub/cloudsave/CloudDataModel.h"
#include "state/QuizKind.h"
#include "state/SaveKey.h"

// The ways in which a member of the cloud-save document is tied to the save. Each link can Load the member, tell
// whether a document's value IsSound, and Save it.
namespace tollivar::links {

// One key, replaced.
template <class Key>
struct Value {
    const Key& key;

    auto Load() const { return key.Load(); }
    void Save(const auto& value) const { key.Save(value); }
    bool IsSound(const auto& value) const {
        if constexpr (std::is_same_v<Key, IndexKey>) return value >= key.fallback && value <= key.highest;
        if constexpr (std::is_same_v<Key, IntKey>) return value >= 0;
        return true;
    }
};

// A date and time, as the text that the save holds.
struct Moment {
    const DateTimeKey& key;

    QString Load() const { return DateTimeKey::Format(key.Load()); }
    void Save(const QString& text) const { key.Save(DateTimeKey::Parse(text)); }
    static bool IsSound(const QString& text) { return DateTimeKey::Parse(text).isValid(); }
};

enum class Restore { Merge, Replace };

// A flag for each id. Merging only ever moves a flag away from its default: liked, unlocked, answered, seen.
template <class Key>
struct Flags {
    const Key& key;
    int count;
    Restore how = Restore::Merge;

    std::vector<bool> Load() const {
        std::vector<bool> flags(count);
        for (int id = 0; id < count; ++id) flags[id] = key.Load({id});
        return flags;
    }
    void Save(const std::vector<bool>& flags) const {
        for (int id = 0; id < std::ssize(flags); ++id) {
            if (how == Restore::Replace || flags[id] != key.fallback) key.Save(flags[id], {id});
        }
    }
    // A merged list may have any length: the other device may have had more questions or fewer. A replaced one
    // must have a flag for each id.
    bool IsSound(const std::vector<bool>& flags) const { return how == Restore::Merge || std::ssize(flags) == count; }
};

template <class Key>
Value(const Key&) -> Value<Key>;
template <class Key>
Flags(const Key&, int, Restore = {}) -> Flags<Key>;

struct Candidates {
    static std::vector<Candidate> Load();
    static void Save(const std::vector<Candidate>& candidates);
    static bool IsSound(const std::vector<Candidate>& candidates);
};

struct AnswerCounts {
    QuizKind kind;

    std::vector<QuizDataModel> Load() const;
    void Save(const std::vector<QuizDataModel>& counts) const;
    static bool IsSound(const std::vector<QuizDataModel>& counts);
};

struct AnsweredForCandidates {
    QuizKind kind;

    std::vector<AnsweredForCandidateModel> Load() const;
    void Save(const std::vector<AnsweredForCandidateModel>& lists) const;
    static bool IsSound(const std::vector<AnsweredForCandidateModel>& lists);
};

}  // namespace tollivar::links
