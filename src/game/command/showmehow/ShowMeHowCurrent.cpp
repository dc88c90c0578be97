/*
 * Resolves one guide in a single pass: resolve branches on the step type, gathers match conditions
 * and ready-made results, and sends them out as one DisplayTargetRequest, whose results are
 * checked after the dispatch. A puzzle piece step leaves that request empty and goes through
 * findPiece instead, which picks a random location from dropCandidates and shows it on the map, or
 * opens a window when none qualifies. inject must run first, because resolve uses the
 * notifications directly, while the case, items and assets may stay null and are tested before
 * use.
 */
#include "game/command/showmehow/ShowMeHowCurrent.h"

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskPuzzlePieceAsset.h"
#include "game/asset/common/cases/ShowMeHowStepAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/showmehow/ShowMeHowType.h"
#include "game/model/targetRequest/DisplayTargetConditionParams.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfDisplayObjectsForShowMeHowObtained.h"
#include "game/notify/NtfDisplayTargetRequest.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/NewMath.h"
#include "game/view/FaderEffector.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/targetRequest/DisplayTargetRequest.h"
#include "game/view/windows/InfoWindowView.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

namespace {

// Joined to a puzzle id to form the item id of its piece: puzzle "p1" is searched for as
// "p1_item".
constexpr const char* PIECE_SUFFIX = "_item";

// An empty name stands for a location without a room. The pin condition in resolve treats it as no
// match, so two locations without rooms are not taken for the same place.
std::string roomNameOf(const GameLocation& location) {
    const auto room = location.roomProfile();
    return room ? room->roomName() : "";
}

}  // namespace

// Either pointer may be null: without a task there is no step and resolve shows nothing, and
// without a location the pin branch is passed over.
ShowMeHowCurrent::ShowMeHowCurrent(std::shared_ptr<QuestTaskAsset> task,
                                   std::shared_ptr<GameLocation> location)
    : _task(std::move(task)), _location(std::move(location)) {}

ShowMeHowCurrent::~ShowMeHowCurrent() = default;

void ShowMeHowCurrent::inject(platform::mvc::Injector& in) {
    in.fill(_ntfQuestTaskRequest, _ntfDisplayTargetRequest, _ntfObtained, _ntfShowMeHowElementUI,
            _ntfScrollTo, _currentScreen, _windowsList, _random);
    // A null left here is handled in findPiece: missing items or assets end the search with a
    // warning, and a missing case profile gives an empty candidate list.
    fillIfMapped(in, _caseProfile);
    fillIfMapped(in, _items);
    fillIfMapped(in, _commonAssets);
}

void ShowMeHowCurrent::resolve() {
    // The listeners fill this shared vector during the dispatch, so it is read only afterwards.
    // Just the first task is used, as the companion of the request in _ntfObtained.
    auto active = std::make_shared<std::vector<std::shared_ptr<IQuestTask>>>();
    _ntfQuestTaskRequest->dispatch(active);
    const std::shared_ptr<IQuestTask> firstTask = active->empty() ? nullptr : active->front();

    const std::shared_ptr<ShowMeHowStepAsset> step = _task ? _task->showMeHowStepAsset() : nullptr;
    const std::string kind = step ? step->type().name() : "none";
    // With a step, this id also names the pin condition below. Without one, the task's room id
    // serves the log line alone, since each branch needs a step.
    const std::string stepId = step ? step->id().value_or("") : (_task ? _task->roomID() : "");
    std::string shown = "nothing";
    IDisplayTargetRequest::Params params;
    IDisplayTargetRequest::Results seeded;

    // A location or research step without a location matches no later branch either, so it ends
    // with an empty request and "nothing" in the log.
    if (step && (step->type() == ShowMeHowType::LOCATION || step->type() == ShowMeHowType::RESEARCH) &&
        _location) {
        // The pin of the same room, whichever view answers; the handlers offer room items and
        // UI clips only, so the pin is seeded here.
        const std::string room = roomNameOf(*_location);
        // The room name is captured by value, so the condition still works if a listener keeps the
        // request after this object is gone.
        params.push_back(std::make_shared<DisplayTargetConditionParams>(
            stepId, [room](const DisplayTargetCandidate& candidate) {
                // get_if gives null when the candidate holds another kind of view, which makes the
                // condition answer false instead of throwing.
                const auto* const* pin = std::get_if<const PinPlacementView*>(&candidate);
                return pin && *pin && (*pin)->location() && !room.empty() &&
                       roomNameOf(*(*pin)->location()) == room;
            }));
        // The pin is seeded even when the location has no place clip.
        // ShowPointerEffectForShowMeHow skips such a pin, and the log then adds "not on the map".
        seeded.push_back(std::make_shared<PinPlacementView>(_location, _location->placeClip()));
        shown = "pin " + _location->locationName() + (_location->placeClip() ? "" : ", not on the map");
    } else if (step && (step->type() == ShowMeHowType::PUZZLE || step->type() == ShowMeHowType::COLLECTION)) {
        const std::string item = step->idObjectToShow();
        params.push_back(std::make_shared<DisplayTargetConditionParams>(
            item, [item](const DisplayTargetCandidate& candidate) {
                const auto* const* clip = std::get_if<const UIClip*>(&candidate);
                return clip && *clip && (*clip)->getUIItem(item) != nullptr;
            }));
        _ntfShowMeHowElementUI->dispatch(_task);
        // The text names what was asked for, not what answered: it is the same whether or not a
        // clip holds the item.
        shown = "icon " + item;
    } else if (step && step->type() == ShowMeHowType::SNETCHEN) {
        // No condition and no result is added for this type; the element notification alone
        // carries the task to the UI.
        _ntfShowMeHowElementUI->dispatch(_task);
        shown = "exchange point " + step->idObjectToShow();
    } else if (step && step->type() == ShowMeHowType::PUZZLE_PIECE) {
        // A puzzle piece step on a task of another class is skipped, and the log keeps "nothing".
        if (const auto* piece = dynamic_cast<const QuestTaskPuzzlePieceAsset*>(_task.get()))
            shown = findPiece(*piece);
    }

    // Both lists are moved into the request and must not be read after this line. The request goes
    // out even when they are empty.
    const auto request = std::make_shared<DisplayTargetRequest>(std::move(params), std::move(seeded));
    _ntfDisplayTargetRequest->dispatch(request);
    // Results can be added while the request is being dispatched, so this check has to come after
    // it.
    if (!request->requestResults().empty()) _ntfObtained->dispatch(request, firstTask);
    platform::core::Log::info("show-me-how: " + kind + " " + stepId + " -> " + shown);
}

