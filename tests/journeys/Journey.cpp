/*
 * Runs the game for a test and does the looking and waiting that its taps need. Each start builds
 * a Driver from the options, which a test may change in between. Waits look again in small steps
 * of game time and throw when it runs out, which ends the test. Journal entries are gathered by
 * kind in untaken_ before a driver is replaced, so they outlast the game that wrote them until a
 * test takes them.
 */
#include "journeys/Journey.h"

#include <QQuickItem>

namespace tollivar {
namespace {

// The gallery's second size: a tall phone with a cut-out.
constexpr QSize kTallWindow{432, 1008};
// The order is left, top, right, bottom.
constexpr QMarginsF kCutOut{0, 113, 0, 48};

bool IsTall() {
    return qEnvironmentVariableIsSet("TOLLIVAR_TALL");
}

void FindOverflows(const QQuickItem& item, QStringList& texts) {
    constexpr double kSlack = 4;
    // A hidden or fully transparent item hides its children too, so the whole branch is skipped.
    if (!item.isVisible() || item.opacity() == 0) return;
    // The class is checked by name. With the slack, a text 104 wide still passes in a box of 100,
    // and one of 105 does not.
    if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty() &&
        (item.property("contentWidth").toDouble() > item.width() + kSlack ||
         item.property("contentHeight").toDouble() > item.height() + kSlack)) {
        texts << item.property("text").toString();
    }
    for (const QQuickItem* child : item.childItems()) FindOverflows(*child, texts);
}

}  // namespace

Journey::Journey() {
    Application::Introduce();
    options.dataDir = folder.path();
    if (IsTall()) options.size = kTallWindow;
    Restart("2026-06-01T12:00:00");
}

void Journey::TearDown() {
    if (!driver) return;
    // Scenes are closed before the last reading, so that a warning they give on closing still
    // fails the test.
    driver->TheGame().CloseAll();
    ReadJournal();
}

void Journey::Restart(const QString& now) {
    if (driver) {
        ReadJournal();
        // Without a given time, the new game goes on from the old one's clock, which must be read
        // while that game still exists.
        options.now = Clock::Now();
    }
    if (!now.isEmpty()) options.now = QDateTime::fromString(now, Qt::ISODate);
    // The old game must be gone before another opens the same folder.
    driver.reset();
    driver = std::make_unique<Driver>(options);
    // The insets are not part of the options, so each new game needs them again.
    if (IsTall()) driver->TheGame().SetInsets(kCutOut);
}

void Journey::GoOffline() {
    options.offline = true;
    Restart();
}

void Journey::BePlaying(int candidate, int level) {
    PlayerPrefsHelper::SaveSelectedCandidateID(candidate);
    PlayerPrefsHelper::SaveFinishTutorial(true);
    Candidate record = CandidateManager::GetCandidate(candidate);
    record.isLock = false;
    PlayerPrefsHelper::SaveCandidate(candidate, CandidateManager::CandidateUpgrade(record, level));
}

void Journey::QuietenMenu() {
    constexpr int kFirstVisitBadge = 13;
    PlayerPrefsHelper::SaveBadgeUnlocked(kFirstVisitBadge);
    PlayerPrefsHelper::SaveFiveDayRewardLastDatetime(Clock::Now());
}

void Journey::Open(const QString& scene) {
    driver->Open(scene);
}

void Journey::WaitUntil(const std::function<bool()>& isDone, const QString& what, double seconds) {
    constexpr double kLookEvery = 0.05;
    for (const double end = Clock::Seconds() + seconds; !isDone(); driver->Wait(kLookEvery)) {
        // The condition is looked at first, so one that already holds succeeds even in a paused
        // game. Otherwise a pause ends the wait at once.
        if (Clock::Seconds() > end || driver->TheGame().IsPaused()) {
            throw DriveError(QString("waited in vain for %1, in scene %2").arg(what, SceneName()));
        }
    }
}

void Journey::WaitFor(const QString& path) {
    WaitUntil([&] { return IsShown(path); }, path);
}

void Journey::WaitForScene(const QString& scene) {
    WaitUntil([&] { return SceneName() == scene; }, "the scene " + scene);
}

void Journey::Tap(const QString& path) {
    // Something still moving may slip from under the finger between press and release.
    std::optional<QPointF> lastCentre;
    const auto isReady = [&] {
        constexpr double kStill = 4;
        const auto sight = driver->See(path);
        // The first look has no earlier centre to compare, so a tap takes at least two. A move
        // from (100, 200) to (102, 201) counts as 3 and passes. An item that vanishes starts the
        // comparison afresh.
        const auto before = std::exchange(lastCentre, sight ? std::optional(sight->rect.center()) : std::nullopt);
        return before && lastCentre && (*lastCentre - *before).manhattanLength() < kStill && CanTap(path);
    };
    WaitUntil(isReady, "a tappable " + path);
    driver->Tap(path);
}

void Journey::WatchAd(const QString& button) {
    // Read before the tap, so that only this ad can raise it.
    const int watched = PlayerPrefsHelper::LoadWatchRewardedADsCount();
    Tap(button);
    WaitFor("Panel_Ad");
    WaitUntil([&] { return PlayerPrefsHelper::LoadWatchRewardedADsCount() > watched; }, "the ad's reward");
    Wait(0.1);
    EXPECT_FALSE(IsShown("Panel_Ad"));
}

QString Journey::TextOf(const QString& path) {
    const auto sight = driver->See(path);
    if (!sight) throw DriveError(QString("%1 is not shown in scene %2").arg(path, SceneName()));
    if (sight->text) return *sight->text;
    // A panel without any shown text gives an empty string, not an error.
    QString joined;
    for (const Driver::Sight& inner : driver->Look()) {
        if (inner.text && sight->item->isAncestorOf(inner.item)) joined += *inner.text;
    }
    return joined;
}

QStringList Journey::Take(Journal::Kind kind) {
    ReadJournal();
    // Reading first includes the newest entries; other kinds stay for a later Take.
    return std::exchange(untaken_[kind], {});
}

void Journey::ReadJournal() {
    for (const auto& [kind, text] : driver->TakeJournal()) {
        if (kind == Journal::Kind::Warning || text.startsWith("Missing picture")) ADD_FAILURE() << text.toStdString();
        untaken_[kind] << text;
    }
}

QStringList Journey::OverflowingTexts() {
    QStringList texts;
    FindOverflows(driver->TheGame().CanvasItem(), texts);
    return texts;
}

QImage Journey::Draw(const QString& name) {
    QImage frame = driver->Shot();
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty()) << "texts that do not fit in " << name.toStdString();
    return frame;
}

void Journey::Picture(const QString& name) {
    // Drawn even when no gallery is set, so that texts are checked for fit in each run.
    const QImage frame = Draw(name);
    const QString gallery = qEnvironmentVariable("TOLLIVAR_GALLERY");
    if (gallery.isEmpty()) return;
    EXPECT_TRUE(frame.save(QString("%1/%2%3.png").arg(gallery, name, IsTall() ? "-tall" : "")));
}

}  // namespace tollivar
