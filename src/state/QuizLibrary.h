#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "engine/Singleton.h"
#include "state/Quiz.h"

namespace tollivar {

// Finds questions. Once a list of a kind has been downloaded it alone answers; until then the built-in files do.
class QuizLibrary : public Singleton<QuizLibrary> {
public:
    using List = std::vector<Quiz>;

    static constexpr int kQuestionsPerFile = 25;

    // The folder holds NormalQuiz/ and EventQuiz/; by default it is the game's own content.
    QuizLibrary();
    explicit QuizLibrary(QString folder) : folder_(std::move(folder)) {}

    // A copy, so that it outlasts a download that arrives while it is on screen.
    static std::optional<Quiz> Load(QuizKind kind, int id);
    static int Total(QuizKind kind);

    static const std::optional<List>& Downloaded(QuizKind kind) { return instance->ShelfOf(kind).downloaded; }
    static void Publish(QuizKind kind, std::optional<List> list) {
        instance->ShelfOf(kind).downloaded = std::move(list);
    }

    // Every built-in question of the kind, in the order of the files.
    static List BuiltIn(QuizKind kind);
    static int BuiltInTotal(QuizKind kind);
    // The file that holds the id: it is named after its first one, as in NormalQuiz/025.json.
    static QString BuiltInPath(QuizKind kind, int id);

private:
    struct Shelf {
        std::optional<List> downloaded;
        std::map<int, List> files;  // read when first needed
    };

    Shelf& ShelfOf(QuizKind kind) { return OfKind(kind, normal_, event_); }
    const List& FileWith(QuizKind kind, int id);

    QString folder_;
    Shelf normal_;
    Shelf event_;
};

}  // namespace tollivar
