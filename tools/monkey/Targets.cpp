/*
 * Finds what can be touched in the scene or overlay on top and chooses among it. Choose sorts the
 * items into kinds, puts the kinds in a random order that favours those with few touches, and
 * takes the first item that the driver can reach. The touches are counted for as long as the
 * Targets object lives, across restarts of the game.
 */
#include "monkey/Targets.h"

#include <QQuickItem>
#include <cmath>

#include "engine/items/Areas.h"

namespace tollivar {
namespace {

using Items = std::vector<QQuickItem*>;

// The class is private to Qt Quick, so it is asked for by name.
bool IsField(const QQuickItem& item) {
    return item.inherits("QQuickTextInput");
}

// A hidden item rules out everything below it. One that is merely not on show is passed over
// itself, but its children are still searched.
void Collect(QQuickItem& item, bool (*isWanted)(const QQuickItem&), Items& found) {
    if (!item.isVisible()) return;
    if (isWanted(item) && IsOnShow(item)) found.push_back(&item);
    for (QQuickItem* child : item.childItems()) Collect(*child, isWanted, found);
}

Items OnTop(Driver& driver, bool (*isWanted)(const QQuickItem&)) {
    Items found;
    // Comes before the search, which judges items by where the layout has put them.
    SettleLayout(driver.TheGame().CanvasItem());
    if (Scene* top = driver.TheGame().Top()) Collect(*top->Root().Item(), isWanted, found);
    return found;
}

// Takes the name of the nearest ancestor that has one, and an empty name if none does.
QString NameOf(const QQuickItem* item) {
    while (item && item->objectName().isEmpty()) item = item->parentItem();
    return item ? item->objectName() : QString();
}

// The tiles of a list count as one thing, or they would crowd out the screen's buttons.
QString KindOf(const QQuickItem* item) {
    // Only the item's name loses its digits: "Card_12" in the scene "Menu" becomes "Menu/Card_".
    return Game::SceneName() + '/' + NameOf(item).removeIf([](QChar letter) { return letter.isDigit(); });
}

// Without a leaning towards playing, hardly a match would come to its end.
float ReluctanceFor(const QString& kind) {
    constexpr float kEager = 0.15f;
    constexpr float kLoath = 30;
    static const QStringList kWaysToAMatch{"Menu/Btn_Play", "Menu/Button_ModeSingle", "Menu/Button_ModeOnline"};
    if (kWaysToAMatch.contains(kind)) return kEager;
    return kind.endsWith("/Button_ExitGame") || kind == "Game/Button_Exit" ? kLoath : 1;
}

}  // namespace

std::optional<Targets::Target> Targets::Choose(Driver& driver, bool isPatient) {
    const auto takesInput = [](const QQuickItem& item) {
        const auto* area = qobject_cast<const TapArea*>(&item);
        return area ? area->IsInteractable() : IsField(item);
    };
    // Sorted by name, not by address, so that the draws below fall to the same kinds in every run.
    std::map<QString, Items> kinds;
    for (QQuickItem* item : OnTop(driver, takesInput)) kinds[KindOf(item)].push_back(item);

    // A race with a head start for the seldom touched; the first that can be reached wins.
    std::multimap<float, QString> order;
    for (const auto& [kind, items] : kinds) {
        const float reluctance = isPatient ? ReluctanceFor(kind) : 1;
        const float boredom = std::sqrt(1 + static_cast<float>(touches_[kind]));
        // The lowest draw comes first. A kind touched 8 times draws from 0 to 3 and an untouched
        // one from 0 to 1, while a patient monkey's untouched exit draws from 0 to 30.
        order.emplace(random_.Range(0.0f, reluctance * boredom), kind);
    }
    for (const auto& [place, kind] : order) {
        for (Items& items = kinds[kind]; !items.empty(); items.pop_back()) {
            // Moves a random one of the remaining items to the end, where it is dropped if it
            // cannot be reached, so none is tried twice.
            std::swap(items[random_.Range(0, static_cast<int>(items.size()))], items.back());
            QQuickItem& item = *items.back();
            const std::optional<QPointF> pixel = driver.TapPoint(IsField(item) ? *item.parentItem() : item);
            if (!pixel) continue;
            // Only a kind that was really chosen is counted; one that is covered keeps its head
            // start.
            ++touches_[kind];
            return Target{NameOf(&item), *pixel, IsField(item)};
        }
    }
    return std::nullopt;
}

std::optional<QString> Targets::ChooseScrollView(Driver& driver) {
    // Views without a name are left out, because the caller scrolls a view by its name.
    const Items views = OnTop(driver, [](const QQuickItem& item) {
        return !item.objectName().isEmpty() && item.inherits("QQuickFlickable");
    });
    if (views.empty()) return std::nullopt;
    return views[random_.Range(0, static_cast<int>(views.size()))]->objectName();
}

}  // namespace tollivar
