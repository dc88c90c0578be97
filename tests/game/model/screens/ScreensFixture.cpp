/*
 * Builds the services around the current screen and the windows list on a plain injector, and
 * takes them down again after each test. SetUp maps the values and singletons first, then
 * registers the two services and connects listeners that record events and give windows their
 * mediators. The singleton notifications are what joins the parts: a listener added here hears
 * what the services send through the same object. Some state lives in classes rather than in the
 * fixture, so it is reset on both sides of a test.
 */
#include "ScreensFixture.h"

namespace screenstest {

ScreensFixture::ScreensFixture() = default;
ScreensFixture::~ScreensFixture() = default;

void ScreensFixture::SetUp() {
    registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
    // Only a raw pointer is handed over; the fixture keeps ownership, so the registry must live
    // until TearDown.
    platform::runtime::LocalStoreRegistry::install(registry.get());
    // The language is class-wide state, so it is reset and set to a fixed value; otherwise texts
    // could depend on the test that ran before.
    game::LocalizationController::resetClassState();
    game::LocalizationController::currentLanguage("en");
    // Counts the restarts asked for instead of carrying them out.
    in.map<game::HardRestart>(game::HARD_RESTART).toValue(std::make_shared<game::HardRestart>([this] {
        ++restarts;
    }));
    in.map<platform::core::Clock>().toValue(clock);
    in.map<platform::runtime::EventLoop>().toValue(loop);
    // A shared pointer with an empty owner: it points at the fixture's injector but never deletes
    // it, which matters because the injector is a plain member.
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
    // Connected before the mediator listener below.
    in.getInstance<game::NtfWindowAdded>()->add([this](const std::shared_ptr<game::IWindow>& w, bool only) {
        events.push_back("added " + w->windowName() + (only ? " only" : ""));
    });
    in.getInstance<game::NtfWindowRemoved>()->add([this](const std::shared_ptr<game::IWindow>& w,
                                                         bool empty) {
        // The notification may come without a window, hence the check for null.
        events.push_back("removed " + (w ? w->windowName() : std::string("none")) + (empty ? " empty" : ""));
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
        // Windows of other kinds get no mediator, and a window announced again keeps the one it
        // has.
        if (!view || mediated.count(view.get())) return;
        // The window is offered under both types for this one creation, so the injector holds no
        // lasting mapping to a particular window.
        platform::mvc::ScopedValues scoped{
            {typeid(game::BaseWindowView), view},
            {typeid(platform::mvc::IView), std::static_pointer_cast<platform::mvc::IView>(view)}};
        auto mediator = in.instantiateWith<game::BaseWindowMediator>(&scoped);
        // Stored before initialize(), so a window removed during that call is already found by the
        // listener below.
        mediated[view.get()] = mediator;
        mediator->initialize();
    });
    in.getInstance<game::NtfWindowRemoved>()->add([this](const std::shared_ptr<game::IWindow>& w, bool) {
        const auto found = mediated.find(dynamic_cast<game::BaseWindowView*>(w.get()));
        if (found == mediated.end()) return;
        const auto mediator = found->second;
        // Erased before destroy(), so a nested removal finds nothing and cannot end the mediator
        // twice. The local pointer keeps it alive meanwhile.
        mediated.erase(found);
        mediator->destroy();
    });
    in.getInstance<game::NtfShowMeHowHide>()->add([this] { events.push_back("hide pointer"); });
    // enter() relies on this to reach the item whose view it reports as ready.
    screen->addScreen().add([this](const game::ScreenQueue::Item& item, const game::ScreenData&,
                                   const game::ScreenQueue::Callback&) { lastAnnounced = item; });
    windows->resize(game::Size(1334, 750), game::ScreenScale(1334, 750, 1334, 750));
}

void ScreensFixture::TearDown() {
    // Mediators of windows still open are ended while the juggler and the registry are still
    // there.
    for (const auto& [view, mediator] : mediated) mediator->destroy();
    mediated.clear();
    // The class would otherwise keep a pointer to a member of a fixture that is gone.
    game::TweenAnimationUtils::useJuggler(nullptr);
    game::LocalizationController::resetClassState();
    registry.reset();
}

void ScreensFixture::slideOut() {
    // The whole slide is covered by one step of the juggler, with no waiting in real time.
    juggler.advanceTime(1);
}

auto ScreensFixture::store() -> std::shared_ptr<platform::runtime::LocalStore> {
    // Opened through the fixture's registry, so its files lie in the temporary directory. The
    // registry exists only between SetUp and TearDown.
    return registry->open("rur3");
}

void ScreensFixture::loadProject() {
    in.getInstance<game::NtfPreloaderCompleted>()->dispatch();
    // The notification makes the current screen register with the assets. Exactly one request must
    // be open, since the first one is answered below. A failed check leaves this method only, and
    // the calling test goes on.
    ASSERT_EQ(assets->refers.size(), 1u);
    const std::string json = R"({"data": {"town": [{"name": "first_town"}, {"name": "second_town"}]}})";
    const auto item = delivered.make<game::RequestJsonResourceItem>("app-storage:/common/_project.json",
                                                                    game::ResourceType::REQUEST_JSON, json);
    assets->refers.front()->resourcesComplete({{"project", item}});
}

auto ScreensFixture::window(const std::string& name, std::shared_ptr<const game::IWindowDisplayParams> params)
    -> std::shared_ptr<TestWindow> {
    return std::make_shared<TestWindow>(name, std::move(params));
}

}  // namespace screenstest
