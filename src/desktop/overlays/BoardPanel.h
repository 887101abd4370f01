#pragma once

#include "desktop/LocalLeaderboards.h"
#include "engine/View.h"

namespace tollivar {

// One leaderboard, with tabs for its two time spans and arrows that lead through all the boards.
class BoardPanel : public Controller {
public:
    BoardPanel(const Widget& root, LocalLeaderboards& service, const QString& boardId, Leaderboards::TimeSpan span);

    void Start() override;
    void OnBack() override;

private:
    void Turn(int pages);
    void SelectSpan(Leaderboards::TimeSpan span);
    void Fill();
    void FillRows(const QString& unit);

    LocalLeaderboards& service_;
    std::vector<BoardIds::Board> boards_ = BoardIds::All();
    qsizetype page_;
    Leaderboards::TimeSpan span_;
    std::vector<Widget> rows_;

    Widget Panel_Board = Find("Panel_Board");
    Image Image_Subject = Find("Image_Subject");
    Text Text_Subject = Find("Text_Subject");
    Text Text_BoardName = Find("Text_BoardName");
    ScrollView Scroll_Standings = Find("Scroll_Standings");
    Widget Panel_Standings = Find("Panel_Standings");
};

}  // namespace tollivar
