#pragma once

#include <deque>

#include "collections/album/PosterShare.h"
#include "collections/badges/BadgeItemReceiver.h"

namespace tollivar {

// Every badge: an earned one opens its detail, which can be shared, and any other its hint.
class BadgeListManager : public Controller {
public:
    static constexpr int BadgeItemCount = kBadgeCount;

    explicit BadgeListManager(const Widget& root);

    void Start() override;
    void OnBack() override { BackClick(); }

    void Click(int id, bool earned);
    void DisableTips();
    void DisableBadgeDetail();
    void TipsOnClick(const Toggle& toggle) const;
    void ShareBadge();
    void BackClick();

private:
    void LoadBadgeItem(bool animate);
    void InstantiateBadgeItem(int id, bool animate);
    void EnableTips() const;
    void EnableBadgeDetail() const;

    const std::array<BadgeItem, BadgeItemCount>& BadgeItemArray = BadgeCatalogue();
    int SelectedID = -1;  // the badge tapped last
    int SelectID = -1;    // the earned badge opened last

    Album album_{Root()};
    std::deque<BadgeItemReceiver> cells_;
    PosterShare share_;
    Widget Panel_Tips = Find("Panel_Tips");
    Widget Panel_Detail = Find("Panel_Detail");
    Text Text_DetailDescription = Find("Text_DetailDescription");
    Text Text_DetailTips = Find("Text_DetailTips");
    Button Button_DetailClose = Find("Button_DetailClose");
    Button Button_DetailShare = Find("Button_DetailShare");
    Toggle Button_DetailTips = Find("Button_DetailTips");
};

}  // namespace tollivar
