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
    MapFixture();
    ~MapFixture() override;
    game::test::ViewPortRoot viewPort{1334, 750};
    std::shared_ptr<game::MapScreenView> map;
    platform::mvc::ScopedConnection adding;
    std::vector<std::string> log;
    platform::mvc::ScopedConnection logged;

    void SetUp() override;
    void TearDown() override;
    template <class N>
    void mapOnce() {
        if (!in.hasMapping<N>()) in.map<N>().asSingleton();
    }
    void write(const std::string& relative, const std::vector<uint8_t>& bytes);

    // The town record of the common data.
    json townRecord = json::array({{{"name", "test"},
                                    {"src", "app:/test/town.zip"},
                                    {"animation_src", "app:/test/town_animation.zip"}}});
    // The case's project file; empty for the harbour of the tasks given to startMap.
    std::string caseProject;

    // The story with quest 1.1 of `tasks`, the town and the exchange points `snetchen`
    // (records of the common data) configured; the player ready, on no screen yet.
    void startMap(const json& tasks, const json& snetchen = json::array());
    // Changes to the map and turns until its town is built.
    void openMap(game::ScreenData pin = {}, game::CurrentScreen::Callback callBack = {}) {
        screen->changeLocation(game::LocationType::MAP, {}, std::move(pin), std::move(callBack));
        ASSERT_TRUE(map);
        ASSERT_TRUE(until([&] { return content() && content()->background() && snetchen(); }));
    }
    void leave();
    game::CaseContentView* content() const;
    game::SnetchenView* snetchen() const;
    // The scroll that centres the town point (x, y) at zoom 1.2, clamped to the town.
    static std::pair<int, int> centred(float x, float y);
    std::pair<int, int> scroll() const;
};

}  // namespace maptest
