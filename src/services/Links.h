#pragma once

#include <QString>

#include "engine/Singleton.h"

namespace tollivar {

// Where the game's outgoing buttons lead. A link that is not set is empty, and its button is left out.
struct LinkSettings {
    QString EasterEggArticleURL;
    QString PrivacyPolicyURL;
    QString FundraisingURL;
    QString VideoPlaylistURL;
    QString PhotoProfileURL;
};

// Links::instance->FundraisingURL, and so on.
class Links : public Singleton<Links>, public LinkSettings {
public:
    explicit Links(LinkSettings settings = {}) : LinkSettings(std::move(settings)) {}
};

}  // namespace tollivar
