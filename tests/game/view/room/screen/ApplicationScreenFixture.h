#pragma once

#include <memory>
#include <vector>

#include "game/model/screens/CurrentScreen.h"
#include "game/view/ApplicationView.h"
#include "game/view/room/screen/RoomScreenFixture.h"

namespace roomscreentest {

// The pier on its screen as the application view shows it, so that what looks for the
// room screen among the application's screens finds it where the game has it.
struct ApplicationScreenFixture : RoomScreenFixture {
    ApplicationScreenFixture();
    ~ApplicationScreenFixture() override;
    std::shared_ptr<game::ApplicationView> app;
    std::vector<platform::mvc::ScopedConnection> appScreens;

    void SetUp() override;
    void TearDown() override;
};

}  // namespace roomscreentest
