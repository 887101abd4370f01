/*
 * Runs an endless strip of headlines from right to left. Start shuffles the indices, puts two
 * items on the strip and sets off the first move. When the front item has gone out on the left, it
 * is removed, the strip jumps back to its origin, a new item joins at the end and the next move is
 * scheduled.
 */
#include "match/game/BreakingNewsItemManager.h"

#include <numeric>

#include "state/ShuffleHelper.h"

namespace tollivar {
namespace {

struct Headline {
    const char* title;
    const char* content;
};

// The strip holds two at a time, so each must be long enough to fill it alone: 21 characters or more.
constexpr std::array<Headline, 23> kHeadlines{{
    {"即時", "候選人掃街太投入，跟服飾店的假人握手長達三分鐘　　"},
    {"八卦", "獨家直擊：黑熊伯胸前的勝利Ｖ字，疑似每天早上補畫　　"},
    {"八卦", "山豬董自稱白手起家，記者查證：他其實只有四隻蹄　　"},
    {"即時", "最新民調出爐：九成選民表示，拜託不要再打來做民調　　"},
    {"即時", "競選面紙發放過量，家庭主婦：三年內不用再買衛生紙　　"},
    {"即時", "宣傳車誤播垃圾車音樂，整條巷子提著垃圾熱情追隨　　"},
    {"即時", "海龜姨今天抵達造勢會場，工作人員：那是上一屆的場子　　"},
    {"八卦", "鴨老闆否認失言後死鴨子嘴硬，強調自己明明還活著　　"},
    {"八卦", "招財桑揮手拜票二十年，友人爆料：其實是手放不下來　　"},
    {"即時", "造勢晚會號稱湧入十萬人，便當業者：他們只訂八十個　　"},
    {"即時", "氣象快報：選前口水豐沛，各地水庫可望一舉解除旱象　　"},
    {"即時", "「凍蒜」喊聲不斷，菜市場冷凍蒜頭意外賣到大缺貨　　"},
    {"即時", "看板修圖修過頭，候選人的媽媽路過三次都沒認出來　　"},
    {"八卦", "柴里長遭爆拜票途中突然趴地不肯走，幕僚出動肉乾協商兩小時……"},
    {"即時", "某橋樑舉行第七次動土典禮，當地的土表示真的很累　　"},
    {"即時", "辯論會聚焦南北粽之爭，三方陣營一致要求跳過這一題　　"},
    {"八卦", "角鴞博士被拍到開會閉眼，本人回應：我在查內心的文獻　　"},
    {"即時", "候選人宣布「再說最後一句」，截至發稿已說了四十分鐘　　"},
    {"八卦", "穿山甲公被問到財產申報，當場捲成一顆球滾離記者會　　"},
    {"八卦", "水獺哥同一晚現身十八場喜宴，新人都以為是對方的親戚　　"},
    {"即時", "政見支票跳得太高，體育界有意網羅參加彈翻床比賽　　"},
    {"八卦", "樹蛙仔每開唱必下雨，對手陣營急邀他去別人的場子站台　　"},
    {"即時", "候選人深夜勘查路平專案，失足跌進坑裡，民調同步探底　　"},
}};

constexpr float kSecondsPerUnit = 0.0055f;

}  // namespace

BreakingNewsItemReceiver::BreakingNewsItemReceiver(const Widget& root, const QString& Title, const QString& Content)
    : View(root) {
    Text(Find("Text_Title")).SetText(Title);
    Text(Find("Text_Content")).SetText(Content);
}

void BreakingNewsItemManager::Start() {
    NewsIntArray.resize(kHeadlines.size());
    std::iota(NewsIntArray.begin(), NewsIntArray.end(), 0);
    ShuffleHelper::Shuffle(NewsIntArray);
    // Two items are needed from the start: while the front one slides out, the second fills the
    // space behind it.
    InstantiateNewsItem();
    InstantiateNewsItem();
    StartBreakingNewsMove();
}

void BreakingNewsItemManager::InstantiateNewsItem() {
    // The counter only grows and the modulus wraps it: with 23 headlines, count 22 takes the last
    // and 23 the first again, in the same shuffled order. The index list must be filled before
    // this is called.
    const Headline& news = kHeadlines.at(NewsIntArray[NewsCounter++ % NewsIntArray.size()]);
    items_.emplace_back(Panel_BreakingNewsMove.Spawn("match/game/BreakingNewsItem", "BreakingNewsItem"), news.title,
                        news.content);
}

void BreakingNewsItemManager::StartBreakingNewsMove() {
    // The next move starts from a timer, not from within the callback of the move that has just
    // ended.
    After(0.01f, [this] { BreakingNewsMove(); });
}

void BreakingNewsItemManager::BreakingNewsMove() {
    const float width = items_.front().Root().Size().x;
    move_ = Panel_BreakingNewsMove.MoveX(-width, width * kSecondsPerUnit).Eased(Ease::Linear).Then([this] {
        // Removal and reset belong together. With a front item 900 wide the strip stands at -900;
        // once that item is gone the next one moves up by 900, and the offset of 0 keeps it where
        // the viewer saw it.
        items_.front().Root().Destroy();
        items_.pop_front();
        Panel_BreakingNewsMove.SetOffset({});
        InstantiateNewsItem();
        StartBreakingNewsMove();
    });
}

}  // namespace tollivar
