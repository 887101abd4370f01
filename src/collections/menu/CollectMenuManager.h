#pragma once

#include "collections/menu/Shelves.h"
#include "engine/View.h"

namespace tollivar {

// The way into the four collections, with how full each is and how much of it is new.
class CollectMenuManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void OnBack() override { BackClick(); }

    void ClickQuiz() { Enter(shelves_[0]); }
    void ClickEvent() { Enter(shelves_[1]); }
    void ClickBadge() { Enter(shelves_[2]); }
    void ClickAmazingCard() { Enter(shelves_[3]); }
    void EnableCleanRedDot();
    void SubmitCleanRedDot();
    void DisableCleanRedDot();
    void BackClick();

    // As counted when the screen was created.
    int QuizTotalCount() const { return shelves_[0].total; }
    int EventTotalCount() const { return shelves_[1].total; }
    int QuizAnsweredCount() const { return shelves_[0].owned; }
    int EventAnsweredCount() const { return shelves_[1].owned; }

private:
    void BindButtons();
    void ShowTile(const Shelf& shelf) const;
    void ShowRedDot(const Shelf& shelf) const;
    Widget RedDotOf(const Shelf& shelf) const { return Find(QString("Image_%1Tips").arg(shelf.name)); }
    void Enter(const Shelf& shelf) const;

    const std::array<Shelf, 4> shelves_ = CountShelves();
    Widget Panel_Main = Find("Panel_Main");
    Widget Panel_CleanRedDot = Find("Panel_CleanRedDot");
    Widget Button_CleanRedDot = Find("Button_CleanRedDot");
    Widget Btn_Back = Find("Btn_Back");
};

}  // namespace tollivar
