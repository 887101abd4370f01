/*
 * Declares the profile screen's controller, which displays stored data and leads on to the two
 * edit screens or back to the menu.
 */
#pragma once

#include "engine/View.h"
#include "state/QuizKind.h"

namespace tollivar {

// The player's pass, and how far the played candidate has come.
class ProfileManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    // The system's back action takes the same way as Btn_Back.
    void OnBack() override { GotoMenu(); }

    void GetMemberData() const;
    void GetAmazingCardData() const {}
    void GotoEdit();
    void GotoAmazingCardEdit();
    void GotoMenu();
    void EnableTips();
    void DisableTips();

private:
    // Finds the widget by name on each call, so nothing is cached.
    void SetText(const QString& name, const QString& text) const { Text(Find(name)).SetText(text); }
    void ShowRecord(const QString& mode, int wins, int losses) const;
    void ShowTraining(QuizKind kind, int candidate) const;

    Widget Panel_Tips = Find("Panel_Tips");
};

}  // namespace tollivar
