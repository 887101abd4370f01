/*
 * Shows one page of standings at a time and fills it again whenever the board or the time span
 * changes. Turn and SelectSpan change page_ or span_ and then call Fill, which sets the heading
 * and leaves the list to FillRows. Scores are asked of the service on each fill, so nothing shown
 * is kept from an earlier page.
 */
#include "desktop/overlays/BoardPanel.h"

#include <QLocale>
#include <algorithm>

#include "ui/Screen.h"

namespace tollivar {
namespace {

using BoardIds::Board;
using enum Leaderboards::TimeSpan;

struct Wording {
    const char* name;
    const char* unit;
};

// In the order of Board::Kind.
constexpr Wording kWordings[] = {{"單人勝場榜", "勝"}, {"連線勝場榜", "勝"}, {"應援榜", "點"}, {"富豪榜", "張"}};

}  // namespace

// boards_ is declared before page_ and so is ready for the search. An id that is not found would
// give a page past the end, so callers must pass a known one.
BoardPanel::BoardPanel(const Widget& root, LocalLeaderboards& service, const QString& boardId,
                       Leaderboards::TimeSpan span)
    : Controller(root),
      service_(service),
      page_(std::ranges::find(boards_, boardId, &Board::id) - boards_.begin()),
      span_(span) {
    OnClick("Button_CloseBoard", &BoardPanel::OnBack);
    OnClick("Button_PreviousBoard", [this] { Turn(-1); });
    OnClick("Button_NextBoard", [this] { Turn(1); });
    OnClick("Button_AllTime", [this] { SelectSpan(AllTime); });
    OnClick("Button_Weekly", [this] { SelectSpan(Weekly); });
}

void BoardPanel::Start() {
    PopupEntrance(Panel_Board, Panel_Board.Find("Card"));
    Fill();
}

void BoardPanel::OnBack() {
    Play(SFXType::Close);
    Close();
}

void BoardPanel::Turn(int pages) {
    Play(SFXType::Tap);
    // Adding the size first keeps the sum from going negative, where % would give a negative page:
    // of 6 boards, page 0 turned by -1 gives (0 - 1 + 6) % 6 = 5.
    page_ = (page_ + pages + std::ssize(boards_)) % std::ssize(boards_);
    Fill();
}

void BoardPanel::SelectSpan(Leaderboards::TimeSpan span) {
    Play(SFXType::Tap);
    span_ = span;
    Fill();
}

void BoardPanel::Fill() {
    const Board& board = boards_.at(page_);
    // The rich list is about no single candidate, so it has a picture and heading of its own.
    if (board.kind == Board::Kind::RichList) {
        Image_Subject.SetSprite("Item/ticket");
        Text_Subject.SetText("誰的口袋最深");
    } else {
        ShowRankedCandidate(board.candidateId, Image_Subject, Text_Subject);
    }
    const Wording& wording = kWordings[static_cast<int>(board.kind)];
    Text_BoardName.SetText(wording.name);
    Root().Set("weekly", span_ == Weekly);
    FillRows(wording.unit);
}

void BoardPanel::FillRows(const QString& unit) {
    const auto standings = service_.Standings(boards_.at(page_), span_);
    // Rows are spawned on the first fill and reused later, as each board lists the same rivals and
    // the player.
    while (rows_.size() < standings.size()) {
        rows_.push_back(Panel_Standings.Spawn("desktop/overlays/BoardRow", QString("Row_%1").arg(rows_.size())));
    }
    Root().Set("rowCount", static_cast<int>(rows_.size()));
    for (int place = 0; const auto& [name, score, isPlayer] : standings) {
        const Widget& row = rows_[place];
        // Depth runs from 0 at the top to 1 at the bottom, while the scroll position runs the
        // other way. Fourth of 13 rows is place 3, so depth is 3 / 12 = 0.25 and the position
        // 0.75. The division needs at least two rows.
        const float depth = static_cast<float>(place) / static_cast<float>(rows_.size() - 1);
        if (isPlayer) Scroll_Standings.SetPosition(1 - depth);
        // Place counts from 0 for the row and the depth, and is raised here so that ranks start at
        // 1.
        row.Set("rank", ++place);
        row.Set("isPlayer", isPlayer);
        Text(row.Find("Text_Name")).SetText(name);
        Text(row.Find("Text_Score"))
            .SetText(score ? QLocale(QLocale::English).toString(*score) + ' ' + unit : "尚無成績");
    }
}

}  // namespace tollivar
