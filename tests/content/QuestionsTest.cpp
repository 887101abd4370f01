/*
 * Combs through the built-in questions and holds them to rules on ids, field names, lengths,
 * script, repetition, answers and pictures. Most tests go through ForEach, which hands them loaded
 * questions one by one together with the place to name in a failure. The test of the field names
 * reads the JSON files directly, since a loaded Quiz no longer shows how its fields were spelt.
 * The limits on length and repetition are the constants at the top, so a change of rule starts
 * there.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <set>

#include "engine/Sprites.h"
#include "state/Limits.h"
#include "state/QuizLibrary.h"
#include "support/World.h"

namespace tollivar {
namespace {

constexpr int kMaxQuestionLength = 60;
constexpr int kMaxAnswerLength = 26;
constexpr int kMaxCommentLength = 30;
constexpr int kLongestSharedRun = 9;
constexpr int kMaxUsesOfAnswer = 3;
constexpr int kMaxUsesOfComment = 2;

// Big5 lacks most simplified characters. These it has, as rare characters in their own right.
constexpr QStringView kSimplifiedInBig5 =
    u"万与丰么儿党优价体机极确听网种离虫触赶适胜惊怀怜愿扑扰挂据构柜气洁洒异痒荐蜡腊厂广坏宁岭帘忏杰涂苹茧蚕篱";

// Judges Han characters only, so Latin letters, digits and punctuation pass. A character counts as
// simplified if it is in the list above or if Big5 cannot encode it.
bool IsSimplified(QChar character) {
    if (!character.isLetter() || character.script() != QChar::Script_Han) return false;
    if (kSimplifiedInBig5.contains(character)) return true;

    // Opened at the first call and kept for the whole run, as this is asked for each character of
    // each text. iconv_open takes the target encoding first.
    static const iconv_t kToBig5 = iconv_open("BIG5", "UTF-8");
    QByteArray utf8 = QString(character).toUtf8();
    // A character takes at most two bytes in Big5, so lack of room cannot be what makes the
    // conversion fail.
    std::array<char, 4> big5{};
    char* in = utf8.data();
    char* out = big5.data();
    std::size_t inLeft = utf8.size();
    std::size_t outLeft = big5.size();
    // iconv returns 0 for an exact conversion, a positive count for characters it had to replace,
    // and -1 as an unsigned number on failure. The last two both mean that Big5 lacks the
    // character.
    return iconv(kToBig5, &in, &inLeft, &out, &outLeft) != 0;
}

// As in "NormalQuiz/025.json id 31".
std::string Place(QuizKind kind, int id) {
    // Starting at section -2 keeps the last two parts of the path, the folder and the file.
    return QString("%1 id %2").arg(QuizLibrary::BuiltInPath(kind, id).section('/', -2)).arg(id).toStdString();
}

class Questions : public testing::Test, public World {
protected:
    // A failure inside the check names the question's file and id.
    static void ForEach(const std::function<void(const Quiz&, const std::string& place)>& check) {
        for (const QuizKind kind : kQuizKinds) {
            for (const Quiz& quiz : QuizLibrary::BuiltIn(kind)) {
                const std::string place = Place(kind, quiz.id);
                SCOPED_TRACE(place);
                check(quiz, place);
            }
        }
    }
};

TEST_F(Questions, EveryIdLoadsExactlyOnce) {
    for (const QuizKind kind : kQuizKinds) {
        const int total = QuizLibrary::BuiltInTotal(kind);
        const QuizLibrary::List all = QuizLibrary::BuiltIn(kind);
        for (int id = 0; id < total; ++id) {
            EXPECT_TRUE(QuizLibrary::Load(kind, id)) << Place(kind, id) << " is missing";
            // At most one and not exactly one, because a missing id is already reported by the
            // line above.
            EXPECT_LE(std::ranges::count(all, id, &Quiz::id), 1) << Place(kind, id) << " comes twice";
        }
        for (const Quiz& quiz : all) EXPECT_LT(quiz.id, total) << Place(kind, quiz.id) << " is never asked";
    }
    // Taken after everything has been loaded, so whatever was logged on the way appears in the
    // failure.
    EXPECT_EQ(Take(Journal::Kind::Log).join('\n'), "");
}

// The loader passes over names it does not know, so a misspelt "badfeedback" would drop its comment unseen.
TEST_F(Questions, EveryFieldHasAKnownNameAndAValue) {
    const QStringList questionFields{"id", "question", "answers"};
    const QStringList answerFields{"answer",       "supporter",   "voterate",     "funds",
                                   "goodfeedback", "badfeedback", "EasterEggURL", "EasterEggLinkCandidate"};
    const auto check = [](const QJsonObject& object, const QStringList& known, const std::string& place) {
        for (auto field = object.begin(); field != object.end(); ++field) {
            EXPECT_TRUE(known.contains(field.key())) << place << " has \"" << field.key().toStdString() << '"';
            // A field without a text has to be left out altogether, not written as an empty
            // string.
            EXPECT_NE(field.value(), QJsonValue(QString()))
                << place << " leaves \"" << field.key().toStdString() << "\" empty";
        }
    };
    for (const QuizKind kind : kQuizKinds) {
        // Steps from the first id of one file to the first id of the next, so each file is opened
        // once.
        for (int first = 0; first < QuizLibrary::BuiltInTotal(kind); first += QuizLibrary::kQuestionsPerFile) {
            QFile file(QuizLibrary::BuiltInPath(kind, first));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            for (const QJsonValue entry : QJsonDocument::fromJson(file.readAll()).array()) {
                // An entry without a numeric id shows up as -1, because 0 would point at a real
                // question.
                const std::string place = Place(kind, entry[u"id"].toInt(-1));
                check(entry.toObject(), questionFields, place);
                for (const QJsonValue answer : entry[u"answers"].toArray()) {
                    check(answer.toObject(), answerFields, place);
                }
            }
        }
    }
}

TEST_F(Questions, TextsFitTheirBoxesInTraditionalCharacters) {
    const auto check = [](const QString& text, int maxLength) {
        // Counts code points, not UTF-16 units, so a character outside the basic plane counts as
        // one.
        EXPECT_LE(text.toUcs4().size(), maxLength) << text.toStdString();
        for (const QChar character : text) {
            EXPECT_FALSE(IsSimplified(character)) << QString(character).toStdString() << " in " << text.toStdString();
        }
    };
    ForEach([&](const Quiz& quiz, const std::string&) {
        check(quiz.question, kMaxQuestionLength);
        for (const Answer& answer : quiz.answers) {
            EXPECT_FALSE(answer.answer.isEmpty());
            // An answer may lack one of its two comments but not both. The missing one is empty
            // and passes the checks below.
            EXPECT_FALSE(answer.goodfeedback.isEmpty() && answer.badfeedback.isEmpty()) << "an answer has no comment";
            check(answer.answer, kMaxAnswerLength);
            check(answer.goodfeedback, kMaxCommentLength);
            check(answer.badfeedback, kMaxCommentLength);
        }
    });
    // Tries both ways of detection: 选 is not in the list and has to fail the conversion, while 机
    // is found in the list.
    EXPECT_TRUE(IsSimplified(u'选') && IsSimplified(u'机'));
}

TEST_F(Questions, NothingRepeats) {
    QHash<QString, std::string> firstPlaceOfRun;
    QHash<QString, int> answerUses;
    QHash<QString, int> commentUses;
    ForEach([&](const Quiz& quiz, const std::string& place) {
        // Looks at each run of ten characters, one more than may be shared. A question of ten
        // characters has one such run, a question of nine has none.
        for (qsizetype start = 0; start + kLongestSharedRun < quiz.question.size(); ++start) {
            const QString run = quiz.question.sliced(start, kLongestSharedRun + 1);
            // Runs are remembered with their place, so a run that comes back within the same
            // question is no failure.
            if (!firstPlaceOfRun.contains(run)) firstPlaceOfRun[run] = place;
            EXPECT_EQ(firstPlaceOfRun[run], place) << "both have " << run.toStdString();
        }
        for (const Answer& answer : quiz.answers) {
            // Counted before it is compared, so the third use of an answer still passes and the
            // fourth fails.
            EXPECT_LE(++answerUses[answer.answer], kMaxUsesOfAnswer) << answer.answer.toStdString();
            for (const QString& comment : {answer.goodfeedback, answer.badfeedback}) {
                // A missing comment is an empty text, and counting those would soon exceed the
                // limit.
                if (comment.isEmpty()) continue;
                EXPECT_LE(++commentUses[comment], kMaxUsesOfComment) << comment.toStdString();
            }
        }
    });
}

TEST_F(Questions, MostOfferThreeAnswersAndNoTwoAnswersDoTheSame) {
    int total = 0;
    int withThree = 0;
    ForEach([&](const Quiz& quiz, const std::string&) {
        std::set<std::array<ValueType, 3>> effects;
        // Answers with the same three effects collapse into one entry, which leaves the set
        // smaller than the list of answers.
        for (const Answer& answer : quiz.answers) effects.insert({answer.supporter, answer.voterate, answer.funds});
        EXPECT_EQ(effects.size(), quiz.answers.size()) << "two answers have the same effects";
        ++total;
        withThree += quiz.answers.size() == 3;
    });
    EXPECT_GE(withThree, total * 0.75);
}

TEST_F(Questions, ThirdAnswersThatEarnBadgesExist) {
    const std::pair<QuizKind, std::vector<int>> needed[] = {
        {QuizKind::Normal, {59, 76, 106, 139, 152, 322, 394, 554, 650}},
        {QuizKind::Event, {95, 129}},
    };
    for (const auto& [kind, ids] : needed) {
        for (const int id : ids) {
            // A question that does not load counts as having no answers and fails like one that
            // lost its third.
            EXPECT_EQ(QuizLibrary::Load(kind, id).value_or(Quiz()).answers.size(), 3u) << Place(kind, id);
        }
    }
}

TEST_F(Questions, SevenAnswersHaveAPictureThatShipsWithTheGame) {
    const Sprites sprites;
    int pictures = 0;
    int tied = 0;
    ForEach([&](const Quiz& quiz, const std::string&) {
        for (const Answer& answer : quiz.answers) {
            if (!answer.HasPicture()) continue;
            EXPECT_FALSE(Sprites::NativeSize(answer.PictureLink()).isEmpty()) << answer.PictureLink().toStdString();
            int owners = 0;
            // Counts the candidates who get the picture. Exactly one means that it is tied to that
            // candidate.
            for (int candidate = 0; candidate < kCandidateCount; ++candidate) owners += answer.HasPictureFor(candidate);
            EXPECT_GT(owners, 0) << "no candidate gets the picture";
            ++pictures;
            tied += owners == 1;
        }
    });
    // An exact number, so a picture whose link gets lost shows up here although the loop would
    // just skip its answer.
    EXPECT_EQ(pictures, 7);
    EXPECT_GE(tied, 2);
}

}  // namespace
}  // namespace tollivar
