#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../command/room/RoomFlowFixture.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/model/cases/CaseItem.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/PlayerReadyLatch.h"
#include "game/model/location/GameLocation.h"
#include "game/model/research/Researches.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfCaseLoaded.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfRequestDeferredAssets.h"
#include "game/notify/NtfResearchCompleted.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/view/map/LocationPinMediator.h"
#include "game/view/map/LocationPinView.h"
#include "game/view/map/PinPlacementMediator.h"
#include "game/view/map/PinPlacementView.h"
#include "platform/core/Log.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace pintest {

using namespace game;
using Lines = std::vector<std::string>;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

// The laboratories' running researches, as the test sets them (milliseconds left).
struct SetResearches final : Researches {
    std::map<std::string, std::vector<double>> left;
    void startCraft(const std::shared_ptr<CraftBlueprintItemAsset>&) override {}
    bool removeCraft(const std::shared_ptr<CraftItem>&) override { return false; }
    std::vector<double> remainingTimes(const std::string& location) const override {
        const auto found = left.find(location);
        return found == left.end() ? std::vector<double>{} : found->second;
    }
    std::vector<std::shared_ptr<CraftBlueprintItemAsset>> getResearchesForLab(
        const std::string&) const override {
        return {};
    }
    std::vector<std::shared_ptr<CraftItem>> getActiveResearchesForLab(const std::string&) const override {
        return {};
    }
};

// Pins of locations of the harbour case over the map, as the map's content makes them: the
// pins' pack of the content, the case that finds the locations' rooms, the pin's mediators.
struct PinFixture : roomflowtest::RoomFlowFixture {
    PinFixture();
    ~PinFixture() override;
    std::shared_ptr<SetResearches> researches = std::make_shared<SetResearches>();
    std::shared_ptr<CaseProfile> harbour;
    std::vector<std::shared_ptr<PlayRoomProfile>> rooms;
    std::vector<std::shared_ptr<GameLocation>> locations;
    std::vector<std::shared_ptr<PinPlacementView>> pins;

    void SetUp() override;
    void TearDown() override;

    // An open or locked location of one room, whose levels offer `modes`; "lab" ones name
    // a character.
    std::shared_ptr<GameLocation> location(const std::string& name, bool active, const std::string& modes,
                                           bool lab = false);
    // The location's pin on the stage, its item loaded.
    std::shared_ptr<PinPlacementView> pin(const std::shared_ptr<GameLocation>& of);
    static DisplayObjectContainer* container(DisplayObject* object);
    // The names of the visible backgrounds.
    static Lines backgrounds(const PinPlacementView& view);
    // The icons of a panel, by their item names.
    static Lines icons(DisplayObjectContainer* panel);
    static Lines lights(const PinPlacementView& view);
    // A touch on the pin from one global point to another.
    void drag(PinPlacementView& view, platform::display::Point from, platform::display::Point to);
    void press(PinPlacementView& view);
    // The contexts of the change log's pending "location_pin_pressed" cases.
    Lines pressed();
    void closeWindows();
};

}  // namespace pintest
