#pragma once

#include "engine/View.h"

namespace tollivar {

// Tells the player of trouble, over whatever is on screen.
class Notice : public Controller {
public:
    static void Show(const QString& title, const QString& message);

    Notice(const Widget& root, const QString& title, const QString& message);

    void OnBack() override { Close(); }
};

}  // namespace tollivar
