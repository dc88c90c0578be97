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
    std::shared_ptr<SetResearches> researches = std::make_shared<SetResearches>();
    std::shared_ptr<CaseProfile> harbour;
    std::vector<std::shared_ptr<PlayRoomProfile>> rooms;
    std::vector<std::shared_ptr<GameLocation>> locations;
    std::vector<std::shared_ptr<PinPlacementView>> pins;

    void SetUp() override {
        // Before the common assets, which load the pins' pack with the map's.
        std::ifstream file(std::filesystem::path(testsupport::contentDir()) / "ui/common/x1/loca_pins.json");
        installPack("common/x1/loca_pins.zip", windowtest::json::parse(file));
        RoomFlowFixture::SetUp();
        for (auto mapped :
             {&mapOnce<NtfCaseLoaded>, &mapOnce<NtfCaseCompleted>, &mapOnce<NtfRequestDeferredAssets>,
              &mapOnce<NtfQuestTaskRequest>, &mapOnce<NtfLocationRequest>,
              &mapOnce<NtfPlayRoomProfileRequest>, &mapOnce<NtfLocationReadyToOpen>,
              &mapOnce<NtfPlaRoomProfileUnlock>, &mapOnce<NtfNotHOGRoomOpened>, &mapOnce<NtfShowMeHowHide>,
              &mapOnce<NtfResearchCompleted>})
            mapped(in);
        in.map<Researches>().toValue(std::static_pointer_cast<Researches>(researches));
        harbour = std::make_shared<CaseProfile>(
            std::make_shared<CaseItem>(common->caseAssetList()->getCase("case_1")),
            std::make_shared<PlayerReadyLatch>(), [] {});
        in.injectInto(harbour);
        in.map<CaseProfile>().toValue(harbour);
        mediators->map<PinPlacementView>().toMediator<PinPlacementMediator>();
        mediators->map<LocationPinView>().toMediator<LocationPinMediator>();
        listening.push_back(in.getInstance<NtfRoomOpenedPowerUps>()->add(
            [this](const auto& room) { heard.push_back("enter " + room->roomName()); }));
        listening.push_back(in.getInstance<NtfNotHOGRoomOpened>()->add(
            [this](const auto& room) { heard.push_back("laboratory " + room->roomName()); }));
        enterLocation(LocationType::MAP);
    }
    void TearDown() override {
        for (const auto& pin : pins) pin->removeFromParent(true);
        pins.clear();
        for (const auto& location : locations) location->remove();
        locations.clear();
        rooms.clear();
        RoomFlowFixture::TearDown();
    }

    // An open or locked location of one room, whose levels offer `modes`; "lab" ones name
    // a character.
    std::shared_ptr<GameLocation> location(const std::string& name, bool active, const std::string& modes,
                                           bool lab = false) {
        rooms.push_back(room(R"({"name": ")" + name +
                             R"(", "roomSkillLevel": [{"name": "1", "enterCost": 5, "gameMode": [)" + modes +
                             "]}]}"));
        const auto asset = std::make_shared<GameLocationAsset>(
            std::make_shared<AssetEnvironment>("case_1", nullptr),
            platform::core::Value::fromJson(R"({"name": ")" + name + R"(", "roomProfile": [")" + name +
                                            "\"]" + (lab ? R"(, "character": "inspector_vera")" : "") + "}"),
            GameLocationAsset::Location{platform::core::Value("case_1")});
        auto made = std::make_shared<GameLocation>(asset);
        in.injectInto(made);
        made->register_();
        made->activate(active);
        locations.push_back(made);
        return made;
    }
    // The location's pin on the stage, its item loaded.
    std::shared_ptr<PinPlacementView> pin(const std::shared_ptr<GameLocation>& of) {
        auto view = std::make_shared<PinPlacementView>(of);
        // The map shows case pins at half their size.
        view->setScale(0.5f);
        view->setPosition(300, 300);
        display.stage().addChild(view);
        pins.push_back(view);
        EXPECT_TRUE(until([&] { return view->bg() != nullptr; })) << "the pin's item";
        loop->turn();
        return view;
    }
    static DisplayObjectContainer* container(DisplayObject* object) {
        return dynamic_cast<DisplayObjectContainer*>(object);
    }
    // The names of the visible backgrounds.
    static Lines backgrounds(const PinPlacementView& view) {
        Lines names;
        for (int i = 0; view.bg() && i < view.bg()->numChildren(); ++i)
            if (view.bg()->getChildAt(i)->visible()) names.push_back(view.bg()->getChildAt(i)->name());
        return names;
    }
    // The icons of a panel, by their item names.
    static Lines icons(DisplayObjectContainer* panel) {
        Lines names;
        for (int i = 0; panel && i < panel->numChildren(); ++i)
            if (const auto* icon = dynamic_cast<LocationPinView*>(panel->getChildAt(i).get()))
                names.push_back(icon->libraryItemName());
        return names;
    }
    static Lines lights(const PinPlacementView& view) {
        Lines sources;
        for (int i = 0; view.animationLayer() && i < view.animationLayer()->numChildren(); ++i)
            if (const auto* light =
                    dynamic_cast<AnimatedWindowView*>(view.animationLayer()->getChildAt(i).get()))
                // A vector animation's holder marks its pack's address.
                sources.push_back(light->source().substr(0, light->source().rfind(".zip") + 4));
        return sources;
    }
    // A touch on the pin from one global point to another.
    void drag(PinPlacementView& view, platform::display::Point from, platform::display::Point to) {
        for (const auto& [phase, at] :
             {std::pair{TouchPhase::Began, from}, std::pair{TouchPhase::Ended, to}}) {
            auto finger = std::make_shared<Touch>(1);
            finger->setPhase(phase);
            finger->setPosition(at.x, at.y);
            finger->setTarget(view.sharedSelf());
            TouchEvent event({finger}, false, false);
            view.dispatchEvent(event);
        }
    }
    void press(PinPlacementView& view) { drag(view, {300, 300}, {300, 300}); }
    // The contexts of the change log's pending "location_pin_pressed" cases.
    Lines pressed() {
        Lines ids;
        const auto actions = registry->open("rur3")->get("statistic").get("actions");
        if (actions.isList())
            for (const platform::core::Value& entry : actions.asList())
                if (entry.get("context").get("@type").toText() == PinPlacementMediator::PRESSED_CASE)
                    ids.push_back(entry.get("context").get("location_id").toText());
        return ids;
    }
    void closeWindows() {
        windows->closeAllWindows();
        advance(1);
        loop->turn();
    }
};

}  // namespace pintest
