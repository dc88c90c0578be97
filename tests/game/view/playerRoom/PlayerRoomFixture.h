#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../controlMenu/HudFixture.h"
#include "platform/native/EventJournal.h"
#include "platform/native/LocalNotificationsSdk.h"

namespace game {
class Decor;
class DecorController;
class DecorView;
class PlayerRoomView;
}  // namespace game

namespace playerroomtest {

using hudtest::json;

// The apartment as the game builds it, over the HUD's player state: the demo's room,
// clock and comfort packs and the decor windows', every demo skin in the data root and the drawn background,
// the decor controller over the pieces each test gives, and the apartment's views mapped
// to their mediators as the player room's configuration maps them. Every line of the log
// that starts with "decor:" is kept; warnings and errors still reach stderr.
struct PlayerRoomFixture : hudtest::HudFixture {
    PlayerRoomFixture();
    ~PlayerRoomFixture() override;
    platform::native::EventJournal journal{clock, ""};
    std::shared_ptr<platform::native::LocalNotificationsSdk> sdk;
    std::shared_ptr<game::PlayerRoomView> room;
    std::vector<std::string> decorLog;
    int contentReady = 0;
    // Run when the room reports ready.
    std::function<void()> onReady;
    platform::mvc::ScopedConnection ready;
    std::vector<platform::mvc::ScopedConnection> listening;

    void SetUp() override;
    void TearDown() override;

    // The pieces given and three comfort levels (bounds 10, 25 and 40; a cup of 100 over an
    // hour at level 1), the player at `level`; the decor controller made.
    void startDecor(const json& decorItems, int level = 1);
    game::DecorController& decor();
    std::shared_ptr<game::Decor> piece(const std::string& name);
    // The room content on the stage, turned until it reports ready (or `ms` pass).
    void openRoom(double ms = 3000);
    void closeRoom();
    // The skin shown in a piece's placement panel, or null.
    game::DecorView* skin(const std::string& piece) const;
    int played(const std::string& sound) const;
    // Time goes by in frames of 1/60 s: the clock and its timers, and the tweens.
    void play(double seconds);
    // A tap that begins and ends on the object, bubbling up from it.
    static void tap(platform::display::DisplayObject& object);
    // The room's coffee table view, or null.
    game::UIControlView* coffee() const;
    // Removes a skin pack from the data root, so that it fails to load.
    void removeSkin(const std::string& file);
};

}  // namespace playerroomtest
