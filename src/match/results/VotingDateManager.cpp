/*
 * Plays the turnout scene: Start hides the button, sets the pictures moving and shows a random
 * tip, then Update counts turnout_ up frame by frame. The button that leads on to the result
 * appears only after that count is done, so the player cannot leave earlier.
 */
#include "match/results/VotingDateManager.h"

#include "engine/Random.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

struct Tip {
    const char* emoji;
    const char* text;
};

// The emoji doubles as the name of its picture under "Emoji/", so a new tip needs a sprite of that
// name. Line breaks in the text are set by hand.
constexpr Tip Tips[] = {
    {"🧾", "投票三寶：身分證、印章、通知單。\n帶健保卡來的，診所在隔壁。"},
    {"📵", "手機不能帶進投票所。\n放心，兩分鐘沒滑不會怎樣。"},
    {"🤫", "投票日禁止拉票，候選人今天\n只能用眼神跟你拜託。"},
    {"🖍️", "請用圈選工具蓋選票。\n蓋私章、畫愛心，都是廢票。"},
    {"🎫", "選票不能撕，也不能帶回家。\n它不是發票，不會中獎。"},
    {"⏰", "投票到下午四點為止。\n睡到三點半的，現在用跑的。"},
    {"🧮", "得票數＝支持者×投票率。\n只按讚不出門的，不算。"},
    {"🤝", "平手也算落選。\n所以每一票都要拜託到。"},
    {"💰", "沒花完的資金也會算進升級券，\n省下來的便當錢不會白省。"},
    {"💪", "升級後支持者和資金都會變多。\n選輸不要哭，回去練。"},
    {"🎁", "抽到爛的驚奇卡別急著丟，\n包一包送給對手，禮輕情意重。"},
    {"🍗", "在網路上發過的雞排祭品文，\n開票後網友都會幫你記得。"},
    {"🚄", "返鄉投票請提早訂票，\n並準備回答「什麼時候結婚」。"},
    {"🙊", "投給誰是祕密。\n阿嬤問三次也可以不說。"},
};

}  // namespace

void VotingDateManager::Start() {
    constexpr float kDropHeight = 500;
    OnClick("Button_Done", &VotingDateManager::DoneBtnClick);
    Button_Done.Hide();
    Sprite_Votingdate.MoveY(0, 1).From(kDropHeight).Eased(Ease::OutBounce);
    SlideVotersIn();
    ShowTip();
}

void VotingDateManager::Update(float seconds) {
    constexpr float kPunch = 1.1f;
    // Once the count is done nothing below runs again, so the punch and the button are started a
    // single time.
    if (turnout_.IsDone()) return;
    turnout_.Advance(seconds);
    Text_VoteRate.SetText(turnout_.Text());
    if (turnout_.IsDone()) Text_VoteRate.PunchScale(kPunch).Then([this] { PopIn(Button_Done); });
}

void VotingDateManager::DoneBtnClick() {
    TapTo("ResultDetail");
}

void VotingDateManager::SlideVotersIn() const {
    struct Slide {
        float from;
        float delay;
        float seconds;
    };
    // One entry for each of the five voters, by index; a sixth voter would need a sixth entry.
    // With delays of at most 0.35 seconds, the last two arrive last, after 0.25 + 0.95 = 1.2
    // seconds.
    constexpr Slide kSlides[] = {
        {-2000, 0, 0.75f}, {2000, 0.35f, 0.75f}, {2000, 0.25f, 0.75f}, {2000, 0.25f, 0.95f}, {2000, 0.25f, 0.95f},
    };
    for (std::size_t voter = 0; voter < Sprite_Character.size(); ++voter) {
        const Slide& slide = kSlides[voter];
        Sprite_Character[voter].MoveX(0, slide.seconds).From(slide.from).Delay(slide.delay).Eased(Ease::OutExpo);
    }
}

void VotingDateManager::ShowTip() const {
    const Tip tip = Random::Pick(Tips);
    Image_Tips.SetSprite(QString("Emoji/") + tip.emoji);
    Text_Tips.SetText(tip.text);
}

}  // namespace tollivar
