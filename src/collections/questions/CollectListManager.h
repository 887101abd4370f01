#pragma once

#include <memory>

#include "collections/album/Album.h"
#include "collections/questions/Pages.h"
#include "state/QuizKind.h"

namespace tollivar {

// Every question of one kind by number, a page at a time.
class CollectListManager : public Controller {
public:
    // Where the player was when a question was opened. It lasts for the game's run and is never saved.
    struct Bookmark {
        static constexpr float kFreshEntry = -1;

        float ScrollYValueTemp = kFreshEntry;
        int ToggleIDTemp = 0;
    };

    CollectListManager(const Widget& root, std::shared_ptr<Bookmark> bookmark);

    void Start() override;
    void OnBack() override { BackClick(); }

    void BackClick();
    void OnToggleClick(const Toggle& toggle, int page);
    void Click(int id);

private:
    void ShowKind() const;
    void InstantiateCollectToggleItem(int page, bool animate, bool selected);
    // The screen lists one kind of question; either fills a page of it.
    void LoadQuizItem(bool animate, int page) { LoadItems(animate, page); }
    void LoadEventItem(bool animate, int page) { LoadItems(animate, page); }
    void LoadItems(bool animate, int page);
    int TotalCount() const { return pages_.total; }
    int MenuToggleCount() const { return pages_.Count(); }
    void InstantiateQuizItem(int id, bool animate) { InstantiateItem(id, animate); }
    void InstantiateEventItem(int id, bool animate) { InstantiateItem(id, animate); }
    void InstantiateItem(int id, bool animate);

    std::shared_ptr<Bookmark> bookmark_;
    CollectItemType mType;
    Pages pages_;
    Album album_{Root()};
    Widget Panel_Toggle = Find("Panel_Toggle");
};

}  // namespace tollivar
