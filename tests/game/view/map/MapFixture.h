#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../controlMenu/TasksMenuFixture.h"
#include "AnimationBuilder.h"
#include "game/model/ScreenSize.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/ScreenData.h"
#include "game/notify/NtfAllSnetchensLoaded.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/notify/NtfSnetchenInWorkStatus.h"
#include "game/view/map/CaseContentMediator.h"
#include "game/view/map/CaseContentView.h"
#include "game/view/map/MapScreenMediator.h"
#include "game/view/map/MapScreenView.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/map/SnetchenMediator.h"
#include "game/view/map/SnetchenView.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/display/Stage.h"

namespace maptest {

using hudtest::json;

// A town of 2000 by 1000 with three place markers, one near the far corner.
inline json townPack() {
    json places = json::array();
    for (const auto& [name, x, y] : {std::tuple{"pier", 1000, 500}, std::tuple{"warehouse", 1500, 600},
                                     std::tuple{"lighthouse", 1950, 960}})
        places.push_back({{"texture", "marker"}, {"name", name}, {"x", x}, {"y", y}});
    return {
        {"name", "test_town"},
        {"frameRate", 24},
        {"textures",
         {{"ground",
           {{"width", 100},
            {"height", 50},
            {"draw", json::array({{{"shape", "rect"},
                                   {"x", 0},
                                   {"y", 0},
                                   {"width", 100},
                                   {"height", 50},
                                   {"fill", "#5d7f4a"}}})}}},
          {"marker",
           {{"width", 4},
            {"height", 4},
            {"draw", json::array({{{"shape", "rect"},
                                   {"x", 0},
                                   {"y", 0},
                                   {"width", 4},
                                   {"height", 4},
                                   {"fill", "#ff0000"}}})}}}}},
        {"symbols",
         json::array(
             {{{"name", "places"},
               {"type", "movie"},
               {"frames", 1},
               {"layers", json::array({{{"name", "places"},
                                        {"keyframes", json::array({{{"frame", 1}, {"parts", places}}})}}})}},
              {{"name", "plan"},
               {"type", "movie"},
               {"frames", 1},
               {"layers",
                json::array(
                    {{{"name", "places"},
                      {"keyframes", json::array({{{"frame", 1},
                                                  {"parts", json::array({{{"symbol", "places"},
                                                                          {"name", "places"}}})}}})}}})}},
              {{"name", "Graph_Map"},
               {"type", "movie"},
               {"frames", 2},
               {"layers",
                json::array(
                    {{{"name", "bg"},
                      {"keyframes", json::array({{{"frame", 1},
                                                  {"parts", json::array({{{"texture", "ground"},
                                                                          {"name", "[bg]"},
                                                                          {"scaleX", 20},
                                                                          {"scaleY", 20}}})}}})}},
                     {{"name", "plan"},
                      {"keyframes", json::array({{{"frame", 1},
                                                  {"parts", json::array({{{"symbol", "plan"},
                                                                          {"name", "plan"}}})}}})}}})}}})}};
}

// A movie `name` of two frames holding a child "clip" of 60 by 60 at (x, y).
inline json clipPack(const std::string& name, int x = 0, int y = 0) {
    return {
        {"name", name},
        {"frameRate", 24},
        {"textures",
         {{"box",
           {{"width", 60},
            {"height", 60},
            {"draw", json::array({{{"shape", "rect"},
                                   {"x", 0},
                                   {"y", 0},
                                   {"width", 60},
                                   {"height", 60},
                                   {"fill", "#e67e22"}}})}}}}},
        {"symbols",
         json::array(
             {{{"name", name},
               {"type", "movie"},
               {"frames", 2},
               {"layers",
                json::array({{{"name", "clip"},
                              {"keyframes", json::array({{{"frame", 1},
                                                          {"parts", json::array({{{"texture", "box"},
                                                                                  {"name", "clip"},
                                                                                  {"x", x},
                                                                                  {"y", y}}})}}})}}})}}})}};
}

// Rooms pier and warehouse, each a location, and a location "nowhere" that the town has
// no marker for; the story's quest 1.1 has the tasks given.
inline std::string harbour(const json& tasks) {
    json room = json::array();
    for (const char* name : {"pier", "warehouse"})
        room.push_back(
            {{"name", name},
             {"roomSkillLevel",
              json::array(
                  {{{"name", "1"}, {"enterCost", 6}, {"gameMode", json::array({{{"name", "words"}}})}}})}});
    json locations = json::array();
    for (const auto& [name, roomName] :
         {std::pair{"pier", "pier"}, std::pair{"warehouse", "warehouse"}, std::pair{"nowhere", "pier"}})
        locations.push_back({{"name", name},
                             {"roomProfile", json::array({roomName})},
                             {"onEvent", {{"type", "quest"}, {"status", "started"}, {"value", "1.1"}}}});
    return json{{"data",
                 {{"room", room},
                  {"gameLocation", locations},
                  {"quest", json::array({{{"name", "1.1"}, {"task", tasks}}})}}}}
        .dump();
}

// The city map as the game builds it, over the menu tests' story: the map screen that a
// change to the map adds, its town, pins and exchange points (their mediators wired, the
// pins' own left out), the packs where the town records of the common data point, in a
// started application of 1334 × 750 (the view port the screens and the zoom measure).
struct MapFixture : taskstest::TasksMenuFixture {
    game::test::ViewPortRoot viewPort{1334, 750};
    std::shared_ptr<game::MapScreenView> map;
    platform::mvc::ScopedConnection adding;
    std::vector<std::string> log;
    platform::mvc::ScopedConnection logged;

