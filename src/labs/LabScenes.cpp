/*
 * Builds the table of developer scenes, tying each scene's name to its layout and to the script
 * class that runs it.
 */
#include "labs/LabScenes.h"

#include "labs/AddScoreLabs.h"
#include "labs/BorderLabs.h"
#include "labs/DragDropScene.h"
#include "labs/Labs.h"
#include "labs/QuizCheckLabs.h"
#include "labs/TestMorv.h"
#include "labs/TicketEffectLabs.h"
#include "labs/TouchManager.h"
#include "labs/resolutionLabs.h"

namespace tollivar {
namespace {

template <class Script>
SceneEntry Entry(const QString& name) {
    // One name gives both the scene's key and its layout path: "Labs" becomes "labs/Labs".
    // Renaming an entry therefore means renaming its layout too.
    return {name, "labs/" + name, Make<Script>()};
}

}  // namespace

std::vector<SceneEntry> LabScenes() {
    // The compiler does not check that a name and its class belong together, so a new entry needs
    // care with both.
    return {
        Entry<QuizCheckLabs>("QuizCheckLabs"),
        Entry<AddScoreLabs>("AddScoreLabs"),
        Entry<BorderLabs>("BorderLabs"),
        Entry<DragDropScene>("DragDropScene"),
        Entry<resolutionLabs>("resolutionLabs"),
        Entry<TestMorv>("TestMorv"),
        Entry<TicketEffectLabs>("TicketEffectLabs"),
        Entry<TouchManager>("TouchManager"),
        Entry<Labs>("Labs"),
    };
}

}  // namespace tollivar
