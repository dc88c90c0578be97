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

    void SetUp() override {
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        game::LocalizationController::resetClassState();
        game::LocalizationController::currentLanguage("en");
        in.map<game::HardRestart>(game::HARD_RESTART).toValue(std::make_shared<game::HardRestart>([this] {
            ++restarts;
        }));
        in.map<platform::core::Clock>().toValue(clock);
        in.map<platform::runtime::EventLoop>().toValue(loop);
        in.map<platform::mvc::Injector>().toValue(
            std::shared_ptr<platform::mvc::Injector>(std::shared_ptr<platform::mvc::Injector>(), &in));
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>());
        in.map<game::Platform>().toValue(const_cast<game::Platform&>(game::Platform::ANDROID));
        in.map<game::Environment>().toSingleton<game::EnvironmentAndroid>();
        in.map<game::Assets>().toValue(assets);
        in.map<game::AssetEnvironmentRoot>().asSingleton();
        in.map<game::NtfPreloaderCompleted>().asSingleton();
        in.map<game::NtfWindowAdded>().asSingleton();
        in.map<game::NtfWindowRemoved>().asSingleton();
        in.map<game::NtfApplicationScreenChanged>().asSingleton();
        in.map<game::NtfShowMeHowHide>().asSingleton();
        in.map<game::WindowsList>().asSingleton();
        in.map<game::CurrentScreen>().asSingleton();
        windows = in.getInstance<game::WindowsList>();
        screen = in.getInstance<game::CurrentScreen>();
        windows->register_();
        screen->register_();
        in.getInstance<game::NtfWindowAdded>()->add(
            [this](const std::shared_ptr<game::IWindow>& w, bool only) {
                events.push_back("added " + w->windowName() + (only ? " only" : ""));
            });
        in.getInstance<game::NtfWindowRemoved>()->add(
            [this](const std::shared_ptr<game::IWindow>& w, bool empty) {
                events.push_back("removed " + (w ? w->windowName() : std::string("none")) +
                                 (empty ? " empty" : ""));
            });
        // What window mediators take: the slides' juggler, the sounds, the tutorial notices.
        game::TweenAnimationUtils::useJuggler(&juggler);
        in.map<game::ScreenSize>().toValue(std::make_shared<game::ScreenSize>());
        in.map<game::AudioPlayer>().toValue(audio);
        in.map<game::NtfShowMeQuestPanel>().asSingleton();
        in.map<game::NtfDeactivateStep>().asSingleton();
        in.map<game::NtfSendGlobalTutorPoint>().asSingleton();
        in.map<game::NtfConditionTargetCLicked>().asSingleton();
        in.map<game::NtfTutorPointerRequest>().asSingleton();
        in.map<game::NtfShowTutorItem>().asSingleton();
        in.map<game::NtfTutorialStepRequest>().asSingleton();
        // As the mediator map gives each window on the stage its mediator, and ends it
        // when the window leaves.
        in.getInstance<game::NtfWindowAdded>()->add([this](const std::shared_ptr<game::IWindow>& w, bool) {
            const auto view = std::dynamic_pointer_cast<game::BaseWindowView>(w);
            if (!view || mediated.count(view.get())) return;
            platform::mvc::ScopedValues scoped{
                {typeid(game::BaseWindowView), view},
                {typeid(platform::mvc::IView), std::static_pointer_cast<platform::mvc::IView>(view)}};
            auto mediator = in.instantiateWith<game::BaseWindowMediator>(&scoped);
            mediated[view.get()] = mediator;
            mediator->initialize();
        });
        in.getInstance<game::NtfWindowRemoved>()->add([this](const std::shared_ptr<game::IWindow>& w, bool) {
            const auto found = mediated.find(dynamic_cast<game::BaseWindowView*>(w.get()));
            if (found == mediated.end()) return;
            const auto mediator = found->second;
            mediated.erase(found);
            mediator->destroy();
        });
        in.getInstance<game::NtfShowMeHowHide>()->add([this] { events.push_back("hide pointer"); });
        screen->addScreen().add([this](const game::ScreenQueue::Item& item, const game::ScreenData&,
                                       const game::ScreenQueue::Callback&) { lastAnnounced = item; });
        windows->resize(game::Size(1334, 750), game::ScreenScale(1334, 750, 1334, 750));
    }

    void TearDown() override {
        for (const auto& [view, mediator] : mediated) mediator->destroy();
        mediated.clear();
        game::TweenAnimationUtils::useJuggler(nullptr);
        game::LocalizationController::resetClassState();
        registry.reset();
    }

    // Lets every window's slide run to its end.
    void slideOut() { juggler.advanceTime(1); }

    std::shared_ptr<platform::runtime::LocalStore> store() { return registry->open("rur3"); }

    // The preloader finishes and the common project file arrives with two towns.
    void loadProject() {
        in.getInstance<game::NtfPreloaderCompleted>()->dispatch();
        ASSERT_EQ(assets->refers.size(), 1u);
        const std::string json = R"({"data": {"town": [{"name": "first_town"}, {"name": "second_town"}]}})";
        const auto item = delivered.make<game::RequestJsonResourceItem>(
            "app-storage:/common/_project.json", game::ResourceType::REQUEST_JSON, json);
        assets->refers.front()->resourcesComplete({{"project", item}});
    }

    // A full change: the request, the view ready, the location loaded.
    void enter(const game::LocationType& type, game::ScreenData data = {}) {
        screen->changeLocation(type, std::move(data));
        ASSERT_TRUE(lastAnnounced && lastAnnounced->isSuspended());
        lastAnnounced->suspender()->release();
        screen->dispatchScreenReady();
    }

    static std::shared_ptr<TestWindow> window(const std::string& name,
                                              std::shared_ptr<const game::IWindowDisplayParams> params) {
        return std::make_shared<TestWindow>(name, std::move(params));
    }

    game::ScreenQueue::Item lastAnnounced;
    std::map<game::BaseWindowView*, std::shared_ptr<game::BaseWindowMediator>> mediated;
};

}  // namespace screenstest
