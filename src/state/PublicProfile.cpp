/*
 * Prepares what one player shows another: nicknames are cleaned and cut to a length, and tags
 * become hashtags through the label arrays of CandidateManager.
 */
#include "state/PublicProfile.h"

#include <QRegularExpression>

#include "state/CandidateManager.h"

namespace tollivar {

QString WholeCharacters(const QString& text) {
    QString whole;
    whole.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const bool isPair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        if (isPair) {
            whole += text[at];
            whole += text[++at];
        } else if (!text[at].isSurrogate()) {
            whole += text[at];
        }
    }
    return whole;
}

QString AsNickname(QString name) {
    static const QRegularExpression kBreaks(R"([\p{Cc}\p{Zl}\p{Zp}])");
    // The cut counts UTF-16 units, so 15 letters and an emoji make 17 and lose half of the emoji.
    // WholeCharacters drops the other half, and the last trim removes a space the cut left at the
    // end.
    return WholeCharacters(name.replace(kBreaks, " ").trimmed().left(kNicknameLength)).trimmed();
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
