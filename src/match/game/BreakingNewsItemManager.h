#pragma once

#include <deque>
#include <vector>

#include "engine/View.h"

namespace tollivar {

// One headline on the strip, with its tag.
class BreakingNewsItemReceiver : public View {
public:
    BreakingNewsItemReceiver(const Widget& root, const QString& Title, const QString& Content);
};

// The news ticker: every headline once, in an order drawn for this visit, over and over.
class BreakingNewsItemManager : public View {
public:
    using View::View;

    void Start();
    void BreakingNewsPause() const { move_.Pause(); }
    void BreakingNewsResume() const { move_.Play(); }

private:
    void InstantiateNewsItem();
    void StartBreakingNewsMove();
    void BreakingNewsMove();

    std::vector<int> NewsIntArray;
    std::size_t NewsCounter = 0;
    std::deque<BreakingNewsItemReceiver> items_;
    Tween move_;
    Widget Panel_BreakingNewsMove = Find("Panel_BreakingNewsMove");
};

}  // namespace tollivar
