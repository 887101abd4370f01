#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "drive/Driver.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "support/Printers.h"

namespace tollivar {

// A test that plays the real game by taps. The game is running from the start, with no scene open, so the test can
// first put what it needs into the save. A Qt or QML warning or a missing picture fails the test.
class Journey : public testing::Test {
protected:
    Journey();
    void TearDown() override;

    // Quits and starts again on the same folder, with `options` as they are now; optionally at another local time.
    void Restart(const QString& now = {});
    void GoOffline();
    // Makes the save that of someone who has chosen this candidate and finished the tutorial.
    static void BePlaying(int candidate = 0, int level = 1);
    // Leaves the menu no popup to open by itself.
    static void QuietenMenu();
    void Open(const QString& scene);

    void Wait(double seconds) { driver->Wait(seconds); }
    // These wait in game time, and end the test when what they wait for does not come.
    void WaitUntil(const std::function<bool()>& isDone, const QString& what, double seconds = 30);
    void WaitFor(const QString& path);
    void WaitForScene(const QString& scene);
    // Waits until the item would get a tap.
    void Tap(const QString& path);
    // Taps a button that shows an ad, and sits through it until it has paid and gone.
    void WatchAd(const QString& button);
    void Back() { driver->Back(); }

    static QString SceneName() { return Game::SceneName(); }
    bool IsShown(const QString& path) { return driver->See(path).has_value(); }
    bool CanTap(const QString& path) { return driver->CanTap(path); }
    // The item's text; for a panel, the texts shown in it, joined: "475萬".
    QString TextOf(const QString& path);
    // The journal's texts of one kind since they were last taken.
    QStringList Take(Journal::Kind kind);

    // The shown texts that are larger than their boxes.
    QStringList OverflowingTexts();
    // Draws the frame and fails on any such text.
    QImage Draw(const QString& name);
    // The same, and with TOLLIVAR_GALLERY set to a folder the picture is kept there: see scripts/gallery.sh.
    void Picture(const QString& name);

    QTemporaryDir folder;
    Options options;
    std::unique_ptr<Driver> driver;

private:
    void ReadJournal();

    std::map<Journal::Kind, QStringList> untaken_;
};

}  // namespace tollivar
