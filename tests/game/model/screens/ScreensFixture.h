#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/HardRestart.h"
#include "game/model/Platform.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/windows/BaseWindowMediator.h"
#include "game/view/windows/BaseWindowView.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/display/Juggler.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/DeliveredItems.h"
#include "support/IdleAssets.h"
#include "support/TempDir.h"

namespace screenstest {

// The asset loader as the current screen sees it: the test completes the requests.
class FakeAssets : public testsupport::IdleAssets {
public:
    void registerRefer(const std::shared_ptr<game::IResourceRefer>& refer) override {
        refers.push_back(refer);
    }
    void removeRefer(const std::shared_ptr<game::IResourceRefer>& refer) override {
        std::erase(refers, refer);
    }
    std::shared_ptr<game::ResourceItem> getResourceItem(const std::shared_ptr<game::IResourceRefer>&,
                                                        const game::ResourceParam&) override {
        return nullptr;
    }
    std::vector<std::shared_ptr<game::IResourceRefer>> refers;
};

// A window with the display parameters a test needs, named by its source and laid out
// by fixed bounds (its pack never comes).
class TestWindow : public game::BaseWindowView {
public:
    static constexpr float WIDTH = 760;
    static constexpr float HEIGHT = 420;

    TestWindow(std::string name, std::shared_ptr<const game::IWindowDisplayParams> params)
        : BaseWindowView(std::move(name), std::move(params)) {}
    platform::display::Rect displayBounds() const override { return {0, 0, WIDTH, HEIGHT}; }
};

class OtherWindow : public game::BaseWindowView {
public:
    OtherWindow() : BaseWindowView("other", std::make_shared<game::StandartWindowDisplayParams>(true)) {}
};

// The frame's services over a plain injector: the current screen, its queue and the
// windows list, with the notifications they send recorded.
struct ScreensFixture : ::testing::Test {
    ScreensFixture();
    ~ScreensFixture() override;
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    int restarts = 0;
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(clock);
    platform::mvc::Injector in;
    platform::display::Juggler juggler;
    std::shared_ptr<game::AudioPlayer> audio = std::make_shared<game::AudioPlayer>();
    std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>();
    testsupport::DeliveredItems delivered;
    std::shared_ptr<game::CurrentScreen> screen;
    std::shared_ptr<game::WindowsList> windows;
    std::vector<std::string> events;

    void SetUp() override;

    void TearDown() override;

    // Lets every window's slide run to its end.
    void slideOut();

    std::shared_ptr<platform::runtime::LocalStore> store();

    // The preloader finishes and the common project file arrives with two towns.
    void loadProject();

    // A full change: the request, the view ready, the location loaded.
    void enter(const game::LocationType& type, game::ScreenData data = {}) {
        screen->changeLocation(type, std::move(data));
        ASSERT_TRUE(lastAnnounced && lastAnnounced->isSuspended());
        lastAnnounced->suspender()->release();
        screen->dispatchScreenReady();
    }

    static std::shared_ptr<TestWindow> window(const std::string& name,
                                              std::shared_ptr<const game::IWindowDisplayParams> params);

    game::ScreenQueue::Item lastAnnounced;
    std::map<game::BaseWindowView*, std::shared_ptr<game::BaseWindowMediator>> mediated;
};

}  // namespace screenstest
