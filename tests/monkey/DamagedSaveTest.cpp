/*
 * Plays random inputs on a save, damages it and plays on, then checks what had to survive.
 * PlayRounds drives each test: it fills a new folder, remembers the save in `good`, calls the
 * test's damage and, after the second monkey, its check. Spoil takes a value out of `good` as it
 * overwrites it, so what is left there is what the checks may hold the game to. The tests damage
 * single values, records and whole files in turn.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <climits>
#include <ranges>

#include "engine/Step.h"
#include "monkey/Monkey.h"
#include "monkey/SaveFile.h"
#include "state/CandidateJson.h"
#include "state/Limits.h"
#include "support/Mutator.h"
#include "support/Printers.h"

namespace tollivar {
namespace {

constexpr int kShortRun = 4;
constexpr int kInputsBefore = 15;
constexpr int kInputsAfter = 80;

// Gives an empty array for a file that is missing or cannot be opened.
QByteArray BytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Also the keys that a short play never writes.
QStringList EveryKeyPattern() {
    QStringList patterns;
    const QString catalogue = BytesOf(TOLLIVAR_SAVE_KEYS);
    // Takes the text between the quotes after `Key` and a name, so `Key Name{"LEVEL"` gives LEVEL.
    // The `re` delimiter is needed because the pattern itself holds `)"`.
    for (const auto& match : QRegularExpression(R"re(Key \w+\{"(.+?)")re").globalMatch(catalogue)) {
        patterns << match.captured(1);
    }
    return patterns;
}

class DamagedSave : public testing::Test {
protected:
    // Each round has a save that has been played on, which `damage` spoils before the monkey plays on.
    void PlayRounds(const std::function<void(Mutator&)>& damage, const std::function<void()>& check) {
        Application::Introduce();
        std::uint64_t round = 0;
        const auto play = [&](Mutator& mutator) {
            // Runs 1, 2, 4, 5, 7, 8 and so on, leaving out the multiples of three. It has to be
            // worked out before `round++` below.
            const Setting setting(round + round / 2 + 1);  // never a fresh save
            random_ = RandomStream(round++);
            folder_ = QTemporaryDir();
            {
                // The braces destroy this monkey before its save is read and damaged.
                Monkey monkey(setting, Folder());
                setting.FillSave();
                monkey.Play(kInputsBefore);
            }
            good = SaveFile(Folder()).Read();
            damage(mutator);
            // This monkey is a temporary, gone before `check` opens the folder.
            EXPECT_NO_THROW(Monkey(setting, Folder()).Play(kInputsAfter));
            check();
        };
        ForEachRound(play, kShortRun);
    }

    // Takes the key out of `good`.
    void Spoil(const QString& key, const Database::Parameter& value) {
        SaveFile(Folder()).Write(key, value);
        good.erase(key);
    }

    // No play takes away a mark or a level.
    void ExpectGoodProgressKept() {
        const QRegularExpression mark("^(BADGEUNLOCKED|AMAZINGCARDUNLOCKED|(QUIZ|EVENT)ANSWERED)");
        SaveFile::Contents now = SaveFile(Folder()).Read();
        for (const auto& [key, value] : good) {
            if (key.contains(mark)) {
                // `now[key]` makes a default value for a lost key, so the comparison runs even
                // then.
                EXPECT_EQ(TextOf(now[key]), TextOf(value)) << key.toStdString();
            }
        }
        for (int id = 0; id < kCandidateCount; ++id) {
            const auto before = good.find(RecordKeyOf(id));
            if (before == good.end()) continue;
            // `value()` throws if an undamaged record no longer parses, which fails the test as
            // well.
            EXPECT_GE(ParseCandidate(id, TextOf(now[before->first])).value().level,
                      ParseCandidate(id, TextOf(before->second)).value().level);
        }
    }

    static QString RecordKeyOf(int id) { return QString("CANDIDATE_%1").arg(id); }
    QString Folder() const { return folder_.path(); }
    // Callers use the result as an index, so they count on `count` itself not being drawn.
    int Below(std::size_t count) { return random_.Range(0, static_cast<int>(count)); }

    SaveFile::Contents good;

private:
    QTemporaryDir folder_;
    RandomStream random_{0};
};

TEST_F(DamagedSave, OddValuesCostNothingButThemselves) {
    const std::array<Database::Parameter, 14> odd{
        -1,
        1,
        2,
        15,
        36,
        100'000,
        INT_MAX,
        INT_MIN,
        LLONG_MAX,
        "",
        "<b>%1",
        "{}",
        "9999##12##31 23*59*59",
        "0001##01##01 00*00*00",
    };
    const QStringList patterns = EveryKeyPattern();
    // An unread catalogue would give no patterns, and the test would then pass without spoiling
    // anything.
    ASSERT_GT(patterns.size(), 100);
    const auto damage = [&](Mutator&) {
        for (QString key : patterns) {
            // About a quarter of the keys are spoilt, which leaves others in `good` to be checked.
            if (Below(4) != 0) continue;
            // Fills the parts in angle brackets with a candidate's number. `key` is a copy, so the
            // pattern stays whole for the next round.
            key.replace(QRegularExpression("<.+?>"), QString::number(Below(kCandidateCount)));
            Spoil(key, odd.at(Below(odd.size())));
        }
    };
    PlayRounds(damage, [&] { ExpectGoodProgressKept(); });
}

TEST_F(DamagedSave, AMutatedRecordIsPlayedOnOrKeptAside) {
    constexpr int kMutations = 12;
    std::map<int, QString> unreadable;
    const auto damage = [&](Mutator& mutator) {
        // Starts afresh, as the records of the last round lay in another folder.
        unreadable.clear();
        const QString selected = "CANDIDATE_" + TextOf(good["SELECTEDCANDIDATEID"]);
        for (int id = 0; id < kCandidateCount; ++id) {
            const QString key = RecordKeyOf(id);
            // The selected record is hit in each round that has it, the others about half the
            // time.
            if (!good.contains(key) || (key != selected && Below(2) == 0)) continue;
            // Most damage makes a record unreadable, which tries little; the one in play takes all that does not.
            QByteArray record = TextOf(good[key]).toUtf8();
            for (int left = key == selected ? kMutations : 1; left > 0; --left) {
                const QByteArray mutation = mutator.Mutate(record);
                // The record in play takes a mutation only if the result still parses, so up to
                // twelve pile up. Another record takes its one mutation whatever comes of it.
                if (key != selected || ParseCandidate(id, mutation)) record = mutation;
            }
            Spoil(key, QString::fromUtf8(record));
            // Keeps the text just as it was written, after `fromUtf8` has replaced bytes that are
            // not UTF-8. An empty record leaves nothing to keep.
            if (!record.isEmpty() && !ParseCandidate(id, record)) unreadable[id] = QString::fromUtf8(record);
        }
        const QString opponents = "ONLINEOPPONENTINFODATA";
        if (good.contains(opponents)) Spoil(opponents, QString(mutator.Mutate(TextOf(good[opponents]).toUtf8())));
    };
    PlayRounds(damage, [&] {
        ExpectGoodProgressKept();
        SaveFile::Contents now = SaveFile(Folder()).Read();
        for (const auto& [id, text] : unreadable) {
            const QString key = RecordKeyOf(id);
            EXPECT_TRUE(TextOf(now[key]) == text || TextOf(now[key + "_UNREADABLE"]) == text) << text.toStdString();
        }
    });
}

TEST_F(DamagedSave, ADamagedFileIsSetAsideWholeOrGoesOnSaving) {
    QByteArray damaged;
    const auto spoilFile = [&](const QString& name, Mutator& mutator) {
        QByteArray bytes = BytesOf(Folder() + name);
        if (Below(4) == 0) bytes = mutator.Bytes(bytes);
        // Bytes changed in place, which a database is less likely to notice than a shift.
        for (int left = 1 + Below(12); left > 0 && !bytes.isEmpty(); --left) {
            // The loop's check for emptiness keeps this from drawing an index into no bytes.
            const int at = Below(bytes.size());
            bytes[at] = static_cast<char>(Below(UCHAR_MAX + 1));
        }
        // WriteOnly empties the file first, so a shorter result leaves no old tail behind.
        QFile file(Folder() + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return bytes;
    };
    const auto damage = [&](Mutator& mutator) {
        spoilFile("/local.db", mutator);
        damaged = spoilFile("/save.db", mutator);
    };
    PlayRounds(damage, [&] {
        const QString aside = Folder() + "/save.db.damaged-1";
        // Not all damage gets the file set aside. Where it does, the copy must match the damaged
        // bytes exactly.
        if (QFile::exists(aside)) {
            EXPECT_TRUE(BytesOf(aside) == damaged);
        }
        {
            PreferenceStore store(Folder());
            // Declared after the store and so ended before it closes, which commits all these
            // writes together.
            const Step step;
            for (const auto& [key, value] : good) store.SetString(key.toStdString(), "anew");
        }
        const PreferenceStore store(Folder());
        if (store.HowItOpened() == PreferenceStore::Opening::SetAside) return;  // some damage shows only after writes
        EXPECT_TRUE(std::ranges::all_of(
            good | std::views::keys, [&](const QString& key) { return store.GetString(key.toStdString()) == "anew"; }));
    });
}

}  // namespace
}  // namespace tollivar
