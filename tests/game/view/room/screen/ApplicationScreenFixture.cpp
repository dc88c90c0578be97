/*
 * Swaps the base fixture's own handling of added screens for a real application view fed by the
 * current screen's signals. The base set-up runs first, and its handler is dropped before the view
 * connects, so one request doesn't build two room screens. Tear-down cuts the signals before the
 * view goes.
 */
#include "ApplicationScreenFixture.h"

namespace roomscreentest {

ApplicationScreenFixture::ApplicationScreenFixture() = default;
ApplicationScreenFixture::~ApplicationScreenFixture() = default;

void ApplicationScreenFixture::SetUp() {
    RoomScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    screens.reset();
    app = std::make_shared<game::ApplicationView>();
    in.map<game::ApplicationView>().toValue(app);
    display.stage().addChildAt(app, 0);
    const auto current = in.getInstance<game::CurrentScreen>();
    appScreens.push_back(current->addScreen().add(app.get(), &game::ApplicationView::addScreen));
    // The view must show the item first, since activeScreen() is read afterwards; another kind of
    // screen leaves `screen` unchanged.
    appScreens.push_back(current->showScreen().add([this](const game::ScreenQueue::Item& item) {
        app->showScreen(item);
        if (const auto room = std::dynamic_pointer_cast<game::RoomScreenView>(app->activeScreen()))
            screen = room;
    }));
    appScreens.push_back(current->removeScreen().add(app.get(), &game::ApplicationView::removeScreen));
    appScreens.push_back(current->destroyScreen().add(app.get(), &game::ApplicationView::destroyScreen));
}

void ApplicationScreenFixture::TearDown() {
    appScreens.clear();
    if (app) app->removeFromParent();
    screen.reset();
    RoomScreenFixture::TearDown();
    app.reset();
}

}  // namespace roomscreentest
