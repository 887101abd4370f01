/*
 * Declares a light view over one cell, tied to a question by type and id.
 */
#pragma once

#include "engine/View.h"
#include "state/QuizKind.h"

namespace tollivar {

// One question's cell in the list.
class CollectItemReceiver : public View {
public:
    CollectItemReceiver(const Widget& cell, CollectItemType type, int id);

    void Init() const;
    void SetTips() const;
    void SetLike() const;

    const CollectItemType mType;
    const int Id;
    // A snapshot from construction; a question answered later needs a new receiver to show it.
    const bool IsAnswered;

private:
    Text Text_ID = Find("Text_ID");
    Widget Image_Tips = Find("Image_Tips");
    Widget Image_Like = Find("Image_Like");
};

}  // namespace tollivar
