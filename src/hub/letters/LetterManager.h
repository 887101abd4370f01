/*
 * Declares the controller of a letter scene and a second controller that differs from it in its
 * data alone. The public constructor fills in the first letter's record, and the protected one
 * lets a derived class pass its own. Widgets are looked up during construction; Start then
 * connects them and begins the animation.
 */
#pragma once

#include "engine/View.h"
#include "state/SaveKeys.h"

namespace tollivar {

// A letter from the team: an envelope that waits to be opened, and the sheet inside.
class LetterManager : public Controller {
public:
    explicit LetterManager(const Widget& root)
        : LetterManager(root, {"Letter", keys::IsLetterEnable, keys::IsReadLetter}) {}

    void Start() override;

    void EnvelopeOpenClick();
    void ReadClick();
    void BackClick();
    static void UpgradeClick();
    static void MenuClick();
    static void NavigationToFB();
    static void NavigationToIG();

protected:
    // What sets one letter apart from another: the prefix of its analytics events, the flag
    // cleared when the scene starts and the flag set when the envelope is opened.
    struct Letter {
        QString eventName;
        FlagKey due;
        FlagKey read;
    };

    LetterManager(const Widget& root, Letter letter) : Controller(root), letter_(std::move(letter)) {}

private:
    void BindLink(const QString& button, const QString& url, void (*handler)()) const;
    void EnvelopeInAnim();
    void EnvelopeShake();
    void EnvelopeOpenAnim();
    Tween TurnFlap(double fromDegrees, double toDegrees) const;
    void scrollRectCallBack();

    Letter letter_;
    // These lookups run after the Controller base has been constructed with the root, which Find
    // relies on.
    Widget Text_Title = Find("Text_Title");
    Widget Panel_Recipient = Find("Panel_Recipient");
    Button Envelope = Find("Envelope");
    Image EnvelopeCover = Find("EnvelopeCover");
    Widget EnvelopeFront = Find("EnvelopeFront");
    Widget Paper = Find("Paper");
    ScrollView scrollRect = Find("scrollRect");
    Button Btn_Read = Find("Btn_Read");

    // Set by the first tap and not reset; it also ends the chain of shakes.
    bool IsEnvelopeOpened = false;
    bool IsButtonOpened = false;
    // The pending or running shake, kept so that opening the envelope can rewind and stop it.
    Tween shake_;
};

// The second letter, for a player who has raised a candidate far.
class Letter2024Manager : public LetterManager {
public:
    explicit Letter2024Manager(const Widget& root)
        : LetterManager(root, {"Letter2024", keys::IsLetterEnable2024, keys::IsReadLetter2024}) {}
};

}  // namespace tollivar
