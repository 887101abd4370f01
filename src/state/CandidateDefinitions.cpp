/*
 * Builds a candidate's definition on request by joining its row of kRows, its name and its lines,
 * all looked up by the same id. A row gives factors and offsets at the first and last level, which
 * CandidateLevels.cpp turns into amounts and the steps between them. The name, area and age arrays
 * are filled at start-up, so another file's static initialiser must not rely on them.
 */
#include "state/CandidateLines.h"
#include "state/CandidateManager.h"

namespace tollivar {
namespace {

// How a candidate starts: Open is unlocked, the other three are locked. GetCandidateDefaultValue
// splits this into flags, so row 8, ByAd, sets isLock and isCanWatchADsToUnlock. The Hidden rows
// must match HiddenCandidateArray, which the calls for hidden candidates walk instead of this
// table.
enum class Unlock { Open, Hidden, ByAd, FifthDay };
using enum Unlock;

// A factor of the base for supporters and funds, but an offset for the vote rate. Candidate 0 goes
// from 0.95 to 1.15 of 5,000,000 supporters, so from 4,750,000 to about 5,750,000, and from 0.5 +
// 0.05 to about 0.5 + 0.15 in vote rate.
struct Growth {
    float atFirstLevel;
    float atLastLevel;
};

// Filled by position in kRows, where the three Growth columns stand side by side, so two swapped
// columns would still compile. A row's place is the candidate's id, which saved records hold, so
// rows must not be reordered.
struct Row {
    // Red, green and blue without alpha; QColor ignores the alpha of a QRgb and makes the colour
    // opaque.
    QRgb color;
    int price;
    Unlock unlock;
    Growth supporter;
    Growth voterate;
    Growth funds;
    float priceFactor;
    float failedFactor;
};

// clang-format off
constexpr std::array<Row, kCandidateCount> kRows{{
    // colour  price  unlock    supporters      vote rate         funds           level  failed
    {0x86B940,   799, Open,     {0.95f, 1.15f}, { 0.05f,  0.15f}, {0.80f, 1.20f}, 1.20f, 0.30f},  // 0
    {0xF37868,     0, Open,     {0.85f, 1.35f}, {-0.02f,  0.20f}, {0.75f, 1.25f}, 1.85f, 0.20f},  // 1
    {0x8987AF, 99999, Open,     {0.70f, 1.45f}, {-0.05f,  0.22f}, {1.45f, 1.95f}, 0.80f, 0.50f},  // 2
    {0x7B9CC7,     0, Open,     {0.65f, 1.00f}, { 0.15f,  0.25f}, {0.80f, 1.25f}, 1.90f, 0.30f},  // 3
    {0xBCBEC0,     0, Open,     {0.80f, 1.38f}, { 0.10f,  0.30f}, {0.50f, 0.80f}, 1.20f, 0.30f},  // 4
    {0x75C2AF, 69999, Hidden,   {0.55f, 0.85f}, {-0.15f,  0.00f}, {0.80f, 0.90f}, 0.85f, 0.30f},  // 5
    {0xFDCC65, 89999, Hidden,   {0.70f, 0.85f}, {-0.15f, -0.05f}, {1.00f, 1.20f}, 1.50f, 0.15f},  // 6
    {0xF58233, 59999, Open,     {1.00f, 1.05f}, { 0.02f,  0.05f}, {1.00f, 1.20f}, 1.85f, 0.65f},  // 7
    {0x7ECECF, 49999, ByAd,     {0.85f, 1.25f}, {-0.10f,  0.15f}, {0.95f, 1.15f}, 1.45f, 0.15f},  // 8
    {0x449FC6,     0, FifthDay, {0.80f, 0.95f}, {-0.15f,  0.05f}, {0.85f, 1.35f}, 2.10f, 0.45f},  // 9
    {0x76879E,     0, FifthDay, {0.80f, 0.95f}, { 0.00f,  0.05f}, {1.35f, 1.85f}, 1.35f, 0.15f},  // 10
    {0x5C78B6,     0, ByAd,     {0.70f, 1.00f}, {-0.20f,  0.05f}, {0.75f, 1.65f}, 1.50f, 0.55f},  // 11
    {0x5C74D1,     0, Open,     {0.70f, 1.05f}, { 0.10f,  0.30f}, {0.85f, 1.15f}, 1.20f, 0.20f},  // 12
    {0x75AB93, 99999, ByAd,     {0.95f, 1.55f}, { 0.00f,  0.35f}, {0.65f, 1.15f}, 1.25f, 0.55f},  // 13
    {0xA1A096, 89999, Hidden,   {0.55f, 1.05f}, {-0.15f,  0.10f}, {1.30f, 1.80f}, 0.95f, 0.50f},  // 14
}};
// clang-format on

}  // namespace

// Indexed by id in the order of kRows. A name left out would still compile and leave an empty
// string at the end.
const std::array<QString, kCandidateCount> CandidateManager::StrCandidateNameArray{
    "黑熊伯", "石虎妹", "山豬董", "招財桑",   "山羌弟", "樹蛙仔",   "鴨老闆",   "柴里長",
    "海龜姨", "藍鵲姐", "水牛叔", "角鴞博士", "水獺哥", "小鹿老師", "穿山甲公",
};

// Saved tags are positions in this array, so moving an entry would change the area of existing
// records.
const std::array<QString, kRegionTagCount> CandidateManager::StrAreaArray{
    "臨時偏安首都",   "偏安首都外圍", "後山自成一國", "竹蜻蜓研發中心", "熱氣球飛高高",   "食物都甜的",
    "愛與包容的城市", "國境之南",     "煙火實在精彩", "火雞肉飯吃到大", "沒下雨渾身不對", "美食沙漠",
    "大佛鋼彈",       "美美的消波塊", "抬頭都是飛機", "台灣希臘",       "漢人止步",       "農業首都",
    "淪陷重災區",     "特別淪陷區",   "戰時前線區",   "僑胞集結處",
};

const std::array<QString, kAgeTagCount> CandidateManager::StrAgeArray{
    "你不要旋轉我", "叮咚有人在家嗎", "超ㄅㄧㄤˋ", "你嘛幫幫忙", "出國比賽得冠軍",
};

CandidatetDefaultValue CandidateManager::GetCandidateDefaultValue(int id) {
    // Must come before the lookups below, which do not check their index.
    if (id < 0 || id >= CandidateCount) id = 0;
    const Row& row = kRows[id];
    const CandidateLines& lines = LinesOfCandidate(id);
    // Designated initialisers must keep the order in which the struct declares its members, or
    // this does not compile.
    return {
        ._name = StrCandidateNameArray[id],
        .isFiveDayrewards = row.unlock == FifthDay,
        .isCanWatchADsToUnlock = row.unlock == ByAd,
        .isLock = row.unlock != Open,
        .price = row.price,
        .color = QColor(row.color),
        .Min_Supporter_Value = row.supporter.atFirstLevel,
        .Min_Voterate_Value = row.voterate.atFirstLevel,
        .Min_Funds_Value = row.funds.atFirstLevel,
        .Max_Supporter_Value = row.supporter.atLastLevel,
        .Max_Voterate_Value = row.voterate.atLastLevel,
        .Max_Funds_Value = row.funds.atLastLevel,
        .UpgradeMoneyParameter = row.priceFactor,
        .UpgradeMoneyParameter_WhenFailed = row.failedFactor,
        .WinCommentStrArray = lines.win,
        .LoseCommentStrArray = lines.lose,
        .OutCommentStrArray = {QStringLiteral("你失去所有的支持者,就算有花不完的錢也沒用!")},
        .BankruptCommentStrArray = {QStringLiteral("你雖然有高支持度,但你破產了,將無法繼續這場選戰!")},
        .UseAmazingCardCommentStrArray = lines.useCard,
        .GetAmazingCardCommentStrArray = lines.getCard,
        .TagArray = lines.tags,
    };
}

std::vector<CandidatetDefaultValue> CandidateManager::GetAllCandidateDefaultValue() {
    std::vector<CandidatetDefaultValue> definitions;
    for (int id = 0; id < CandidateCount; ++id) definitions.push_back(GetCandidateDefaultValue(id));
    return definitions;
}

}  // namespace tollivar
