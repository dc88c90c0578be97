/*
 * Checks the dialogue panel: where its two name plates stand and how they move, and which field
 * its sentences are written to. dialog() builds the panel from an in-memory pack and stages it,
 * then the tests add characters, choose the active side and let time pass with frames(). Plate
 * positions are worked out from the panel width of 600 and the plate size of 100 x 30. Sentences
 * come from a small queue that the panel empties one call at a time. The last test takes parts out
 * of the pack and checks that they are missed at the right moment.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "PackControlFixture.h"
#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/uiElements/UIDialogPanel.h"
#include "game/asset/uiElements/UINamePanel.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIPackFixture.h"
#include "game/model/interviews/ISentenceQueue.h"
#include "game/model/interviews/NamePosition.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"
#include "platform/display/ColorMatrixFilter.h"

using namespace game;
using namespace controlstest;

namespace {

// A queue filled once at construction. popSentence must not be called on an empty queue, so a
// reader has to ask hasSentences first.
class Sentences : public ISentenceQueue {
public:
    explicit Sentences(std::deque<std::string> queued) : _queued(std::move(queued)) {}
    bool hasSentences() const override { return !_queued.empty(); }
    std::string popSentence() override {
        std::string next = _queued.front();
        _queued.pop_front();
        return next;
    }

private:
    std::deque<std::string> _queued;
};

// A dialogue panel 600 wide with both message fields and two name plates (100 x 30) at y 10.
json dialogPack(bool withSingle = true) {
    json panel = json::array({shape("panel_bounds", 0, 0, 600, 150), text("message_text", {{"y", 50}})});
    // Optional so that a test can build a panel without the field for monologues.
    if (withSingle) panel.push_back(text("message_text_single", {{"y", 50}}));
    panel.push_back(instance("panel_name_left", "plate", withType("name_panel", {{"y", 10}})));
    // Has to stay the last element: the test for missing parts removes the right plate by dropping
    // the end of this list.
    panel.push_back(instance("panel_name_right", "plate", withType("name_panel", {{"y", 10}})));
    json items = json::array(
        {uipacktest::clip("plate", json::array({text("txt_name")})), uipacktest::clip("dialog_art", panel),
         uipacktest::clip("control",
                          json::array({instance("dialog", "dialog_art", withType("dialog_panel"))}))});
    return uipacktest::pack(items);
}

// Keeps the clip alive behind the panel reference that dialog() hands out.
class UIDialogPanelTest : public PackControlFixture {
protected:
    void SetUp() override { TweenAnimationUtils::useJuggler(&display.juggler()); }
    // The juggler setting is shared between tests, so it is cleared before the display it points
    // to is taken down.
    void TearDown() override {
        TweenAnimationUtils::useJuggler(nullptr);
        PackControlFixture::TearDown();
    }
    // Advances animation alone; the characters here name no picture source, so there is no load to
    // wait for.
    void frames(int count) {
        for (int i = 0; i < count; ++i) display.advanceTime(1.0 / 60);
    }
    std::shared_ptr<CharacterAsset> character(const std::string& name) {
        return std::make_shared<CharacterAsset>(
            root, platform::core::Value::fromJson(R"({"name": ")" + name + R"("})"));
    }
    // Returns a reference into the clip held by _clip, valid until the next call or the end of the
    // fixture.
    UIDialogPanel& dialog() {
        _clip = clipOf(dialogPack());
        display.stage().addChild(_clip);
        auto* panel = control<UIDialogPanel>(_clip, "dialog");
        // Throws because the ASSERT macros cannot be used in a function that returns a value.
        if (!panel) throw std::runtime_error("no dialogue panel");
        return *panel;
    }

private:
    std::shared_ptr<UIClip> _clip;
};

TEST_F(UIDialogPanelTest, TheFirstSpeakersPlateStandsAtOnceInItsActivePlaceAndOnlyRises) {
    auto& panel = dialog();
    auto& left = panel.leftNamePanel();
    auto& right = panel.rightNamePanel();
    EXPECT_EQ(panel.baseWidth(), 600);
    EXPECT_FALSE(left.visible());
    EXPECT_FALSE(right.visible());
    EXPECT_EQ(left.baseParentWidth(), 600);
    // The names align towards each other's plates: the left one ends at its right edge, the right
    // one starts at its left edge.
    EXPECT_EQ(left.nameText()->format().horizontalAlign, platform::display::HorizontalAlign::Right);
    EXPECT_EQ(right.nameText()->format().horizontalAlign, platform::display::HorizontalAlign::Left);

    const auto vera = character("vera");
    panel.addCharacter(*vera, NamePosition::LEFT.order());
    panel.setIsActive(NamePosition::LEFT);
    frames(1);
    EXPECT_TRUE(left.visible());
    // The active left plate ends at two thirds of the panel: 2 * 600 / 3 - 100 = 300. It is there
    // after one frame, so the first speaker's plate is placed rather than slid.
    EXPECT_FLOAT_EQ(left.x(), 2 * 600 / 3.f - 100) << "no slide from the left edge";
    EXPECT_FLOAT_EQ(left.alpha(), 1);
    EXPECT_LT(left.y(), 10) << "rising";
    // The rise is an eighth of the plate's height, 30 / 8 = 3.75, from 10 to 6.25. One frame in,
    // the plate is somewhere between the two.
    EXPECT_GT(left.y(), 10 - 30 / 8.f);
    frames(40);
    EXPECT_FLOAT_EQ(left.x(), 300);
    EXPECT_FLOAT_EQ(left.y(), 10 - 30 / 8.f);
    EXPECT_EQ(left.filter(), nullptr);
}

TEST_F(UIDialogPanelTest, WhenTheSpeakerChangesTheOtherPlateIsPushedOutDarkenedAndLowered) {
    auto& panel = dialog();
    auto& left = panel.leftNamePanel();
    auto& right = panel.rightNamePanel();
    const auto vera = character("vera");
    const auto marta = character("marta");
    panel.addCharacter(*vera, NamePosition::LEFT.order());
    panel.setIsActive(NamePosition::LEFT);
    frames(40);
    // The second speaker arrives after the first plate has settled, so the left plate starts its
    // way out from x 300.
    panel.addCharacter(*marta, NamePosition::RIGHT.order());
    panel.setIsActive(NamePosition::RIGHT);
    frames(40);
    // The active right plate starts at one third, x 200. The left one is pushed to 200 - 100 =
    // 100, so the two meet edge to edge without overlapping.
    EXPECT_FLOAT_EQ(right.x(), 600 / 3.f);
    EXPECT_FLOAT_EQ(right.y(), 10 - 30 / 8.f);
    EXPECT_FLOAT_EQ(right.alpha(), 1);
    EXPECT_EQ(right.filter(), nullptr);
    EXPECT_FLOAT_EQ(left.x(), 600 / 3.f - 100);
    EXPECT_FLOAT_EQ(left.y(), 0);
    EXPECT_FLOAT_EQ(left.alpha(), UINamePanel::INACTIVE_ALPHA);
    // Each plate has its own darkening filter, and it is set only while the plate is the inactive
    // one.
    EXPECT_EQ(left.filter(), left.darkening());

    // A removed speaker's plate slides out of its side.
    panel.removeCharacter(*marta, NamePosition::RIGHT.order());
    frames(30);
    // 600 is the panel's full width, so the plate has moved completely past the right edge, and it
    // has faded out as well.
    EXPECT_FLOAT_EQ(right.x(), 600);
    EXPECT_FLOAT_EQ(right.alpha(), 0);
}

TEST_F(UIDialogPanelTest, SentencesReplaceTheWholeMessageAndAnEmptySceneLeavesIt) {
    auto& panel = dialog();
    // The leading spaces are part of the text and must reach the field untouched.
    Sentences scene({"   First chunk.", "   Second chunk."});
    EXPECT_TRUE(panel.readSentences(scene));
    EXPECT_EQ(panel.messageText()->text(), "   First chunk.");
    EXPECT_TRUE(panel.readSentences(scene));
    EXPECT_EQ(panel.messageText()->text(), "   Second chunk.");
    // The result tells the caller whether a sentence was shown. At the end of the queue it is
    // false and the last text stays in place.
    EXPECT_FALSE(panel.readSentences(scene));
    EXPECT_EQ(panel.messageText()->text(), "   Second chunk.") << "unchanged";

    Sentences empty({});
    EXPECT_FALSE(panel.readSentences(empty));
    EXPECT_EQ(panel.messageText()->text(), "   Second chunk.");
}

TEST_F(UIDialogPanelTest, AMonologueWritesIntoTheSingleField) {
    auto& panel = dialog();
    // Both fields are fetched by name, because messageText() gives just the one in use and the
    // test has to see that the other stays empty.
    auto* message = dynamic_cast<UITextField*>(panel.getChildByName("message_text"));
    auto* single = dynamic_cast<UITextField*>(panel.getChildByName("message_text_single"));
    EXPECT_EQ(single->text(), "") << "both fields start empty";
    EXPECT_EQ(message->format().verticalAlign, platform::display::VerticalAlign::Top);
    panel.changeMsgText(true);
    EXPECT_EQ(panel.messageText(), single);
    Sentences scene({"   Alone."});
    EXPECT_TRUE(panel.readSentences(scene));
    EXPECT_EQ(single->text(), "   Alone.");
    EXPECT_EQ(message->text(), "");
}

TEST_F(UIDialogPanelTest, AMissingPartIsNamed) {
    // Held for the whole test, as the panel pointer below looks into this clip.
    const auto withoutSingle = clipOf(dialogPack(false));
    auto* panel = control<UIDialogPanel>(withoutSingle, "dialog");
    ASSERT_NE(panel, nullptr) << "a dialogue panel needs the single field only for monologues";
    // The single field is required at the switch to a monologue, not when the panel is built, so
    // the error appears here.
    EXPECT_THROW(panel->changeMsgText(true), platform::core::Error);

    json pack = dialogPack();
    // Drops the last element of the panel's art, which is the right plate, and leaves the rest of
    // the pack intact.
    for (auto& item : pack["items"])
        if (item["libraryName"] == "dialog_art") item["element"].erase(item["element"].size() - 1);
    // Unlike the single field, a name plate is needed at build time, so clipOf itself has to fail,
    // with the name of the part in its message.
    try {
        clipOf(pack);
        FAIL() << "a panel without its right plate builds";
    } catch (const platform::core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("panel_name_right"), std::string::npos) << e.what();
    }
    EXPECT_THROW(NamePosition::byOrder(2), platform::core::MessageError);
}

}  // namespace