std::vector<std::shared_ptr<GameLocation>> ShowMeHowCurrent::dropCandidates(const CaseProfile& caseProfile,
                                                                            ItemsController& items,
                                                                            const CommonAssets& common,
                                                                            const std::string& item) {
    std::vector<std::shared_ptr<GameLocation>> found;
    for (const auto& location : caseProfile.locations()) {
        if (!location->active()) continue;
        const std::string name = location->locationName();
        // The match is anywhere in the name, not just at its start: "old_lab_2" is left out as
        // well as "lab_1".
        if (name.find("craft_") != std::string::npos || name.find("lab_") != std::string::npos) continue;
        const auto room = location->roomProfile();
        if (room && roomDrops(*room, items, common, item)) found.push_back(location);
    }
    return found;
}

// Looks at two sources and stops at the first match: the drop list of the room's current skill
// level, then the drop records of its anomaly.
bool ShowMeHowCurrent::roomDrops(const PlayRoomProfile& room, ItemsController& items,
                                 const CommonAssets& common, const std::string& item) {
    if (const auto level = room.skillLevelAsset())
        for (const auto& shown : items.getDropList(level->dropItem()))
            if (shown && shown->id() == item) return true;
    // Each lookup passes a null on to the next, so a room without an anomaly, or with one the list
    // does not know, reaches the single check below and gives false.
    const AnomalyStack* anomaly = room.gameAnomaly();
    const auto anomalies = anomaly ? common.anomalyAssetList() : nullptr;
    const auto asset = anomalies ? anomalies->getAsset(anomaly->name()) : nullptr;
    if (!asset || !asset->dropItem()) return false;
    for (const auto& record : asset->dropItem()->list()) {
        // A record of another type, without an id or unknown to the items controller is skipped.
        // The comparison uses the id of the asset found, not that of the record.
        const auto entry = std::dynamic_pointer_cast<AssetItem>(record);
        const auto known = entry && entry->id() ? items.getItemAsset(*entry->id()) : nullptr;
        if (known && known->id() == item) return true;
    }
    return false;
}

// Acts on the map or the window list and returns the text for resolve's log line; "nothing" means
// that neither was touched.
std::string ShowMeHowCurrent::findPiece(const QuestTaskPuzzlePieceAsset& task) {
    const std::string piece = task.puzzleID() + PIECE_SUFFIX;
    if (!_items || !_commonAssets) {
        platform::core::Log::warning("show-me-how: no items are loaded; the rooms dropping " + piece +
                                     " are not looked for");
        return "nothing";
    }
    const auto candidates = _caseProfile ? dropCandidates(*_caseProfile, *_items, *_commonAssets, piece)
                                         : std::vector<std::shared_ptr<GameLocation>>{};
    if (candidates.empty()) {
        // The catalogue may not list the piece item itself: the puzzle's record stands for it.
        auto record = _items->getItemAsset(piece);
        if (!record) record = _items->getItemAsset(task.puzzleID());
        if (!record) {
            platform::core::Log::warning("show-me-how: neither " + piece + " nor " + task.puzzleID() +
                                         " is an item; no window tells that the piece cannot be found");
            return "nothing";
        }
        _windowsList->addWindow(std::make_shared<InfoWindowView>(record, InfoWindowView::ITEM_LOCKED));
        return std::string("window ") + InfoWindowView::ITEM_LOCKED + " " + piece;
    }
    // The bounds are the first and last index: three candidates give 0 to 2. The empty list has
    // returned above, so the upper bound cannot become -1.
    const auto& chosen = candidates[static_cast<size_t>(
        NewMath::random(*_random, 0, static_cast<int32_t>(candidates.size()) - 1))];
    if (_currentScreen->locationType() == LocationType::MAP) {
        if (chosen->placeClip()) _ntfScrollTo->dispatch(chosen->placeClip());
        return "pin " + chosen->locationName();
    }
    // The map opens over the pin, and scrolls to it once it is in.
    const std::weak_ptr<CurrentScreen> screen = _currentScreen;
    const auto pin = std::make_shared<PinPlacementView>(chosen, chosen->placeClip());
    FaderEffector::showSplash([screen, pin] {
        if (const auto current = screen.lock())
            current->changeLocation(LocationType::MAP, {}, ScreenData(pin));
    });
    return "map with pin " + chosen->locationName();
}

}  // namespace game
