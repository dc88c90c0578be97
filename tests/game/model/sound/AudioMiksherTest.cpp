/*
 * Checks the mixer's channels: their volumes and storage, which sounds stay listed, where playback
 * starts, and how fades and delayed stops run. Two kinds of time are at work and the tests move
 * them separately: the juggler drives the volume ramps and is advanced by hand, while the loop on
 * the virtual clock drives the timer that stops a faded channel. What the mixer does is read from
 * the listening device, and what it stores from a second registry over the same folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/sound/AudioMiksher.h"
#include "game/model/sound/HeardDevice.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Clock.h"
#include "platform/display/Juggler.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/TempDir.h"

namespace game {
namespace {

using Names = std::vector<std::string>;
using platform::runtime::LocalStoreRegistry;

// The mixer over a device that only listens, the store "rur3" of a temporary folder, the
// loop of a virtual clock and a juggler advanced by hand.
struct AudioMiksherTest : ::testing::Test {
    testsupport::TempDir dir;
    // Declared before the registry and the loop, which are both built from it.
    platform::core::VirtualClock clock;
    std::unique_ptr<LocalStoreRegistry> registry = std::make_unique<LocalStoreRegistry>(dir.path(), clock);
    platform::runtime::EventLoop loop{clock};
    platform::display::Juggler juggler;
    std::shared_ptr<soundtest::HeardDevice> device = std::make_shared<soundtest::HeardDevice>();

    void SetUp() override {
        // Both installs hand out plain pointers to this fixture's members, so TearDown has to take
        // them back before the members are destroyed. A test's own mixer is gone by then, as a
        // local of the test's body.
        LocalStoreRegistry::install(registry.get());
        TweenAnimationUtils::useJuggler(&juggler);
    }
    void TearDown() override {
        TweenAnimationUtils::useJuggler(nullptr);
        LocalStoreRegistry::install(nullptr);
    }

    AudioMiksher::Sound sound(const std::string& name) { return device->load("", "app:/" + name + ".mp3"); }
    std::unique_ptr<AudioMiksher> mixer() { return std::make_unique<AudioMiksher>(device, &loop); }
    static Names names(const AudioMiksher::Listed& listed) {
        Names names;
        for (const auto& object : listed) names.push_back(object->name());
        return names;
    }
    // Looked up anew on each call, so a test sees the volume as it is now. With nothing played, at
    // throws.
    const soundtest::HeardDevice::Heard& lastPlayback() const { return device->playbacks.at(device->last); }
    // Goes frame by frame with a turn of the loop after each step, so timers fire close to their
    // time. It ends on the first frame at or past the asked time and may overrun by less than a
    // frame.
    void turnFor(double ms) {
        const double until = clock.monotonicMs() + ms;
        while (clock.monotonicMs() < until) {
            clock.advance(platform::runtime::EventLoop::FRAME_MS);
            loop.turn();
        }
    }
    // The key as a second opener of the store's file reads it now.
    platform::core::Value storedOnDisk(const std::string& key) {
        // A fresh registry shows only what has reached the disk, not what the fixture's registry
        // holds in memory. The value is copied because this registry ends with the call.
        LocalStoreRegistry other(dir.path(), clock);
        return other.open("rur3")->get(key).deepCopy();
    }
};

TEST_F(AudioMiksherTest, WithNothingStoredTheMusicPlaysAtAQuarterAndAStored0KeepsAChannelSilent) {
    {
        const auto mix = mixer();
        EXPECT_EQ(mix->getVolume(AudioChenals::MUSIC), 0.25);
        for (const auto channel : {AudioChenals::EMBIENT, AudioChenals::EFFECTS, AudioChenals::LOOPED_SOUNDS})
            EXPECT_EQ(mix->getVolume(channel), 1);
        mix->addSound(sound("theme"), AudioChenals::MUSIC);
        EXPECT_EQ(lastPlayback().volume, 0.25);
        EXPECT_TRUE(registry->open("rur3")->get("volume").isObject()) << "made empty when missing";
    }
    EXPECT_TRUE(storedOnDisk("volume").isNullish()) << "but not written";

    // The stored 0 counts as a real value and does not fall back to 0.25. EFFECTS is missing from
    // the object and so keeps its default of 1.
    registry->open("rur3")->set("volume", platform::core::Value::fromJson(R"({"MUSIC": 0})"));
    const auto mix = mixer();
    mix->addSound(sound("theme"), AudioChenals::MUSIC);
    EXPECT_EQ(lastPlayback().volume, 0);
    EXPECT_EQ(mix->getVolume(AudioChenals::EFFECTS), 1);
}

// Effects play side by side, the list keeping the newest only; a new music stops the old
// one at once, which stays listed until the channel is cleared.
TEST_F(AudioMiksherTest, EffectsPlayOnSideBySideAndNewMusicStopsTheOldOneThatStaysListed) {
    const auto mix = mixer();
    // With no channel named, a sound goes to EFFECTS.
    mix->addSound(sound("click"));
    mix->addSound(sound("coin"));
    EXPECT_EQ(device->playingNames(), (Names{"app:/click.mp3", "app:/coin.mp3"}));
    EXPECT_EQ(names(mix->listed(AudioChenals::EFFECTS)), Names{"app:/coin.mp3"});

    mix->addSound(sound("map"), AudioChenals::MUSIC);
    mix->addSound(sound("room"), AudioChenals::MUSIC);
    EXPECT_EQ(device->calls.back(), "play app:/room.mp3 on MUSIC from 80");
    // The old music's stop comes just before the new one's play, so the two never sound together.
    EXPECT_EQ(device->calls[device->calls.size() - 2], "stop app:/map.mp3");
    EXPECT_EQ(names(mix->listed(AudioChenals::MUSIC)), (Names{"app:/map.mp3", "app:/room.mp3"}));
    EXPECT_TRUE(lastPlayback().how.stream) << "the music streams";
    mix->clearQueueSound(AudioChenals::MUSIC);
    EXPECT_TRUE(mix->listed(AudioChenals::MUSIC).empty());
    EXPECT_EQ(device->playingNames(), (Names{"app:/click.mp3", "app:/coin.mp3"}));
}

TEST_F(AudioMiksherTest, ALoopStartsAt80MsAndEachRepeatThereAgainAndAnEffectAtItsOffset) {
    const auto mix = mixer();
    // The 300 has no effect on a loop, which starts at 80; the effect further down does start at
    // its 300.
    mix->addSound(sound("tick"), AudioChenals::LOOPED_SOUNDS, 300, true);
    EXPECT_EQ(device->calls.back(), "play app:/tick.mp3 on LOOPED_SOUNDS from 80 fading in");
    EXPECT_TRUE(lastPlayback().how.loop);
    // Plays the part of the device reporting that the sound has run out, which is what makes the
    // mixer start a loop again.
    device->end(device->last);
    EXPECT_EQ(device->calls.back(), "play app:/tick.mp3 on LOOPED_SOUNDS from 80") << "again, without fade";

    mix->addSound(sound("chime"), AudioChenals::EFFECTS, 300);
    EXPECT_EQ(device->calls.back(), "play app:/chime.mp3 on EFFECTS from 300");
    const size_t calls = device->calls.size();
    device->end(device->last);
    EXPECT_EQ(device->calls.size(), calls) << "an effect ends once";
}

TEST_F(AudioMiksherTest, AFadeInRisesLinearlyToTheChannelsVolumeOverASecond) {
    const auto mix = mixer();
    mix->setVolume(0.5, AudioChenals::EFFECTS);
    mix->addSound(sound("chime"), AudioChenals::EFFECTS, 0, true);
    std::vector<double> volumes{lastPlayback().volume};
    // Each step is a quarter of the one-second ramp, so the volume rises by 0.5 * 0.25 = 0.125.
    // The fourth step reaches 0.5 and the fifth must not go past it.
    for (int frame = 0; frame < 5; ++frame) {
        juggler.advanceTime(0.25);
        volumes.push_back(lastPlayback().volume);
    }
    EXPECT_EQ(volumes, (std::vector<double>{0, 0.125, 0.25, 0.375, 0.5, 0.5}));
    juggler.advanceTime(0.25);
    EXPECT_FALSE(mix->listed(AudioChenals::EFFECTS).front()->ramping());
    EXPECT_EQ(juggler.numObjects(), 0u) << "off the juggler once the ramp is over";
}

// While the juggler stands still a fading clear silences at once; the loop's timer stops,
// a second later, whatever the channel holds then, the sound added meanwhile too, and the
// faded one that sound pushed off the list.
TEST_F(AudioMiksherTest, AFadingClearOnAStoppedJugglerSilencesAtOnceAndStopsASecondLater) {
    auto mix = mixer();
    mix->addSound(sound("wind"), AudioChenals::LOOPED_SOUNDS);
    // At a time scale of 0 the juggler's time does not move, so no ramp could ever finish.
    juggler.setTimeScale(0);
    mix->clearQueueSound(AudioChenals::LOOPED_SOUNDS, true);
    EXPECT_EQ(lastPlayback().volume, 0);
    turnFor(500);
    mix->addSound(sound("rain"), AudioChenals::LOOPED_SOUNDS);
    EXPECT_EQ(device->playingNames(), (Names{"app:/wind.mp3", "app:/rain.mp3"}));
    // 500 + 520 = 1020 ms since the clear, just past its second. The rain, added halfway, is
    // stopped after about half a second of its own.
    turnFor(520);
    EXPECT_TRUE(device->playingNames().empty());
    EXPECT_TRUE(mix->listed(AudioChenals::LOOPED_SOUNDS).empty());

    // A mixer that goes stops what its fading clear was to stop.
    mix->addSound(sound("surf"), AudioChenals::EMBIENT);
    // The fading clear leaves the sound playing until its timer fires. The mixer is destroyed
    // before that, with no turn of the loop, so the stop has to come from its destruction.
    mix->clearQueueSound(AudioChenals::EMBIENT, true);
    mix.reset();
    EXPECT_TRUE(device->playingNames().empty());
}

TEST_F(AudioMiksherTest, AVolumeOf0GlidesThePlayingLoopToSilenceOverASecondAndIsStored) {
    const auto mix = mixer();
    mix->addSound(sound("tick"), AudioChenals::LOOPED_SOUNDS);
    mix->setVolume(0, AudioChenals::LOOPED_SOUNDS);
    // The channel starts at its default of 1, so half of the one-second glide leaves 0.5.
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(lastPlayback().volume, 0.5);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(lastPlayback().volume, 0);
    mix->addSound(sound("clock"), AudioChenals::LOOPED_SOUNDS);
    EXPECT_EQ(lastPlayback().volume, 0) << "later sounds start at it";
    // Only the channel that was set is written; the others keep their defaults without being
    // stored.
    EXPECT_EQ(storedOnDisk("volume").toJson(), R"({"LOOPED_SOUNDS":0})");
}

TEST_F(AudioMiksherTest, ASoundTheDeviceRefusesStaysListedSilentAndTakesNoRamp) {
    const auto mix = mixer();
    device->refuse = true;
    mix->addSound(sound("tick"), AudioChenals::LOOPED_SOUNDS, 0, true);
    ASSERT_EQ(mix->listed(AudioChenals::LOOPED_SOUNDS).size(), 1u);
    // A reference into the mixer's own list, so it is used only before the channel is cleared.
    const auto& object = mix->listed(AudioChenals::LOOPED_SOUNDS).front();
    // A handle of 0 means there is no playback, so neither the asked fade nor the later change of
    // volume has anything to ramp.
    EXPECT_EQ(object->handle(), 0u);
    mix->setVolume(0.3, AudioChenals::LOOPED_SOUNDS);
    EXPECT_FALSE(object->ramping());
    EXPECT_EQ(juggler.numObjects(), 0u);
    mix->clearQueueSound(AudioChenals::LOOPED_SOUNDS, true);
    EXPECT_TRUE(device->playbacks.empty());
}

}  // namespace
}  // namespace game
