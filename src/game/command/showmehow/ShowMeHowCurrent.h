#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/Injector.h"

namespace platform::core {
class Random;
}

namespace game {

class CaseProfile;
class CommonAssets;
class CurrentScreen;
class GameLocation;
class ItemsController;
class NtfDisplayObjectsForShowMeHowObtained;
class NtfDisplayTargetRequest;
class NtfQuestTaskRequest;
class NtfScrollToMapViewItemRequested;
class NtfShowMeHowElementUI;
class PlayRoomProfile;
class QuestTaskAsset;
class QuestTaskPuzzlePieceAsset;
class WindowsList;

// One show-me-how guide, for a quest task and its map location (or none), resolved as it is
// injected by the kind of the task's step: a located "location" or "research" step points at
// the location's map pin, "puzzle" and "collection" at the HUD's icon, "snetchen" at the
// exchange point, "puzzle_piece" at a room that drops the missing piece. Whatever was
// found goes out as one display-target request; when it found anything the pointers are
// shown. Each resolution writes one log line, "show-me-how: <kind> <step id> -> <shown>".
class ShowMeHowCurrent {
public:
    ShowMeHowCurrent(std::shared_ptr<QuestTaskAsset> task, std::shared_ptr<GameLocation> location);
    ~ShowMeHowCurrent();

    void inject(platform::mvc::Injector& in);
    void postConstruct() { resolve(); }

    // The piece search's candidates: the case's open locations, neither trade places
    // ("craft_") nor laboratories ("lab_"), whose room drops `item` at its present skill
    // level or through the anomaly it carries now.
    static std::vector<std::shared_ptr<GameLocation>> dropCandidates(const CaseProfile& caseProfile,
                                                                     ItemsController& items,
                                                                     const CommonAssets& common,
                                                                     const std::string& item);

private:
    void resolve();
    // What the search showed: the pin scrolled to, the map opened over it, or the window.
    std::string findPiece(const QuestTaskPuzzlePieceAsset& task);
    static bool roomDrops(const PlayRoomProfile& room, ItemsController& items, const CommonAssets& common,
                          const std::string& item);

    std::shared_ptr<QuestTaskAsset> _task;
    std::shared_ptr<GameLocation> _location;
    std::shared_ptr<NtfQuestTaskRequest> _ntfQuestTaskRequest;
    std::shared_ptr<NtfDisplayTargetRequest> _ntfDisplayTargetRequest;
    std::shared_ptr<NtfDisplayObjectsForShowMeHowObtained> _ntfObtained;
    std::shared_ptr<NtfShowMeHowElementUI> _ntfShowMeHowElementUI;
    std::shared_ptr<NtfScrollToMapViewItemRequested> _ntfScrollTo;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<platform::core::Random> _random;
    // Only a context with a running case has them.
    std::shared_ptr<CaseProfile> _caseProfile;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<CommonAssets> _commonAssets;
};

}  // namespace game
