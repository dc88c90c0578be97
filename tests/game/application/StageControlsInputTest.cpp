/*
 * Plays small tap-and-type scripts against a stage and checks that the text lands in the input
 * that was tapped. The loop's frame callback advances the stage, while the test moves the virtual
 * clock by one frame between turns. One controls object serves both display lists, so it has to
 * follow the replacement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/application/StageControlsInput.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Clock.h"
#include "platform/display/NativeStage.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/runtime/EventLoop.h"

using platform::controls::TextInput;
using platform::display::NativeStage;

namespace {

// A headless run whose script taps a text input and types into it, as the launcher wires it.
struct TypedScript : ::testing::Test {
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    NativeStage stage{400, 200, false};
    game::StageControlsInput controls{stage, std::make_shared<platform::controls::TextInputHost>()};

    void SetUp() override {
        // The callback receives milliseconds and the stage is given seconds, so 500 becomes 0.5.
        loop.setFrameCallback([this](double ms) { stage.advanceTime(ms / 1000); });
    }
    std::shared_ptr<TextInput> addInput() {
        // `controls.current()` is null until a display list has been started, so a test must start
        // one before it adds an input.
        auto field = std::make_shared<TextInput>(*controls.current(), 200, 40);
        field->setName("name");
        field->setPosition(100, 100);
        stage.displayList()->stage().addChild(field);
        return field;
    }
    void play(const std::string& text) {
        platform::display::ScriptPlayer player{loop, stage, [](const std::string&) {}};
        player.parse(text);
        player.start();
        // The limit of 600 turns keeps a script that neither finishes nor fails from hanging the
        // test.
        for (int i = 0; i < 600 && !player.finished() && !player.failure(); ++i) {
            loop.turn();
            clock.waitFrame(platform::runtime::EventLoop::FRAME_MS);
        }
        ASSERT_FALSE(player.failure()) << *player.failure();
    }
};

}  // namespace

TEST_F(TypedScript, TypedTextReachesTheTappedInputAlsoAfterTheDisplayListIsReplaced) {
    EXPECT_EQ(controls.current(), nullptr) << "no display list yet";
    stage.startDisplayList(400, 200);
    auto first = addInput();
    play("tap name\ntype Anna\n");
    EXPECT_EQ(first->text(), "Anna");

    // A restart: the old list goes, a new one comes with its own input.
    stage.disposeDisplayList();
    stage.startDisplayList(400, 200);
    auto second = addInput();
    play("tap name\ntype Bo\n");
    EXPECT_EQ(second->text(), "Bo");
    // The test still holds the first input after its list is gone; its unchanged text shows that
    // "Bo" did not reach it.
    EXPECT_EQ(first->text(), "Anna");
}
