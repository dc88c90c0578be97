#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/view/screen/ScreenReadyReport.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {
class DisplayObject;
}
namespace platform::mvc {
class Injector;
}

namespace game {

class CraftItem;
class CraftSlotView;
class CurrentScreen;
class ItemsController;
class LaboratoryScreenView;
class NtfCraftRemoved;
class NtfCraftStarted;
class NtfNoCraftsAvailable;
class NtfNotHOGRoomClosed;
class NtfTutorialStepRequest;
class PlayRoomProfile;
class Researches;
class ScreenSize;

// Sets up the laboratory screen: the backdrop, the character, the top bar, the video
// panel below it, the recipe list and the two slots (the second one open once the player
// owns the laboratory's "<location>_slot" item), each laid out when its clip is in. The
// slots follow the researches that start and end; a taken result closes the laboratory a
// second later.
// Taking the screen down reports the room closed, once.
class LaboratoryScreenMediator {
public:
    static constexpr double CLOSE_DELAY_MS = 1000;
    static constexpr const char* SLOT_SUFFIX = "_slot";

    LaboratoryScreenMediator();
    ~LaboratoryScreenMediator();

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    // Puts a research into the first free open slot, if any. Answers whether the cards are
    // to be disabled (no open slot left), or nothing when no slot took it.
    static std::optional<bool> placeInSlots(CraftSlotView& first, CraftSlotView& second,
                                            const std::shared_ptr<CraftItem>& research);
    // Empties the slot that holds the research; false when none does.
    static bool removeFromSlots(CraftSlotView& first, CraftSlotView& second,
                                const std::shared_ptr<CraftItem>& research);

    void placeResearch(const std::shared_ptr<CraftItem>& research);
    void removeResearch(const std::shared_ptr<CraftItem>& research);
    bool listReady() const { return _listReady; }
    bool closePending() const { return _close != 0; }

private:
    void layOutPart(const std::shared_ptr<platform::display::DisplayObject>& part);
    void screenReady();
    float scaleX() const;
    float scaleY() const;

    std::shared_ptr<LaboratoryScreenView> _view;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<Researches> _researches;
    std::shared_ptr<NtfCraftStarted> _ntfCraftStarted;
    std::shared_ptr<NtfCraftRemoved> _ntfCraftRemoved;
    std::shared_ptr<NtfNoCraftsAvailable> _ntfNoCrafts;
    std::shared_ptr<NtfNotHOGRoomClosed> _ntfRoomClosed;
    std::shared_ptr<NtfTutorialStepRequest> _ntfTutorialStepRequest;
    std::shared_ptr<platform::runtime::EventLoop> _loop;

    std::shared_ptr<PlayRoomProfile> _room;
    bool _listReady = false;
    bool _closedReported = false;
    platform::runtime::EventLoop::Handle _close = 0;
    std::vector<platform::mvc::ScopedConnection> _connections;
    ScreenReadyReport _ready;
    platform::core::Liveness _life;
};

}  // namespace game
