#pragma once

#include <memory>
#include <optional>

#include "app/Options.h"
#include "desktop/overlays/GameOverlays.h"
#include "engine/Clock.h"
#include "engine/Game.h"
#include "engine/Random.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "state/CheerManager.h"
#include "state/QuizLibrary.h"
#include "state/SFXManager.h"

namespace tollivar {

class Services;
struct Settings;

// Another copy of the game has the data folder.
class SaveInUse : public StartError {
public:
    // What the player is told.
    static constexpr const char* kNotice = "遊戲已經開著了，請先關掉另一個視窗。";

    explicit SaveInUse(const QString& folder);
};

// One run of the game: it owns the clock, the seed, the save, the long-lived services and the window.
class Application {
public:
    // Gives the process the game's name and version. Call it before options are parsed.
    static void Introduce();

    // Throws a std::runtime_error with one line when the game cannot start.
    explicit Application(const Options& options);
    ~Application();

    // Opens the first scene: this one, or "Disclaimer" when the save lacks what it needs.
    void Open(const QString& scene);

    Game& TheGame() { return game_; }

private:
    Application(const Options& options, const Settings& settings);

    void StartServices(const Options& options, const Settings& settings);
    void WatchSave();

    Clock clock_;
    Random random_;
    PreferenceStore store_;
    Device device_;
    std::optional<Audio> audio_;
    SFXManager sfx_;
    CheerManager cheer_;
    QuizLibrary quizzes_;
    Game game_;
    GameOverlays overlays_;
    std::unique_ptr<Services> services_;
    Lifetime life_;
};

}  // namespace tollivar
