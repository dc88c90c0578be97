#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/ControlsInput.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Script.h"

using namespace platform::controls;
using platform::display::Event;
using platform::runtime::KeyEvent;
using platform::runtime::TextEvent;

namespace {

// Notes when the window's text entry is switched on and off.
struct RecordingHost : TextInputHost {
    std::vector<std::string> calls;
    void startTextInput(const platform::display::Rect& area) override {
        calls.push_back("start " + std::to_string(static_cast<int>(area.x)) + "," +
                        std::to_string(static_cast<int>(area.y)));
    }
    void stopTextInput() override { calls.emplace_back("stop"); }
};

// A 200 by 40 input at (100, 100); the input events go to the display list and the
// controls input alike, as the game's loop gives them.
struct TextInputFixture : controls_test::ControlsFixture {
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    ControlsInput input{display.stage(), host};
    std::shared_ptr<TextInput> field = std::make_shared<TextInput>(input, 200, 40);
    std::vector<std::string> events;

    void SetUp() override {
        field->setPosition(100, 100);
        display.stage().addChild(field);
        field->addEventListener(Event::CHANGE,
                                [this](Event&) { events.push_back("change:" + field->text()); });
        field->addEventListener(TextInput::ENTER,
                                [this](Event&) { events.push_back("enter:" + field->text()); });
    }
    void give(const platform::runtime::InputEvent& event) {
        display.handleInput(event);
        input.handleInput(event);
    }
    void type(const std::string& text) { give(TextEvent{text}); }
    void key(const std::string& name) { give(KeyEvent{true, name}); }
};

}  // namespace

TEST_F(TextInputFixture, ATapFocusesItAndTypedTextGoesIn) {
    type("ignored");  // nothing has the focus yet
    EXPECT_EQ(field->text(), "");
    tap(150, 120);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 100,100"}));
    type("ab");
    type("c");
    key("return");
    EXPECT_EQ(events, (std::vector<std::string>{"change:ab", "change:abc", "enter:abc"}));
    // A touch elsewhere ends the editing.
    tap(500, 500);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(host->calls.back(), "stop");
    type("d");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(TextInputFixture, TheMaximumLengthCutsTypedTextInUtf16Units) {
    field->setMaxChars(5);
    field->setFocus();
    type("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
    type("x");
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(events.size(), 1u);  // a key that changes nothing sends nothing
    key("backspace");
    key("backspace");
    type("\xF0\x9F\x98\x80!");  // an emoji counts two units: "abc" + 2 = 5, no room for "!"
    EXPECT_EQ(field->text(), "abc\xF0\x9F\x98\x80");
    key("backspace");  // takes the whole emoji
    EXPECT_EQ(field->text(), "abc");
    // A set text is kept whole.
    field->setText("longer than five");
    EXPECT_EQ(field->text(), "longer than five");
}

TEST_F(TextInputFixture, PasswordsShowDotsAndTheLookIsSettable) {
    field->setDisplayAsPassword(true);
    field->setText(
        "s\xC3\xA9"
        "cret");
    EXPECT_EQ(field->text(),
              "s\xC3\xA9"
              "cret");
    EXPECT_EQ(field->field().text(), "******");
    field->setDisplayAsPassword(false);
    EXPECT_EQ(field->field().text(),
              "s\xC3\xA9"
              "cret");

    field->setFontFamily("DejaVu Sans");
    field->setFontSize(20);
    field->setBold(true);
    field->setColor(0xffffff);
    Paddings pads;
    pads.left = pads.right = 10;
    field->setPaddings(pads);
    EXPECT_EQ(field->textFormat().size, 20);
    EXPECT_TRUE(field->textFormat().bold);
    EXPECT_EQ(field->textFormat().color, 0xffffffu);
    EXPECT_FLOAT_EQ(field->field().x(), 10);
    EXPECT_FLOAT_EQ(field->field().width(), 180);
    EXPECT_FLOAT_EQ(field->width(), 200);
}

TEST_F(TextInputFixture, AScriptTypeCommandEditsTheFocusedInputHeadless) {
    platform::runtime::Script script;
    script.parse("type hello world\n");
    tap(150, 120);
    for (const auto& command : script.commands()) type(command.args.at(0));
    EXPECT_EQ(field->text(), "hello world");
}

TEST_F(TextInputFixture, FocusEndsWithEscapeLeavingTheStageOrAReadOnlyInput) {
    field->setFocus();
    key("escape");
    EXPECT_FALSE(field->hasFocus());
    field->setFocus();
    field->removeFromParent();
    EXPECT_FALSE(field->hasFocus());
    field->setFocus();  // off the stage: refused
    EXPECT_FALSE(field->hasFocus());
    display.stage().addChild(field);
    field->setEditable(false);
    tap(150, 120);
    EXPECT_FALSE(field->hasFocus());
    // An input disposed while focused leaves no focus behind.
    auto other = display.stage().addChild(std::make_shared<TextInput>(input, 10, 10));
    other->setFocus();
    ASSERT_EQ(input.focus(), other.get());
    other->dispose();
    EXPECT_EQ(input.focus(), nullptr);
}

// A restart ends the controls input of the old display list while its text inputs may
// still be alive (held by a view, disposed later): they must not reach it afterwards.
TEST_F(TextInputFixture, AnInputThatOutlivesItsControlsInputIsInertAndSafe) {
    auto other = std::make_unique<ControlsInput>(display.stage(), host);
    auto orphan = std::make_shared<TextInput>(*other, 200, 40);
    orphan->setPosition(100, 300);
    display.stage().addChild(orphan);
    tap(150, 320);
    EXPECT_TRUE(orphan->hasFocus());
    other.reset();
    EXPECT_FALSE(orphan->hasFocus());
    tap(150, 320);  // no input to focus through any more
    EXPECT_FALSE(orphan->hasFocus());
    orphan->setEditable(false);
    display.stage().removeChild(orphan.get());
    orphan->dispose();
    orphan.reset();
}
