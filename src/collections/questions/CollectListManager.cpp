/*
 * Lists the questions of one kind by number, with a row of toggles that each stand for a page.
 * Start restores the page and scroll position from a bookmark shared with the owner, or plays the
 * entry animation when the bookmark is fresh. A toggle replaces the cells with those of its page,
 * and opening a question stores its id and the place before the scene changes. Going back to the
 * menu clears the bookmark.
 */
#include "collections/questions/CollectListManager.h"

#include "collections/questions/CollectItemReceiver.h"
#include "collections/questions/QuestionKinds.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "state/QuizLibrary.h"
#include "ui/Screen.h"

namespace tollivar {

// The pages are sized from mType, so mType has to be declared, and thus set, before pages_.
CollectListManager::CollectListManager(const Widget& root, std::shared_ptr<Bookmark> bookmark)
    : Controller(root),
      bookmark_(std::move(bookmark)),
      mType(PlayerPrefsHelper::LoadCollectType()),
      pages_{QuizLibrary::Total(KindOf(mType))} {}

void CollectListManager::Start() {
    // A shorter list may have been downloaded while the question was open.
    if (bookmark_->ToggleIDTemp >= MenuToggleCount()) *bookmark_ = {};
    // Decided after the check above, so a bookmark that was just reset also counts as a fresh
    // entry.
    const bool animate = bookmark_->ScrollYValueTemp == Bookmark::kFreshEntry;

    ShowKind();
    for (int page = 0; page < MenuToggleCount(); ++page) {
        InstantiateCollectToggleItem(page, animate, page == bookmark_->ToggleIDTemp);
    }
    LoadItems(animate, bookmark_->ToggleIDTemp);
    album_.Btn_Back.OnClick([this] { BackClick(); });
    PopIn(album_.Btn_Back);
    // The position can only be restored once the cells are there to scroll through.
    if (!animate) album_.Scroll.Set("contentY", bookmark_->ScrollYValueTemp);
}

void CollectListManager::ShowKind() const {
    const QuizKind kind = KindOf(mType);
    Root().Set("ofEvents", kind == QuizKind::Event);
    Text(Find("Text_Title")).SetText(LookOf(kind).title);
    const Image Image_Icon = Find("Image_Icon");
    Image_Icon.SetSprite(LookOf(kind).icon);
    Image_Icon.SetScale(LookOf(kind).listIconScale);
    // The number of answered questions is counted anew each time the screen starts.
    const auto AnsweredCount = std::ssize(CandidateManager::GetAnsweredList(kind, TotalCount()));
    Text(Find("Text_Total")).SetNumber(TotalCount());
    Text(Find("Text_Answered")).SetNumber(AnsweredCount);
}

void CollectListManager::InstantiateCollectToggleItem(int page, bool animate, bool selected) {
    constexpr float kTogglesPerSecond = 20;
    const Toggle toggle =
        Panel_Toggle.Spawn("collections/questions/CollectToggleItem", QString("CollectToggleItem_%1").arg(page));
    toggle.Set("page", page);
    Text(toggle.Find("Text")).SetText(pages_.Label(page));
    toggle.SetOn(selected);
    toggle.OnClick([this, toggle, page] { OnToggleClick(toggle, page); });
    if (!animate) return;
    // Toggles follow each other at a twentieth of a second, so page 4 starts after 0.2 seconds.
    BounceUp(toggle, kQuickSeconds).Delay(static_cast<float>(page) / kTogglesPerSecond);
}

void CollectListManager::OnToggleClick(const Toggle& toggle, int page) {
    constexpr float kTurnSeconds = 0.1f;
    Play(SFXType::Tap);
    // Sets every toggle, including the tapped one, so exactly that one is on even after a second
    // tap on it.
    for (const Widget& tab : Panel_Toggle.Children()) Toggle(tab).SetOn(tab == toggle);
    // Stores the new page and compares the old one in a single step; a tap on the current page
    // leaves its cells alone.
    if (std::exchange(bookmark_->ToggleIDTemp, page) == page) return;
    // The page is captured, so the delayed load does not depend on what the bookmark holds by
    // then.
    After(kTurnSeconds, [this, page] {
        for (const Widget& cell : album_.Panel_Items.Children()) cell.Destroy();
        album_.Scroll.SetPosition(1);
        LoadItems(true, page);
    });
}

void CollectListManager::LoadItems(bool animate, int page) {
    // With 250 questions, page 2 runs from 200 up to but not including 250, which makes 50 cells.
    // An empty list gives none.
    const int first = Pages::First(page);
    const int ItemCount = pages_.End(page);
    album_.Fill(ItemCount - first, animate,
                [this, first, animate](int index) { InstantiateItem(first + index, animate); });
}

void CollectListManager::InstantiateItem(int id, bool animate) {
    constexpr float kPopSeconds = 0.15f;
    const Button cell =
        album_.Panel_Items.Spawn("collections/questions/CollectItem", QString(LookOf(KindOf(mType)).cellName).arg(id));
    const CollectItemReceiver item(cell, mType, id);
    item.Init();
    if (animate) BounceUp(cell, kPopSeconds);
    // The handler captures just the id, since the receiver is a local that ends with this call.
    if (item.IsAnswered) cell.OnClick([this, id] { Click(id); });
}

void CollectListManager::Click(int id) {
    PlayerPrefsHelper::SaveCollectID(id);
    // Opening a question counts as having seen it, and the mark is written only when it was set.
    if (PlayerPrefsHelper::LoadNeedTips(KindOf(mType), id)) PlayerPrefsHelper::SaveNeedTips(KindOf(mType), id, false);
    // Saved before leaving; a real position also differs from the fresh mark of -1, so the return
    // skips the animation.
    bookmark_->ScrollYValueTemp = album_.Scroll.Get("contentY").toFloat();
    TapTo("CollectDetail");
}

void CollectListManager::BackClick() {
    *bookmark_ = {};
    TapTo("CollectMenu");
}

}  // namespace tollivar
