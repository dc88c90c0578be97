#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/resources/KeyframeResourceItem.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemFactory.h"
#include "game/model/assets/text/TextStorageImpl.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/Juggler.h"

namespace keyframedescriptiontest {

// A pack whose movie "panel" holds the button "btn" (its state clip "_out", 40 x 30)
// at (100, 100) over a 10 x 10 red picture "dot".
inline nlohmann::json panelPack() {
    const auto rect = [](int w, int h, const char* fill) {
        return nlohmann::json{
            {"width", w},
            {"height", h},
            {"draw", {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", w}, {"height", h}, {"fill", fill}}}}};
    };
    const auto layer = [](nlohmann::json part) {
        return nlohmann::json{{"keyframes", {{{"frame", 1}, {"parts", {std::move(part)}}}}}};
    };
    return {{"name", "panel"},
            {"frameRate", 24},
            {"textures", {{"face", rect(40, 30, "#00ff00")}, {"red", rect(10, 10, "#ff0000")}}},
            {"symbols",
             {{{"name", "btn_skin"},
               {"type", "movie"},
               {"frames", 1},
               {"layers", {layer({{"texture", "face"}, {"name", "_out"}})}}},
              {{"name", "panel"},
               {"type", "movie"},
               {"frames", 1},
               {"layers",
                {layer({{"texture", "red"}, {"name", "dot"}}),
                 layer({{"symbol", "btn_skin"}, {"name", "btn"}, {"x", 100}, {"y", 100}})}}}}}};
}

// The description items of panelPack: "btn" is a button.
inline const std::string PANEL_ITEMS =
    "<libraryItem class=\"panel\" libraryName=\"panel\">"
    "<element name=\"btn\" libraryName=\"btn_skin\"><property name=\"ui_type\">button</property></element>"
    "</libraryItem>";

inline std::string description(const std::string& source, const std::string& items = PANEL_ITEMS) {
    return "<library><source>" + source + "</source>" + items + "</library>";
}

// The real loader (LoaderFixture) with what keyframe descriptions need: the text store,
// the keyframe item factory and a juggler for the movies.
struct KeyframeDescriptionFixture : loadertest::LoaderFixture {
    KeyframeDescriptionFixture();
    ~KeyframeDescriptionFixture() override;
    platform::display::Juggler juggler;
    std::shared_ptr<game::TextStorageImpl> texts = std::make_shared<game::TextStorageImpl>();

    void SetUp() override;
    void TearDown() override;

    // The pack built by the content tool, under `folder` ("app" or "storage").
    void writePack(const std::string& folder, const std::string& path,
                   const nlohmann::json& pack = panelPack());
    // Asks for the description as a refer of its own, in the foreground or background.
    std::shared_ptr<loadertest::TestRefer> request(const std::string& url, bool inBackground = false);
    // The description item once its refer got it.
    std::shared_ptr<game::KeyframeResourceItem> loaded(const std::shared_ptr<loadertest::TestRefer>& refer);
};

}  // namespace keyframedescriptiontest
