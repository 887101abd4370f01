/*
 * Checks a fetched ranking, stores the candidates at its bonus places, and chooses the lines for
 * the places without a bonus. Storing depends on the check, so a short or repeated ranking leaves
 * the stored one as it was.
 */
#include "hub/cheer/CheerRanking.h"

#include <algorithm>
#include <array>
#include <utility>

#include "state/CheerBonus.h"
#include "state/Limits.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar::CheerRanking {
namespace {

const QStringList StrFourthPlaceArray{
    "鐵粉們，快上榜了，衝呀!",
    "看到對手車尾燈就表示要超車了",
    "第四名意味著少了你的火力支援",
    "第四名就表示有機會變成第三名",
};

const QStringList StrOtherPlaceArray{
    "再努力一點就會到第四名喔!",           "如果不甘心，就幫他衝一波",
    "在哪裡跌倒，就別在那光躺著",          "有錢不會比較快樂，有你挺比較快樂",
    "如果他現在還沒成功，代表就差你挺他!", "愛他，就激烈操駕他!",
};

const QStringList StrLastPlaceArray{
    "千萬別放棄你的小寶貝",           "就算全世界都放棄他，你也不能放棄他", "奇蹟是可以被創造出來的",
    "挫折就是告訴你勝利的果實很甜美", "如果有人擊倒他，你要幫他站起來",     "就算燈已經熄了，你還是要打亮他!",
    "鐵粉們，不要放棄你的小寶貝",
};

constexpr int kBonusPlaces = std::ssize(kCheerBonuses);

}  // namespace

bool IsWhole(const Entries& entries) {
    // A longer list is accepted, but only its first kCandidateCount entries are looked at.
    if (std::ssize(entries) < kCandidateCount) return false;
    std::array<bool, kCandidateCount> isPlaced{};
    return std::all_of(entries.begin(), entries.begin() + kCandidateCount, [&](const CheerCandidateModel& entry) {
        const int id = entry.CandidateID;
        // The range test comes first because the id indexes isPlaced. The exchange marks the id
        // and returns its earlier mark, so a second entry with the same id fails.
        return id >= 0 && id < kCandidateCount && !std::exchange(isPlaced.at(id), true);
    });
}

void Store(const Entries& entries) {
    if (!IsWhole(entries)) return;
    for (int place = 0; place < kBonusPlaces; ++place) {
        // Stored places count from 1, entries from 0.
        PlayerPrefsHelper::SaveCheerRanking(place + 1, entries[place].CandidateID);
    }
}

QStringList LinesFor(int place) {
    if (place < kBonusPlaces) return {};
    if (place == kBonusPlaces) return StrFourthPlaceArray;
    return place == kCandidateCount - 1 ? StrLastPlaceArray : StrOtherPlaceArray;
}

}  // namespace tollivar::CheerRanking
