/*
 * Makes up random names by drawing characters one at a time from the fixed pools below. A nickname
 * may repeat an earlier one, while the three-character names within one list are distinct.
 */
#include <algorithm>

#include "engine/Random.h"
#include "state/CandidateManager.h"

namespace tollivar {
namespace {

constexpr QStringView kNicknameCharacters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-";

// From the Hundred Family Surnames: one pool for each character of a name.
constexpr std::array<QStringView, 3> kSurnamePools{
    u"趙錢孫李周吳鄭王馮陳褚衛蔣沈韓楊朱秦尤許何呂施張孔曹嚴華金魏陶姜戚謝鄒喻"
    u"柏水竇章雲蘇潘葛奚范彭郎魯韋昌馬苗鳳花方俞任袁柳酆鮑史唐費廉岑薛雷賀倪湯",
    u"滕殷羅畢郝鄔安常樂于時傅皮卞齊康伍余元卜顧孟平黃和穆蕭尹姚邵湛汪祁毛禹狄米貝明臧計伏成戴談宋茅龐",
    u"熊紀舒屈項祝董梁杜阮藍閔席季麻強賈路婁危江童顏郭梅盛林刁鍾徐邱駱高夏蔡田樊胡凌霍虞萬支柯昝管盧莫",
};
constexpr qsizetype kPossibleNames = kSurnamePools[0].size() * kSurnamePools[1].size() * kSurnamePools[2].size();

}  // namespace

QString CandidateManager::GetNickname(int length) {
    QString nickname;
    while (nickname.size() < length) nickname += Random::Pick(kNicknameCharacters);
    return nickname;
}

QStringList CandidateManager::GetChineseNames(int count) {
    QStringList names;
    // The cap keeps the loop from running forever once no unused combination is left.
    while (names.size() < std::min<qsizetype>(count, kPossibleNames)) {
        QString name;
        for (const QStringView pool : kSurnamePools) name += Random::Pick(pool);
        // A repeat is dropped and drawn again, so the list still reaches its full count.
        if (!names.contains(name)) names << name;
    }
    return names;
}

}  // namespace tollivar
