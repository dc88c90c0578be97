/*
 * Builds and takes down the surroundings that the HUD tests run in, on top of the window fixture:
 * local stores, injector mappings, the profile and the HUD's clip pack. A test calls start() after
 * SetUp, then enter() for a location, and then opens its views, which TearDown disposes.
 */
#include "HudFixture.h"

namespace hudtest {

HudFixture::HudFixture() = default;
HudFixture::~HudFixture() = default;

void HudFixture::SetUp() {
    WindowFixture::SetUp();
    registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
    platform::runtime::LocalStoreRegistry::install(registry.get());
    // The aliasing constructor with an empty owner gives a pointer that does not own the display,
    // so the injector never deletes this fixture member.
    in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
        std::shared_ptr<platform::display::DisplayList>(), &display));
    in.map<game::NtfManualConditionTargetCLicked>().asSingleton();
    in.map<game::NtfShowCollectionProgress>().asSingleton();
    in.map<game::TutorialController>().toValue(tutorials);
    in.map<game::Collections>().asSingleton();
    wiring.wire(in, clock);
    std::ifstream file(testsupport::contentDir() + "/ui/common/x1/control_map_ui.json");
    installPack("common/x1/control_map_ui.zip", json::parse(file));
}

void HudFixture::TearDown() {
    for (const auto& view : views) {
        display.stage().removeChild(view.get());
        view->dispose();
    }
    views.clear();
    announced.reset();
    // A test that never called start() has no screen.
    if (screen) screen->remove();
    if (in.hasMapping<game::Collections>()) in.unmap<game::Collections>();
    wiring.unwire();
    WindowFixture::TearDown();
    registry.reset();
}

void HudFixture::enter(const game::LocationType& type) {
    screen->changeLocation(type);
    screen->dispatchScreenReady();
    // Drops the changes recorded on the way in, so a test sees just those it causes later.
    changes.clear();
}

// The listener writes through the reference, so the vector must outlive the returned connection.
auto HudFixture::listenForPointer(std::vector<platform::display::DisplayObject*>& pointed)
    -> platform::mvc::ScopedConnection {
    return in.getInstance<game::NtfShowTutorItem>()->add(
        [&pointed](const std::shared_ptr<platform::display::DisplayObject>& object,
                   const platform::display::Point&, const std::string& where) {
            pointed.push_back(object.get());
            EXPECT_EQ(where, "top");
        });
}

void HudFixture::wait(double ms) {
    // Time moves in whole steps of 10 ms, so 25 ms advances the clock by 30.
    for (double passed = 0; passed < ms; passed += 10) {
        clock.advance(10);
        loop->turn();
    }
}

auto HudFixture::openWindow() -> std::shared_ptr<PackWindow> {
    installPack("win/test.zip", windowPack());
    auto window = std::make_shared<PackWindow>("app:/win/test.zip", false, true, false);
    windows->addWindow(window);
    EXPECT_TRUE(loaded(*window));
    return window;
}

}  // namespace hudtest
