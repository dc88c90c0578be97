#include <gtest/gtest.h>

#include <limits>

#include "game/model/sound/AudioPlayer.h"

namespace game {
namespace {

TEST(AudioPlayer, TheVolumeStaysBetweenSilentAndFull) {
    const struct {
        double set;
        double read;
    } cases[] = {{0.5, 0.5}, {1, 1}, {0, 0},
                 {-0.2, 0},  {3, 1}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        AudioPlayer player;
        player.setVolume(c.set);
        EXPECT_EQ(player.volume(), c.read) << c.set;
    }
}

TEST(AudioPlayer, EffectsAreKeptInTheOrderTheyWereStarted) {
    AudioPlayer player;
    EXPECT_EQ(player.volume(), 1);
    player.startPlaySound("app:/common/sounds/click.mp3");
    player.startPlaySound("app:/common/sounds/piece.mp3");
    player.startPlaySound("app:/common/sounds/click.mp3");
    EXPECT_EQ(player.startedSounds(),
              (std::vector<std::string>{"app:/common/sounds/click.mp3", "app:/common/sounds/piece.mp3",
                                        "app:/common/sounds/click.mp3"}));
}

}  // namespace
}  // namespace game
