/*
 * Takes quizzes through JSON and back, feeds the parser faulty text, and loads questions through
 * the library, first from a file and then from a published list. The library's calls are static
 * but answer from the folder given to its constructor, so the object is made first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "state/QuizJson.h"
#include "state/QuizLibrary.h"
#include "support/Printers.h"
#include "support/World.h"

namespace tollivar {
namespace {

// One answer is given field by field and the other left at its defaults, so a round trip covers
// both.
Quiz Question(int id, const QString& text) {
    return {
        id, text, {{"好", ValueType::AddLarge, ValueType::None, ValueType::LessSmall, "讚", "噓", "3", "a.svg"}, {}}};
}

TEST(Quizzes, WhatIsWrittenReadsBack) {
    // Id 4 stands before id 2 because the order of the list has to survive as well.
    const std::vector quizzes{Question(4, "甲？"), Question(2, "乙？")};
    const ParsedQuizzes parsed = ParseQuizzes(WriteQuizzes(quizzes));
    EXPECT_EQ(parsed.faults.join('\n'), "");
    EXPECT_TRUE(parsed.quizzes == quizzes);
}

TEST(Quizzes, AFaultyQuestionIsNamedAndLeftOut) {
    const ParsedQuizzes parsed = ParseQuizzes(QByteArray(R"([
        {"id": 1, "question": "?", "answers": [{"answer": "a", "funds": "AddHuge"}, {"answer": "b"}]},
        {"id": 2, "question": "?", "answers": [{"answer": "a"}]},
        {"id": 3, "question": "?", "answers": [{"answer": "a"}, {"answer": "b"}, null]}])"));
    // The null after two good answers in question 3 is no fault, so that question stays.
    EXPECT_EQ(parsed.faults.join('|'), "id 1: unknown effect AddHuge|id 2: needs two or three answers");
    ASSERT_EQ(parsed.quizzes.size(), 1u);
    EXPECT_EQ(parsed.quizzes[0].id, 3);
    // Text that breaks off gives one fault for the whole instead of one for each question.
    EXPECT_EQ(ParseQuizzes(QByteArray("[{")).faults.size(), 1);
}

TEST(Quizzes, ADownloadedListAloneAnswersForItsKind) {
    const QTemporaryDir folder;
    const QuizLibrary library(folder.path());
    QDir(folder.path()).mkdir("EventQuiz");
    QFile file(folder.filePath("EventQuiz/025.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteQuizzes({Question(25, "內建"), Question(49, "內建")}));
    file.close();
    const auto text = [](int id) { return QuizLibrary::Load(QuizKind::Event, id).value_or(Quiz()).question; };

    // Question 49 is found in the file named for 25, so one file serves several ids.
    EXPECT_EQ(text(49), "內建");
    EXPECT_EQ(text(-1), "");
    QuizLibrary::Publish(QuizKind::Event, {{Question(25, "先"), Question(25, "後")}});
    EXPECT_EQ(text(25), "先");
    // The file still holds 49, but once a list is published the folder no longer answers for that
    // kind. Of two entries with id 25 the first wins, though both count in the total.
    EXPECT_EQ(text(49), "");
    EXPECT_EQ(QuizLibrary::Total(QuizKind::Event), 2);
    EXPECT_EQ(QuizLibrary::Total(QuizKind::Normal), 725);
}

TEST(Quizzes, APictureMayBelongToOneCandidate) {
    // Spaces round the number are ignored, and the whole number must match: 3 is not found in 13.
    const Answer tied{.EasterEggLinkCandidate = " 3 ", .EasterEggURL = "a.svg"};
    EXPECT_TRUE(tied.HasPictureFor(3));
    EXPECT_FALSE(tied.HasPictureFor(13));
    EXPECT_TRUE(Answer{.EasterEggURL = "a.svg"}.HasPictureFor(13));
    EXPECT_FALSE(Answer{.EasterEggURL = " \t"}.HasPictureFor(13));
}

}  // namespace
}  // namespace tollivar
