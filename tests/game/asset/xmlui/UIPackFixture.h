/*
 * Builds UI packs in memory from JSON descriptions and loads them into a UI library inside a test
 * fixture. The free functions put a description together, the build functions turn it into bytes,
 * and library() wraps those bytes with listeners that write `outcome`. loadedBytes() then starts
 * the load and turns the event loop until one of the listeners has fired. Loop and clock belong to
 * the fixture and are the same objects the injector hands out, so a test decides when work
 * proceeds.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "CairoSurface.h"
#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/EnvironmentWeb.h"
#include "game/model/Platform.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/Event.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"
#include "support/ContentDir.h"

namespace uipacktest {

using nlohmann::json;

// A pack description with the given items and a few plain pictures ("red", "green",
// "blue", each 8 x 8), for building packs with the content tool.
inline json pack(json items, json textures = nullptr) {
    // Only null asks for the three default pictures: an empty object is kept as it is and gives a
    // pack without pictures.
    if (textures.is_null()) {
        textures = json::object();
        for (const auto& [name, colour] :
             {std::pair{"red", "#ff0000"}, {"green", "#00ff00"}, {"blue", "#0000ff"}})
            textures[name] = {
                {"width", 8},
                {"height", 8},
                {"draw",
                 {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}, {"fill", colour}}}}};
    }
    return {{"textures", textures}, {"items", std::move(items)}};
}

// `texture` names a picture of the same pack, for example "red" when pack() fills in its defaults.
inline json bitmap(const std::string& name, const std::string& texture) {
    return {{"libraryName", name}, {"itemType", "bitmap"}, {"texture", texture}};
}

inline json clip(const std::string& name, json elements) {
    return {{"libraryName", name}, {"itemType", "movie clip"}, {"element", std::move(elements)}};
}

// The UI library as the game runs it: the root scope over the application injector,
// with the loop the texture is decoded on and the environment (Android, or the web's
// scale factor 2).
class UIPackFixture : public ::testing::Test {
protected:
    explicit UIPackFixture(bool web = false) {
        in.map<platform::runtime::EventLoop>().toValue(loop);
        in.map<platform::core::Clock>().toValue(clock);
        in.map<game::Platform>().toValue(
            const_cast<game::Platform&>(web ? game::Platform::WEB : game::Platform::ANDROID));
        if (web)
            in.map<game::Environment>().toSingleton<game::EnvironmentWeb>();
        else
            in.map<game::Environment>().toSingleton<game::EnvironmentAndroid>();
        // Comes after the mappings, so that the root meets an injector which already knows the
        // loop, the clock, the platform and the environment.
        root->inject(in);
    }
    void TearDown() override {
        // The log is shared by the whole process and the sink of captureTrace() holds `this`, so
        // it must go before the fixture does, or a later line would be written into a destroyed
        // vector.
        platform::core::Log::setSink({});
        platform::core::Log::setLevel(_level);
        content::releaseDrawingCaches();
    }

    static std::vector<uint8_t> build(const json& description) {
        return content::UIPackBuilder::build(description, "test pack", content::RoomScoreFont::fontFolders());
    }
    static std::vector<uint8_t> buildFile(const std::string& relative) {
        return content::UIPackBuilder::buildFile(testsupport::contentDir() + "/ui/" + relative,
                                                 content::RoomScoreFont::fontFolders());
    }

    // A library over the bytes, listened to; `outcome` is "complete" or the error text.
    std::shared_ptr<game::UILibrary> library(std::vector<uint8_t> bytes) {
        auto lib = std::make_shared<game::UILibrary>(root, std::move(bytes), nullptr, "test pack");
        lib->addEventListener(platform::display::Event::COMPLETE,
                              [this](platform::display::Event&) { outcome = "complete"; });
        lib->addEventListener(game::UILibrary::ERROR, [this](platform::display::Event& e) {
            // The cast throws std::bad_any_cast if the event carries anything but a std::string.
            outcome = std::any_cast<std::string>(e.data());
        });
        return lib;
    }
    // Loads and turns the loop until the outcome.
    std::shared_ptr<game::UILibrary> loaded(const json& description) {
        return loadedBytes(build(description));
    }
    std::shared_ptr<game::UILibrary> loadedBytes(std::vector<uint8_t> bytes) {
        auto lib = library(std::move(bytes));
        lib->load();
        // Ten turns are the limit, so a load that never reports fails the check below instead of
        // hanging. An `outcome` left by an earlier load ends the loop at once: reset it before
        // loading a second library.
        for (int turn = 0; !outcome && turn < 10; ++turn) loop->turn();
        // An ASSERT cannot be used in a function that returns a value, so the library is handed
        // back after a failure too.
        EXPECT_EQ(outcome, std::optional<std::string>("complete"));
        return lib;
    }
    void turns(int count = 2) {
        for (int turn = 0; turn < count; ++turn) loop->turn();
    }
    // The trace lines written from now on.
    std::vector<std::string>& captureTrace() {
        platform::core::Log::setLevel(platform::core::LogLevel::Debug);
        platform::core::Log::setSink(
            [this](platform::core::LogLevel, const std::string& line) { traced.push_back(line); });
        return traced;
    }

    // Declared before the loop, which is made from it: members are built in this order and
    // destroyed in reverse.
    std::shared_ptr<platform::core::VirtualClock> clock = std::make_shared<platform::core::VirtualClock>();
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(*clock);
    platform::mvc::Injector in;
    std::shared_ptr<game::AssetEnvironmentRoot> root = std::make_shared<game::AssetEnvironmentRoot>();
    std::optional<std::string> outcome;
    std::vector<std::string> traced;

private:
    // Read while the fixture is constructed, before captureTrace() can change the level.
    platform::core::LogLevel _level = platform::core::Log::level();
};

}  // namespace uipacktest
