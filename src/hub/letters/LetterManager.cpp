/*
 * Runs a letter scene from the arrival of the envelope to the way out. Start wires the widgets and
 * lets the envelope fly in; after that it shakes at intervals until it is tapped. The tap marks
 * the letter as read, turns the flap and lifts the sheet, which can then be scrolled. Near the end
 * of the sheet the read button appears. IsEnvelopeOpened and IsButtonOpened make opening and the
 * button's entrance happen once per scene.
 */
#include "hub/letters/LetterManager.h"

#include <QtMath>

#include "engine/Random.h"
#include "services/Links.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr auto EnvelopeCoverBack = "Letter/flap_inside";
constexpr float kTitleSeconds = 1.75f;
constexpr float kFlyInSeconds = 1.35f;
constexpr float kShakeDegrees = 3;
constexpr float kShakeSeconds = 3.5f;
constexpr int kShakeVibrations = 3;
constexpr float kHalfTurnSeconds = 0.8f;
constexpr float kOpenEnvelopeY = -850;
constexpr float kOpenPaperY = 865;
constexpr float kOpenPaperHeight = 2360;
constexpr float kEndOfLetter = 0.05f;
constexpr float kReadButtonSeconds = 0.25f;

}  // namespace

void LetterManager::Start() {
    Envelope.OnClick([this] { EnvelopeOpenClick(); });
    Btn_Read.OnClick([this] { ReadClick(); });
    OnClick("Btn_Back", &LetterManager::BackClick);
    BindLink("Button_FB", Links::instance->VideoPlaylistURL, NavigationToFB);
    BindLink("Button_IG", Links::instance->PhotoProfileURL, NavigationToIG);
    scrollRect.OnScroll([this] { scrollRectCallBack(); });
    // The sheet ignores input until the flap is halfway round, when EnvelopeOpenAnim turns it back
    // on.
    Paper.SetTakesInput(false);
    Image(Find("Image_Recipient")).SetSprite(CandidateSprite("portrait", PlayerPrefsHelper::LoadSelectedCandidateID()));

    // The letter stops being due as soon as the scene starts, even if the envelope is never
    // opened. The read flag waits for the tap.
    letter_.due.Save(false);
    EnvelopeInAnim();
    Analytics::DesignEvent(letter_.eventName + ":Enable");
}

void LetterManager::BindLink(const QString& button, const QString& url, void (*handler)()) const {
    // A link without an address gets no visible button.
    Find(button).SetShown(!url.isEmpty());
    OnClick(button, handler);
}

void LetterManager::EnvelopeOpenClick() {
    // A second tap would otherwise start the opening animation again on top of the first.
    if (IsEnvelopeOpened) return;
    Play(SFXType::OpenLetter);
    letter_.read.Save(true);
    IsEnvelopeOpened = true;
    EnvelopeOpenAnim();
}

void LetterManager::ReadClick() {
    Analytics::DesignEvent(letter_.eventName + ":Action:Read");
    TapTo("Menu");
}

void LetterManager::BackClick() {
    Play(SFXType::Close);
    Analytics::DesignEvent(letter_.eventName + ":Action:Close");
    Game::LoadScene("Menu");
}

void LetterManager::UpgradeClick() {
    TapTo("Upgrade");
}

void LetterManager::MenuClick() {
    TapTo("Menu");
}

void LetterManager::NavigationToFB() {
    TapToLink(Links::instance->VideoPlaylistURL);
}

void LetterManager::NavigationToIG() {
    TapToLink(Links::instance->PhotoProfileURL);
}

void LetterManager::EnvelopeInAnim() {
    Sequence().Join(Text_Title.Fade(1, kTitleSeconds).From(0)).Join(TossIn(Envelope, kFlyInSeconds)).Then([this] {
        EnvelopeShake();
    });
}

void LetterManager::EnvelopeShake() {
    // The envelope can be tapped while it is still flying in. The fly-in then ends after the
    // opening has begun, and this check keeps the first shake from starting.
    if (IsEnvelopeOpened) return;
    // Each shake schedules the next one after a random pause of 1 to 2 seconds. shake_ holds the
    // latest, so that EnvelopeOpenAnim can stop it.
    shake_ = Envelope.PunchAngle(kShakeDegrees, kShakeSeconds, kShakeVibrations)
                 .Delay(Random::Scenery().Range(1.0f, 2.0f))
                 .Then([this] { EnvelopeShake(); });
}

void LetterManager::EnvelopeOpenAnim() {
    // Rewinding comes before killing, so that the envelope returns to its resting angle instead of
    // staying tilted in mid-shake.
    shake_.Rewind();
    shake_.Kill();
    Panel_Recipient.Fade(0, kQuickSeconds).Then([this] { Panel_Recipient.Hide(); });
    Sequence()
        .Append(TurnFlap(0, 90).Eased(Ease::InQuad))
        .Call([this] {
            // At 90 degrees the flap has no visible height, so its picture can change unnoticed.
            // The sheet is raised first and the envelope's front after it, which leaves the sheet
            // above the flap but still behind the front.
            EnvelopeCover.SetSprite(EnvelopeCoverBack);
            EnvelopeCover.Find("Seal").Hide();
            Paper.BringToFront();
            EnvelopeFront.BringToFront();
            Paper.SetTakesInput(true);
        })
        .Append(TurnFlap(90, 180))
        .Join(Envelope.MoveY(kOpenEnvelopeY, kHalfTurnSeconds))
        .Join(Paper.MoveY(kOpenPaperY, kHalfTurnSeconds))
        .Join(Paper.Resize({Paper.Size().x, kOpenPaperHeight}, kHalfTurnSeconds))
        .Then([this] { Text_Title.Hide(); });
}

// Seen from the front, a turn about the hinge is a change of height.
Tween LetterManager::TurnFlap(double fromDegrees, double toDegrees) const {
    // The height is the cosine of the angle: 1 at 0 degrees, 0.5 at 60, 0 at 90 and -1 at 180. The
    // negative scale of the second half mirrors the flap to the other side of its hinge.
    return EnvelopeCover.Count(fromDegrees, toDegrees, kHalfTurnSeconds, [this](double degrees) {
        EnvelopeCover.SetScale({1, static_cast<float>(std::cos(qDegreesToRadians(degrees)))});
    });
}

void LetterManager::scrollRectCallBack() {
    // The position falls towards 0 at the end of the sheet, so 0.3 is too early and 0.04 brings
    // the button in.
    if (IsButtonOpened || scrollRect.Position() > kEndOfLetter) return;
    IsButtonOpened = true;
    Btn_Read.BringToFront();
    SnapIn(Btn_Read, kReadButtonSeconds);
}

}  // namespace tollivar
