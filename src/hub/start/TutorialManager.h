#pragma once

#include "engine/View.h"

namespace tollivar {

// The campaign manager's briefing, before the first match and after it.
class TutorialManager : public Controller {
public:
    enum class When { Before, After };

    TutorialManager(const Widget& root, When when);

    void Start() override;
    void NavigatetoGame();
    void NavigatetoMenu();

private:
    Text Text_CandidateName = Find("Text_CandidateName");
    Image Image_Candidate = Find("Image_Candidate");
    Widget Image_Body = Find("Image_Body");
    Button Button_Done = Find("Button_Done");
};

}  // namespace tollivar
