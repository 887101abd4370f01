#include "state/PublicProfile.h"

#include <QRegularExpression>

#include "state/CandidateManager.h"

namespace tollivar {

QString AsNickname(QString name) {
    static const QRegularExpression kBreaks(R"([\p{Cc}\p{Zl}\p{Zp}])");
    name = name.replace(kBreaks, " ").trimmed().left(kNicknameLength);
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);  // half an emoji
    return name;
}

QString ShownNickname(const QString& name) {
    return name.trimmed().isEmpty() ? kNoNickname : name.trimmed();
}

QString RegionHashtag(int tag) {
    return '#' + CandidateManager::StrAreaArray.at(TagOrDefault(tag, kRegionTagCount));
}

QString AgeHashtag(int tag) {
    return '#' + CandidateManager::StrAgeArray.at(TagOrDefault(tag, kAgeTagCount));
}

}  // namespace tollivar
