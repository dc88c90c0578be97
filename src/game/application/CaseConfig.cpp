/*
 * Wires the cases, quests and laboratory into the injector and the two maps in a single pass. Most
 * of the mappings only record what to build: services come into being on first request, commands
 * run on dispatch, and only the location resolver's provider and the case-done window factory are
 * built on the spot. The section status event joins this configuration to the interviews, whose
 * resolver is mapped by InterviewConfig.
 */
#include "game/application/CaseConfig.h"

#include "game/application/provider/LocationResolverProvider.h"
#include "game/command/cases/LocationHandleCaseSectionStatusChanged.h"
#include "game/command/cases/ShowCase.h"
#include "game/command/cases/UnlockCaseOnStart.h"
#include "game/command/interviews/InterviewHandleCaseSectionStatusChanged.h"
#include "game/command/interviews/InterviewHandleCaseSectionStatusReset.h"
#include "game/model/cases/CaseCollectionQuests.h"
#include "game/model/cases/CaseDoneWindowFactory.h"
#include "game/model/cases/CasesList.h"
#include "game/model/cases/resolver/IStatusChangedResolver.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/sideQuests/SideQuestsImp.h"
#include "game/notify/NtfProfilePrepeared.h"
#include "game/view/controlMenu/navigation/NavigationPanelMediator.h"
#include "game/view/controlMenu/navigation/NavigationPanelView.h"
#include "game/view/laboratory/CraftAdMediator.h"
#include "game/view/laboratory/CraftAdView.h"
#include "game/view/laboratory/CraftBlueprintListMediator.h"
#include "game/view/laboratory/CraftBlueprintListView.h"
#include "game/view/laboratory/CraftBlueprintMediator.h"
#include "game/view/laboratory/CraftBlueprintView.h"
#include "game/view/laboratory/CraftSlotMediator.h"
#include "game/view/laboratory/CraftSlotView.h"
#include "game/view/laboratory/CraftTopMenuMediator.h"
#include "game/view/laboratory/CraftTopMenuView.h"
#include "game/view/laboratory/LaboratoryMediator.h"
#include "game/view/laboratory/LaboratoryView.h"
#include "game/view/map/SnetchenMediator.h"
#include "game/view/map/SnetchenView.h"
#include "game/view/windows/cases/CaseDoneMediator.h"
#include "game/view/windows/cases/CaseDoneView.h"

namespace game {

void CaseConfig::configure() {
    // Ahead of the rest, so that the commands and services mapped below meet the shared instances.
    Notifications::mapSingletons(*_injector);
    Services::mapSingletons(*_injector);
    // Made on first request: by the items, the item effects and the puzzle packs.
    _injector->map<Puzzles>().asSingleton();
    _commandMap->map<NtfCaseLoaded, ShowCase>();
    // Neither this notification nor NtfCaseSectionStatusChanged is in the Notifications list;
    // mapping a command to them is what makes them shared instances.
    _commandMap->map<NtfProfilePrepeared, UnlockCaseOnStart>();
    _commandMap->map<NtfCaseCompleted, InterviewHandleCaseSectionStatusReset>();
    // One status change runs two commands, this one for interviews and the next for locations.
    // Each looks up IStatusChangedResolver under its own RESOLVER name, so the two mappings of
    // that one interface do not collide.
    _commandMap->map<NtfCaseSectionStatusChanged, InterviewHandleCaseSectionStatusChanged>();
    _commandMap->map<NtfCaseSectionStatusChanged, LocationHandleCaseSectionStatusChanged>();
    // Asked for only by commands, at dispatch time.
    _injector->map<IStatusChangedResolver>(LocationHandleCaseSectionStatusChanged::RESOLVER)
        .toProvider(std::make_shared<LocationResolverProvider>());
    _mediatorMap->map<NavigationPanelView>().toMediator<NavigationPanelMediator>();
    _mediatorMap->map<SnetchenView>().toMediator<SnetchenMediator>();
    _mediatorMap->map<CaseDoneView>().toMediator<CaseDoneMediator>();
    // The laboratory's parts.
    _mediatorMap->map<CraftSlotView>().toMediator<CraftSlotMediator>();
    _mediatorMap->map<CraftAdView>().toMediator<CraftAdMediator>();
    _mediatorMap->map<CraftTopMenuView>().toMediator<CraftTopMenuMediator>();
    _mediatorMap->map<CraftCharacterPanelView>().toMediator<CraftCharacterPanelMediator>();
    _mediatorMap->map<CraftBlueprintListView>().toMediator<CraftBlueprintListMediator>();
    _mediatorMap->map<CraftBlueprintView>().toMediator<CraftBlueprintMediator>();
    _mediatorMap->map<LaboratoryView>().toMediator<LaboratoryMediator>();
    // Unlike the singletons around it, this object is made now, and each request gets the same
    // one.
    _injector->map<CaseDoneWindowFactory>().toValue(std::make_shared<CaseDoneViews>());
    // What the HUD and the collections ask of the quests.
    _injector->map<CollectionQuests>().toSingleton<CaseCollectionQuests>();
    // Made by the common data once it is built.
    _injector->map<SideQuests>().toSingleton<SideQuestsImp>();
    // The callback captures this, which holds because the listener is a member and goes away with
    // the configuration. It drops only the mappings in RemovedOnRestart; the resolver, the window
    // factory and CollectionQuests stay mapped.
    _restart.listen([this] { RemovedOnRestart::removeMapped(*_injector); });
}

}  // namespace game
