#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/UIControlView.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/collections/Collections.h"
#include "game/model/profile/ProfileFixture.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/queue/ScreenQueueItem.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/notify/NtfManualConditionTargetCLicked.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "game/notify/NtfShowCollectionProgress.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/view/windows/WindowFixture.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"
#include "support/DeliveredItems.h"

namespace hudtest {

using windowtest::json;
using windowtest::PackWindow;
using windowtest::windowPack;

class FakeTutorial : public game::Tutorial {
public:
    int saved = 0;
    int manualRuns = 0;
    const std::string& name() const override { return _name; }
    bool started() const override { return false; }
    bool completed() const override { return false; }
    std::shared_ptr<game::TutorialStep> tutorialStep() const override { return nullptr; }
    int steps() const override { return saved; }
    int currentStepIndex() const override { return saved; }
    void skipCurrentStep() override {}
    void manualRunStep() override { ++manualRuns; }

private:
    std::string _name = "player_room_tutor";
};

// The apartment's tutorial, with the target its current step waits for.
class FakeTutorials : public game::TutorialController {
public:
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    std::string target;
    bool manual = false;
    std::shared_ptr<game::Tutorial> getTutor(const std::string& name) const override {
        return name == tutorial->name() ? tutorial : nullptr;
    }
    bool manualStepActive() const override { return manual; }
    bool isActiveTutor() const override { return !target.empty(); }
    bool isActiveTarget(const std::string& id) const override { return id == target; }
};

// The map's HUD over the real loader and the player's profile from the profile tests'
// common data, with the unlock rule and the collections each test gives; the current
// screen reads its towns from the same file in the storage folder.
struct HudFixture : windowtest::WindowFixture {
    HudFixture();
    ~HudFixture() override;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    profiletest::ProfileWiring wiring;
    testsupport::DeliveredItems delivered;
    std::shared_ptr<game::CurrentScreen> screen;
    std::shared_ptr<FakeTutorials> tutorials = std::make_shared<FakeTutorials>();
    std::vector<std::string> changes;
    std::vector<std::shared_ptr<game::UIControlView>> views;
    platform::mvc::ScopedConnection announced;

    void SetUp() override;
    void TearDown() override;

    // The common data with the unlock rule and `more` merged into it, the player at
    // `level`, the current screen with its towns, every location change recorded.
    void start(const std::string& type, const std::string& value, int level = 1, const json& more = {}) {
        json project = json::parse(profiletest::PROJECT);
        project["data"]["playerProfile"]["playerRoomOpenType"] = type;
        project["data"]["playerProfile"]["playerRoomOpenValue"] = value;
        if (more.is_object()) project["data"].update(more);
        const std::string text = project.dump();
        std::filesystem::create_directories(dir / "storage" / "common");
        std::ofstream(dir / "storage" / "common" / "_project.json") << text;
        in.map<game::CommonAssets>().asSingleton();
        const auto common = in.getInstance<game::CommonAssets>();
        common->remove();
        common->resourcesComplete(
            {{game::CommonAssets::PROJECT_ALIAS,
              delivered.make<game::RequestJsonResourceItem>("app-storage:/common/_project.json",
                                                            game::ResourceType::REQUEST_JSON, text)}});
        ASSERT_TRUE(common->ready()) << common->error();
        for (int i = 1; i < level; ++i) in.getInstance<game::UserLevel>()->appendLevel();
        screen = in.getInstance<game::CurrentScreen>();
        screen->register_();
        in.getInstance<game::NtfPreloaderCompleted>()->dispatch();
        ASSERT_TRUE(until([&] { return screen->townAsset() != nullptr; }));
        announced =
            screen->addScreen().add([this](const game::ScreenQueue::Item& item, const game::ScreenData&,
                                           const game::ScreenQueue::Callback&) {
                changes.push_back(item->type().name());
                item->suspender()->release();
            });
    }
    // A whole change of location, ready at once.
    void enter(const game::LocationType& type);
    // The view on the stage, turned until its clip is in and its mediator done.
    template <class View>
    std::shared_ptr<View> open(std::shared_ptr<View> view) {
        views.push_back(view);
        display.stage().addChild(view);
        EXPECT_TRUE(until([&] { return view->rootClip() != nullptr; }));
        return view;
    }
    // Keeps in `pointed` each object the tutorial pointer is sent to; the pointer of the
    // HUD always stands above its object.
    platform::mvc::ScopedConnection listenForPointer(std::vector<platform::display::DisplayObject*>& pointed);
    // Turns the loop over `ms` of the virtual clock, a frame at a time.
    void wait(double ms);
    std::shared_ptr<PackWindow> openWindow();
};

}  // namespace hudtest