    void SetUp() override {
        TasksMenuFixture::SetUp();
        mapOnce<game::NtfScrollToMapViewItemRequested>();
        mapOnce<game::NtfAllSnetchensLoaded>();
        mapOnce<game::NtfLocationReadyToOpen>();
        mapOnce<game::NtfSnetchenInWorkStatus>();
        mapOnce<game::NtfShowMeHowElementUI>();
        mediators->map<game::MapScreenView>().toMediator<game::MapScreenMediator>();
        mediators->map<game::CaseContentView>().toMediator<game::CaseContentMediator>();
        // The case's own map of mediators is not on the stage here.
        mediators->map<game::SnetchenView>().toMediator<game::SnetchenMediator>();
        // The fixture's screen size is given as a value, not yet injected.
        const auto size = in.getInstance<game::ScreenSize>();
        in.injectInto(size);
        size->resize(1334, 750);
        write("app/test/town.zip", content::AnimationBuilder::build(townPack(), "town"));
        write("app/test/town_animation.zip",
              content::AnimationBuilder::build(clipPack("MapTopAnimation"), "animation"));
        write("app/test/stall.zip",
              content::AnimationBuilder::build(clipPack("animation", 300, 300), "stall"));
        write("app/test/kiosk.zip",
              content::AnimationBuilder::build(clipPack("animation", 330, 330), "kiosk"));
    }
    void TearDown() override {
        leave();
        adding.reset();
        TasksMenuFixture::TearDown();
    }
    template <class N>
    void mapOnce() {
        if (!in.hasMapping<N>()) in.map<N>().asSingleton();
    }
    void write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        const auto file = dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The town record of the common data.
    json townRecord = json::array({{{"name", "test"},
                                    {"src", "app:/test/town.zip"},
                                    {"animation_src", "app:/test/town_animation.zip"}}});
    // The case's project file; empty for the harbour of the tasks given to startMap.
    std::string caseProject;

    // The story with quest 1.1 of `tasks`, the town and the exchange points `snetchen`
    // (records of the common data) configured; the player ready, on no screen yet.
    void startMap(const json& tasks, const json& snetchen = json::array()) {
        std::filesystem::create_directories(dir / "storage" / "harbour");
        std::ofstream(dir / "storage" / "harbour" / "_project.json")
            << (caseProject.empty() ? harbour(tasks) : caseProject);
        json more = json::parse(R"({"case": [{"name": "case_1", "src": "harbour"}]})");
        more["town"] = townRecord;
        more["snetchen"] = snetchen;
        start("level", "3", 1, more);
        ASSERT_TRUE(until([&] {
            const auto list = in.getInstance<game::CommonAssets>()->casesList();
            return list && !list->casesProfiles().empty() && list->casesProfiles().front()->records();
        }));
        game::ServerAPI::playerReadySignal().dispatch();
        ASSERT_TRUE(in.hasMapping<game::CaseProfile>());
        adding =
            screen->addScreen().add([this](const game::ScreenQueue::Item& item, const game::ScreenData& data,
                                           const game::ScreenQueue::Callback& callBack) {
                if (&item->type() != &game::LocationType::MAP) return;
                map = std::make_shared<game::MapScreenView>(item);
                if (const auto pin = data.object<game::PinPlacementView>()) map->setPlacementClip(pin);
                if (callBack) map->setCallBack(callBack);
                display.stage().addChild(map);
            });
    }
    // Changes to the map and turns until its town is built.
    void openMap(game::ScreenData pin = {}, game::CurrentScreen::Callback callBack = {}) {
        screen->changeLocation(game::LocationType::MAP, {}, std::move(pin), std::move(callBack));
        ASSERT_TRUE(map);
        ASSERT_TRUE(until([&] { return content() && content()->background() && snetchen(); }));
    }
    void leave() {
        if (!map) return;
        display.stage().removeChild(map.get());
        map->disposeScreen();
        map.reset();
    }
    game::CaseContentView* content() const {
        return map ? dynamic_cast<game::CaseContentView*>(map->content().getChildByName("case_content"))
                   : nullptr;
    }
    game::SnetchenView* snetchen() const {
        return content() ? dynamic_cast<game::SnetchenView*>(content()->content()->getChildByName("snetchen"))
                         : nullptr;
    }
    // The scroll that centres the town point (x, y) at zoom 1.2, clamped to the town.
    static std::pair<int, int> centred(float x, float y) {
        const int h = std::clamp(static_cast<int>(x * 1.2 - 667), 0, static_cast<int>(2000 * 1.2 - 1334));
        const int v = std::clamp(static_cast<int>(y * 1.2 - 375), 0, static_cast<int>(1000 * 1.2 - 750));
        return {h, v};
    }
    std::pair<int, int> scroll() const {
        return {static_cast<int>(content()->horizontalScrollPosition()),
                static_cast<int>(content()->verticalScrollPosition())};
    }
};

}  // namespace maptest
