#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CairoSurface.h"
#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/xmlui/UIItemSprite.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/UIFactory.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "platform/display/DisplayList.h"
#include "platform/display/StageViewTree.h"
#include "platform/mvc/MediatorMap.h"

namespace controltest {

using nlohmann::json;

// A pack control with one event, made by the UI factory for the ui_type "test_button".
class TestButton : public game::UIItemSprite {
public:
    platform::mvc::Signal<game::UIItem*>& onClick() { return _onClick; }
    void click() { _onClick.dispatch(this); }
    void declareUIMembers(game::UIMemberTable& table) const override {
        table.uiEvent("onClick", &TestButton::onClick);
    }

private:
    platform::mvc::Signal<game::UIItem*> _onClick;
};

// A pack of one clip item, "control": a background picture and the button "btn_close".
inline json controlPack() {
    const json red = {
        {"width", 8},
        {"height", 8},
        {"draw",
         {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}, {"fill", "#ff0000"}}}}};
    const auto instance = [](const std::string& name, const std::string& item, json extra = json::object()) {
        json e = {{"type", "instance"}, {"name", name}, {"libraryItem", item}};
        e.update(extra);
        return e;
    };
    return {{"textures", {{"red", red}}},
            {"items",
             json::array({
                 {{"libraryName", "red.png"}, {"itemType", "bitmap"}, {"texture", "red"}},
                 {{"libraryName", "btn_skin"},
                  {"itemType", "movie clip"},
                  {"element", json::array({instance("_out", "red.png")})}},
                 {{"libraryName", "control"},
                  {"itemType", "movie clip"},
                  {"element",
                   json::array({
                       instance("btn_close", "btn_skin",
                                {{"x", 20}, {"property", {{"name", "ui_type"}, {"value", "test_button"}}}}),
                       instance("bg", "red.png"),
                   })}},
             })}};
}

// The real asset loader (LoaderFixture) with what UI packs and control mediators need:
// the environment root, the UI factory with the test button, the screen size and the
// tutorial notifications, and a display list whose stage a mediator map watches.
struct ControlFixture : loadertest::LoaderFixture {
    ControlFixture();
    ~ControlFixture() override;
    std::shared_ptr<game::AssetEnvironmentRoot> root = std::make_shared<game::AssetEnvironmentRoot>();
    std::shared_ptr<game::UIFactory> factory = std::make_shared<game::UIFactory>();
    platform::display::DisplayList display{1334, 750};
    std::unique_ptr<platform::display::StageViewTree> tree;
    std::unique_ptr<platform::mvc::MediatorMap> mediators;

    void SetUp() override;
    void TearDown() override;

    // Builds the pack with the content tool into the application folder; answers its address.
    std::string installPack(const std::string& relative, const json& description = controlPack());
    static std::vector<uint8_t> packBytes(const json& description = controlPack());
    // Turns the loop until `done` holds (on real time, for the file reads).
    template <class Done>
    bool until(Done done) {
        return testsupport::turnUntil(*loop, done);
    }
};

}  // namespace controltest
