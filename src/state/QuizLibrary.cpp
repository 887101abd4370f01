/*
 * Finds questions by id and reads the built-in files only when they are needed. The static methods
 * work on the one instance, which has a shelf for each kind. Load and Total ask for a downloaded
 * list first, and FileWith fills the shelf's map of files.
 */
#include "state/QuizLibrary.h"

#include <algorithm>

#include "engine/GameData.h"
#include "engine/Journal.h"
#include "state/CandidateManager.h"
#include "state/QuizJson.h"

namespace tollivar {

QuizLibrary::QuizLibrary() : QuizLibrary(GameDataPath("content")) {}

std::optional<Quiz> QuizLibrary::Load(QuizKind kind, int id) {
    const std::optional<List>& downloaded = Downloaded(kind);
    if (!downloaded && (id < 0 || id >= BuiltInTotal(kind))) return std::nullopt;
    const List& list = downloaded ? *downloaded : instance->FileWith(kind, id);
    // The search is by id, not by position, since faulty questions are left out of a file's list.
    const auto quiz = std::ranges::find(list, id, &Quiz::id);
    if (quiz == list.end()) return std::nullopt;
    return *quiz;
}

int QuizLibrary::Total(QuizKind kind) {
    const std::optional<List>& downloaded = Downloaded(kind);
    return downloaded ? static_cast<int>(downloaded->size()) : BuiltInTotal(kind);
}

QuizLibrary::List QuizLibrary::BuiltIn(QuizKind kind) {
    List all;
    for (int id = 0; id < BuiltInTotal(kind); id += kQuestionsPerFile) {
        const List& file = instance->FileWith(kind, id);
        all.insert(all.end(), file.begin(), file.end());
    }
    return all;
}

int QuizLibrary::BuiltInTotal(QuizKind kind) {
    return OfKind(kind, CandidateManager::NormalQuizCount, CandidateManager::EventQuizCount);
}

QString QuizLibrary::BuiltInPath(QuizKind kind, int id) {
    // Id 37 gives 37 - 12 = 25, padded to "025".
    const QString firstId = QString::number(id - id % kQuestionsPerFile).rightJustified(3, '0');
    return instance->folder_ + (kind == QuizKind::Normal ? "/NormalQuiz/" : "/EventQuiz/") + firstId + ".json";
}

const QuizLibrary::List& QuizLibrary::FileWith(QuizKind kind, int id) {
    // A file is read once, even if that fails: its empty list stays in the map. Adding to a
    // std::map leaves references to its other lists valid.
    const auto [file, isNew] = ShelfOf(kind).files.try_emplace(id / kQuestionsPerFile);
    if (isNew) {
        ParsedQuizzes parsed = ReadQuizFile(BuiltInPath(kind, id));
        std::ranges::for_each(parsed.faults, Log);
        file->second = std::move(parsed.quizzes);
    }
    return file->second;
}

}  // namespace tollivar
