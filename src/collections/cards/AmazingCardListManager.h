#pragma once

#include <deque>

#include "collections/album/PosterShare.h"
#include "collections/cards/AmazingCardItemReceiver.h"
#include "match/cards/AmazingCardDetailReceiver.h"
#include "match/rules/AmazingCardManager.h"

namespace tollivar {

// Every card. One that has been drawn can be looked at and shared.
class AmazingCardListManager : public Controller {
public:
    explicit AmazingCardListManager(const Widget& root);

    void Start() override;
    void OnBack() override { BackClick(); }

    void Click(int id, bool unlocked);
    void DisableAmazingCardDetail();
    void ShareAmazingCard();
    void BackClick();

private:
    void LoadAmazingCardItem(bool animate);
    void InstantiateAmazingCardItem(int id, bool animate);

    AmazingCardManager ACManager;
    int SelectedID = -1;  // the card tapped last
    int SelectID = -1;    // the unlocked card opened last

    Album album_{Root()};
    std::deque<AmazingCardItemReceiver> cells_;
    PosterShare share_;
    Widget Panel_AmazingCardDetail = Find("Panel_AmazingCardDetail");
    AmazingCardDetailReceiver ACDReceiver{Find("AmazingCardFace")};
};

}  // namespace tollivar
