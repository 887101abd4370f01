#pragma once

#include <QString>

#include "engine/Singleton.h"

namespace tollivar {

// The hints of badges 68, 70 and 71 are riddles for these defaults.
struct NicknameCodeSettings {
    QString ChallengeCode = "#明天再來吧";
    QString PlayForLoveCode = "_汪汪315";
    QString ApexModeCode = "QUOR.T";
    QString Badge68Code = "KX42P7";
    QString Badge70Code = "MOX_35";
    QString Badge71Code = "ㄅˋ";
};

// Nicknames with a hidden effect.
class NicknameCodes : public Singleton<NicknameCodes> {
public:
    explicit NicknameCodes(NicknameCodeSettings codes = {}) : codes_(std::move(codes)) {}

    // For every nickname that is saved: any but the apex code ends the apex mode.
    void Apply(const QString& nickname) const;

private:
    NicknameCodeSettings codes_;
};

}  // namespace tollivar
