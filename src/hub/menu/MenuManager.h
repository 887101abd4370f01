#pragma once

#include "engine/View.h"

namespace tollivar {

class MenuManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
};

}  // namespace tollivar
