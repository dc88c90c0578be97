/*
 * Checks progress bars, combo bars with badges and star rows, built from small JSON packs, and at
 * the end those of the demo window as drawn pixels. A bar keeps two numbers apart: the value it
 * was given, which its text shows at once, and the display value, which moves towards it by a
 * quarter of the gap per step and places the sliding part. On the stage each frame is a step; off
 * the stage only setValue makes one. Most tests therefore set the range and value first, join the
 * stage and then run frames. A maximum of 0 makes a value land at once, and several tests use that
 * as a shortcut.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PackControlFixture.h"
#include "game/asset/uiElements/UIComboProgressBar.h"
#include "game/asset/uiElements/UIProgressBar.h"
#include "game/asset/uiElements/UIProgressBarOrientation.h"
#include "game/asset/uiElements/UIStarsBar.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIPackFixture.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"
#include "platform/render/HeadlessSurface.h"

using namespace game;
using namespace controlstest;

namespace {

using Props = std::vector<std::pair<std::string, std::string>>;

// Returns an object to be merged into an instance, with ui_type at index 0 and the given
// properties from index 1 on. The test for missing badges relies on that order.
json withProps(const std::string& uiType, const Props& props) {
    json list = json::array({{{"name", "ui_type"}, {"value", uiType}}});
    for (const auto& [name, value] : props) list.push_back({{"name", name}, {"value", value}});
    return {{"property", list}};
}

// A bar at x 10: its background from x 10, a 100 x 10 fill and a 100 x 10 mask over it,
// and its number text.
json barPack(const Props& props, const std::string& uiType = "progress_bar",
             const json& extra = json::array()) {
    json textures = {{"fill", picture(100, 10, "#27ae60")},
                     {"hole", picture(100, 10, "#ffffff")},
                     {"back", picture(100, 10, "#333333")}};
    json items = json::array({uipacktest::bitmap("fill.png", "fill"), uipacktest::bitmap("hole.png", "hole"),
                              uipacktest::bitmap("back.png", "back")});
    // The mask lies at y 20 and the fill at y 0, so the expected y tells which of the two a
    // position was worked out from.
    json bar = json::array({text("progress_text"), instance("progress_marker", "fill.png", {{"x", 10}}),
                            instance("progress_mask", "hole.png", {{"x", 10}, {"y", 20}}),
                            instance("bg", "back.png", {{"x", 10}})});
    // Extra children come last and so lie on top of the bar's own parts.
    for (auto& element : extra) bar.push_back(element);
    items.push_back(uipacktest::clip("bar_art", bar));
    items.push_back(
        uipacktest::clip("control", json::array({instance("bar", "bar_art", withProps(uiType, props))})));
    return uipacktest::pack(items, textures);
}

class UIProgressBarTest : public PackControlFixture {
protected:
    // Tweens go to the display's juggler, so frames() moves them along with the bar. TearDown
    // takes it away again before the base dismantles the display.
    void SetUp() override { TweenAnimationUtils::useJuggler(&display.juggler()); }
    void TearDown() override {
        TweenAnimationUtils::useJuggler(nullptr);
        PackControlFixture::TearDown();
    }
    // Advances one frame at a time, because the glide counts frames and not seconds: one long
    // advance would not make the same number of steps.
    void frames(int count) {
        for (int i = 0; i < count; ++i) display.advanceTime(1.0 / 60);
    }
    // The bar must hold a UITextField named progress_text; the result of the cast is used
    // directly.
    static std::string textOf(UIProgressBar& bar) {
        return dynamic_cast<UITextField*>(bar.getChildByName("progress_text"))->text();
    }
    static float xOf(UIProgressBar& bar, const char* child) { return bar.getChildByName(child)->x(); }
};

TEST_F(UIProgressBarTest, TheTextJumpsWhileTheFillGlidesAQuarterAStepAndLandsExactly) {
    const auto clip = clipOf(barPack({}));
    auto* bar = control<UIProgressBar>(clip, "bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(textOf(*bar), "0");

    bar->setValue(50);
    EXPECT_EQ(textOf(*bar), "50") << "the number shows the target at once";
    // setValue itself takes the first step: 0 + 50 / 4 = 12.5.
    EXPECT_DOUBLE_EQ(bar->displayValue(), 12.5);

    // Off the stage nothing glides.
    frames(5);
    EXPECT_DOUBLE_EQ(bar->displayValue(), 12.5);

    display.stage().addChild(clip);
    std::vector<double> seen;
    // Counts from 2, as setValue made step 1.
    for (int step = 2; step <= 38; ++step) {
        frames(1);
        seen.push_back(bar->displayValue());
        if (step < 38) {
            EXPECT_NE(bar->displayValue(), 50) << step;
        }
    }
    // From 12.5 the gap is 37.5 and a quarter of it gives 21.875; from there the gap of 28.125
    // gives 28.90625.
    EXPECT_DOUBLE_EQ(seen[0], 21.875);
    EXPECT_DOUBLE_EQ(seen[1], 28.90625);
    // A quarter of the gap at a time would never arrive. After 37 steps about 0.0012 is left; the
    // 38th would leave about 0.0009 and sets the value itself instead, hence the exact comparison.
    EXPECT_EQ(bar->displayValue(), 50) << "lands exactly at the 38th step";
    // Full is x 10 and empty is 10 - 100 = -90, so half of the 100 wide fill stands at -40.
    EXPECT_FLOAT_EQ(xOf(*bar, "progress_marker"), 10 - 50);

    // Off the stage again, a single set is a single step.
    clip->removeFromParent();
    bar->setValue(10.7);
    EXPECT_EQ(textOf(*bar), "10") << "cut towards zero";
    frames(3);
    // The single step goes from 50 a quarter of the way to 10.7, which is 40.175, and the three
    // frames add nothing off the stage.
    EXPECT_DOUBLE_EQ(bar->displayValue(), 50 + (10.7 - 50) / 4);
}

TEST_F(UIProgressBarTest, TheFillIsPlacedByTheShareOfTheRange) {
    struct Case {
        const char* name;
        double minimum, maximum, value;
        float markerX;  // the fill's width is 100 and the background is at x 10
    };
    // The fill stands at 10 - 100 + 100 * share. A value of 250 would give a share of 2.5 but is
    // held at 1, so x is 10. Below the minimum nothing is held: (10 - 20) / (100 - 20) = -0.125
    // gives -90 - 12.5 = -102.5. A maximum of 0, or one equal to the minimum, counts as a share of
    // 0.
    const std::vector<Case> cases = {
        {"over the maximum: exactly full", 0, 100, 250, 10},
        {"under the minimum: hidden, and further off", 20, 100, 10, -102.5f},
        {"a maximum of 0: empty", -10, 0, -5, -90},
        {"a maximum equal to a non-zero minimum: empty, not undefined", 5, 5, 5, -90},
        {"half", 0, 10, 5, -40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = clipOf(barPack({}));
        auto* bar = control<UIProgressBar>(clip, "bar");
        bar->setMinimum(c.minimum);
        bar->setMaximum(c.maximum);
        bar->setValue(c.value);
        display.stage().addChild(clip);
        // Far more frames than the glide needs; a gap of 50 took 38 steps.
        frames(120);
        // The display value reaches the given value even outside the range; only the placing of
        // the fill is limited.
        EXPECT_EQ(bar->displayValue(), c.value);
        // With minimum and maximum both 5 a plain division would be 0 / 0, which is not a number.
        EXPECT_FALSE(std::isnan(bar->position()));
        EXPECT_FLOAT_EQ(xOf(*bar, "progress_marker"), c.markerX);
        clip->removeFromParent();
    }
}

TEST_F(UIProgressBarTest, AMaximumOfZeroLandsAtOnce) {
    const auto clip = clipOf(barPack({}));
    auto* bar = control<UIProgressBar>(clip, "bar");
    bar->setMaximum(0);
    bar->setValue(-7);
    // Neither the stage nor a frame is involved here: the value is reached within setValue.
    EXPECT_EQ(bar->displayValue(), -7);
    EXPECT_EQ(bar->position(), 0);
}

TEST_F(UIProgressBarTest, OrientationsAndTheStaticMarkerChooseWhatSlidesAndWhere) {
    // Names the child expected to move and the one expected to stay, with the place of the moving
    // one.
    struct Case {
        Props props;
        const char* sliding;
        const char* still;
        float x, y;  // of the sliding child at a quarter full
    };
    // The mask is at (10, 20), 100 x 10; the fill at (10, 0).
    const std::vector<Case> cases = {
        {{{"progress_orientation", "left_to_right"}}, "progress_marker", "progress_mask", 10 - 75, 0},
        {{{"progress_orientation", "sideways"}}, "progress_marker", "progress_mask", 10 - 75, 0},
        {{{"progress_orientation", "right_to_left"}}, "progress_marker", "progress_mask", 10 + 75, 0},
        {{{"progress_static_marker", "true"}}, "progress_mask", "progress_marker", 10 - 75, 20},
        {{{"progress_orientation", "top_to_bottom"}}, "progress_marker", "progress_mask", 0, 20 - 10 + 2.5f},
        {{{"progress_orientation", "bottom_to_top"}}, "progress_marker", "progress_mask", 0, 20 + 10 - 2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.props[0].first + "=" + c.props[0].second);
        const auto clip = clipOf(barPack(c.props));
        auto* bar = control<UIProgressBar>(clip, "bar");
        // Read before the value is set, so the check at the end compares with the untouched
        // layout.
        const float stillX = xOf(*bar, c.still);
        bar->setMaximum(0);  // lands at once
        bar->setMinimum(0);
        // Value 1 in a range of 0 to 4 is a share of 0.25, so the sliding part is 75 of its 100
        // short of its full place: 10 - 75 from the left, 10 + 75 from the right. Vertically the
        // height of 10 counts from the mask's y of 20: 20 - 10 + 2.5 = 12.5 downwards and 20 + 10
        // - 2.5 = 27.5 upwards, with x at 0. The unknown word "sideways" acts as left_to_right.
        bar->setMaximum(4);
        bar->setValue(1);
        display.stage().addChild(clip);
        frames(120);
        const auto* sliding = bar->getChildByName(c.sliding);
        EXPECT_FLOAT_EQ(sliding->x(), c.x);
        EXPECT_FLOAT_EQ(sliding->y(), c.y);
        EXPECT_FLOAT_EQ(xOf(*bar, c.still), stillX);
        clip->removeFromParent();
    }
    // parse returns a reference to one of the shared constants, so addresses are compared. A word
    // it does not know, here an empty one, gives the fallback passed in.
    EXPECT_EQ(&UIProgressBarOrientation::parse("", UIProgressBarOrientation::BOTTOM_TO_TOP),
              &UIProgressBarOrientation::BOTTOM_TO_TOP);
}

TEST_F(UIProgressBarTest, TheFormatIsRenderedOverTheBarAndABarWithoutPartsStillWrites) {
    const auto clip = clipOf(barPack({{"progress_format", "{='%d', $maximum}"}}));
    auto* bar = control<UIProgressBar>(clip, "bar");
    // The format prints the maximum and not the value, and the text follows setMaximum without any
    // call of setValue.
    bar->setMaximum(250);
    EXPECT_EQ(textOf(*bar), "250");

    // Only a text: the value still prints.
    json items = json::array(
        {uipacktest::clip("bare", json::array({text("progress_text")})),
         uipacktest::clip("control", json::array({instance("bar", "bare", withType("progress_bar"))}))});
    // This bar has no fill, mask or background, so there is nothing to place, and setValue must
    // cope with that.
    const auto bare = clipOf(uipacktest::pack(items));
    auto* onlyText = control<UIProgressBar>(bare, "bar");
    onlyText->setValue(42);
    EXPECT_EQ(textOf(*onlyText), "42");
}

// A combo bar over badges x2 to x5.
json comboPack() {
    // The badges are named x2 to x5 after their factors and stand 30 apart, from x 60 to x 150.
    json extra = json::array();
    for (int f = 2; f <= 5; ++f)
        extra.push_back(instance("x" + std::to_string(f), "badge", {{"x", 30 * f}, {"y", 40}}));
    json pack = barPack({{"combo_first", "2"}, {"combo_last", "5"}}, "combo_progress_bar", extra);
    pack["textures"]["badge"] = picture(20, 20, "#ff8533");
    pack["items"].push_back(uipacktest::bitmap("badge.png", "badge"));
    // Added after the clips that refer to it: the pack's parts find each other by name, not by
    // their order in the list.
    pack["items"].push_back(uipacktest::clip(
        "badge", json::array({text("txt_factor_active"), text("txt_factor"), instance("active", "badge.png"),
                              instance("normal", "badge.png")})));
    return pack;
}

TEST_F(UIProgressBarTest, ComboBadgesLightUpToTheShownValuePlusOneAndTheLastLitPulses) {
    struct Case {
        double value;
        std::vector<int> lit;
        int pulsing;  // 0: none
    };
    // The last lit badge is the value plus one, rounded up: 0 gives 1, which is below the first
    // badge, so none is lit; 0.2 gives 2; 3 gives 4 and leaves x5 dark. That last badge is also
    // the one that pulses.
    const std::vector<Case> cases = {{0, {}, 0}, {0.2, {2}, 2}, {3, {2, 3, 4}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto clip = clipOf(comboPack());
        auto* bar = control<UIComboProgressBar>(clip, "bar");
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->items().size(), 4u);
        // Before a value is set, the lit look exists with its filter already on, but it is fully
        // transparent.
        for (const auto& item : bar->items()) {
            EXPECT_EQ(item->activeBadge()->alpha(), 0);
            EXPECT_EQ(item->txtFactorActive()->alpha(), 0);
            EXPECT_NE(item->activeBadge()->filter(), nullptr);
        }
        bar->setMaximum(0);  // lands at once
        bar->setValue(c.value);
        display.stage().addChild(clip);
        // About two thirds of a second, enough for the bounce of the newly lit badges to settle
        // back to a scale of 1.
        frames(40);
        for (const auto& item : bar->items()) {
            const bool lit = std::find(c.lit.begin(), c.lit.end(), item->factor()) != c.lit.end();
            SCOPED_TRACE(item->factor());
            EXPECT_EQ(item->active(), lit);
            EXPECT_FLOAT_EQ(item->activeBadge()->alpha(), lit ? 1 : 0);
            EXPECT_FLOAT_EQ(item->txtFactorActive()->alpha(), lit ? 1 : 0);
            // The two number texts take turns: the plain one is hidden exactly when the lit one
            // shows.
            EXPECT_FLOAT_EQ(item->txtFactor()->alpha(), lit ? 0 : 1);
            EXPECT_FLOAT_EQ(item->container()->scaleX(), 1) << "the bounce is over";
            // Asked through the flag, since the scale of a pulsing badge depends on the frame at
            // which it is read.
            EXPECT_EQ(item->pulsing(), item->factor() == c.pulsing);
        }
        clip->removeFromParent();
    }
}

TEST_F(UIProgressBarTest, ABadgePulsesAgainAndARejoinedBarLightsItsBadgesAfresh) {
    const auto clip = clipOf(comboPack());
    auto* bar = control<UIComboProgressBar>(clip, "bar");
    bar->setMaximum(0);
    bar->setValue(1.5);  // k = 3
    display.stage().addChild(clip);
    const auto& x2 = bar->items()[0];
    const auto& x3 = bar->items()[1];
    // A tenth of a second, so both the bounce and the first pulse are still under way.
    frames(6);
    EXPECT_GT(x2->container()->scaleX(), 1) << "a badge that lights up bounces";
    EXPECT_FLOAT_EQ(x2->txtFactorActive()->scaleX(), 1) << "only x3 pulses";
    EXPECT_GT(x3->txtFactorActive()->scaleX(), 1);
    frames(24);  // half a second: the first pulse of 0.4 s is over
    EXPECT_GT(x3->txtFactorActive()->scaleX(), 1) << "a new pulse follows the last";

    clip->removeFromParent();
    display.stage().addChild(clip);
    // No frame has passed since the bar came back, so the flag is already cleared while the lit
    // look is still there; for that moment active() and the picture disagree. The next frame sets
    // the flag again.
    EXPECT_FALSE(x2->active()) << "the flag is cleared on joining";
    EXPECT_FLOAT_EQ(x2->activeBadge()->alpha(), 1) << "the look stays";
    frames(1);
    EXPECT_TRUE(x2->active());
}

TEST_F(UIProgressBarTest, StarsLightUpToTheValueAndAllShowLitOnJoiningTheStage) {
    json star = uipacktest::clip(
        "star", json::array({instance("normal", "red.png"), instance("not_active", "blue.png")}));
    json row = json::array();
    // The names x1 to x3 match the range that stars_first and stars_last ask for.
    for (int n = 1; n <= 3; ++n) row.push_back(instance("x" + std::to_string(n), "star", {{"x", 10 * n}}));
    json items = json::array(
        {uipacktest::bitmap("red.png", "red"), uipacktest::bitmap("blue.png", "blue"), star,
         uipacktest::clip("row", row),
         uipacktest::clip(
             "control",
             json::array({instance("stars", "row",
                                   withProps("stars_bar", {{"stars_first", "1"}, {"stars_last", "3"}}))}))});
    const auto clip = clipOf(uipacktest::pack(items));
    auto* stars = control<UIStarsBar>(clip, "stars");
    ASSERT_NE(stars, nullptr);
    // Returns which stars are lit, from the first to the last, and checks on the way that each
    // star shows exactly one of its two looks.
    const auto lit = [&] {
        std::vector<bool> shown;
        for (const auto& s : stars->stars()) {
            EXPECT_NE(s.normal->visible(), s.notActive->visible());
            shown.push_back(s.normal->visible());
        }
        return shown;
    };
    stars->setValue(2);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, false}));
    display.stage().addChild(clip);
    // Joining the stage lights the whole row whatever value was set before, so a caller who wants
    // another picture has to set the value after joining.
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true}));
    clip->removeFromParent();
    display.stage().addChild(clip);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true}));
    // On the stage a new value shows at once, without a frame, and 0 puts out every star.
    stars->setValue(0);
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
}

TEST_F(UIProgressBarTest, BadgesAndStarsMustAllBeInThePack) {
    // In the loop below, element 0 of "control" is the bar and its property 2 is combo_last, after
    // ui_type and combo_first. Raising it from 5 to 6 asks for x6, which the pack does not hold.
    json pack = comboPack();
    // The bar asks for one badge more than it holds.
    for (auto& item : pack["items"])
        if (item["libraryName"] == "control") item["element"][0]["property"][2]["value"] = "6";
    try {
        clipOf(pack);
        FAIL() << "a missing badge builds";
    } catch (const platform::core::Error& e) {
        // The error has to name the missing child, which shows that building failed for this
        // reason and not for another.
        EXPECT_NE(std::string(e.what()).find("x6"), std::string::npos) << e.what();
    }

    // The row is complete this time, but its star has only the lit look, so the fault lies one
    // level deeper.
    json items = json::array(
        {uipacktest::clip("star", json::array({instance("normal", "red.png")})),
         uipacktest::bitmap("red.png", "red"), uipacktest::clip("row", json::array({instance("x1", "star")})),
         uipacktest::clip(
             "control",
             json::array({instance("stars", "row",
                                   withProps("stars_bar", {{"stars_first", "1"}, {"stars_last", "1"}}))}))});
    try {
        clipOf(uipacktest::pack(items));
        FAIL() << "a star without its unlit look builds";
    } catch (const platform::core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("not_active"), std::string::npos) << e.what();
    }
}

// The demo window's bars, built by the game's factory and drawn headless: the fill shows
// through its mask only as far as the value.
TEST_F(UIProgressBarTest, TheDemoWindowShowsItsBarsComboBadgesAndStars) {
    auto library = loadedBytes(buildFile("common/x1/window_demo.json"));
    library->addEventListener<UIElementRequest>(
        UIElementRequest::UI_ELEMENT_REQUEST,
        [this](UIElementRequest& r) { factory.elementRequestHandler(r); });
    platform::render::HeadlessSurface surface(640, 420);
    // A display list of its own, as large as the surface, so that window coordinates are also
    // pixel coordinates.
    platform::display::DisplayList screen(640, 420, 0x404040);
    // The tweens must run on the juggler of the list advanced below; the one chosen in SetUp
    // belongs to the fixture's display, which stands still here.
    TweenAnimationUtils::useJuggler(&screen.juggler());
    const auto window = screen.stage().addChild(library->createClip("window_demo"));
    auto* bar = control<UIProgressBar>(std::dynamic_pointer_cast<UIClip>(window), "progress");
    auto* combo = control<UIComboProgressBar>(std::dynamic_pointer_cast<UIClip>(window), "combo");
    auto* stars = control<UIStarsBar>(std::dynamic_pointer_cast<UIClip>(window), "stars");
    ASSERT_TRUE(bar && combo && stars);
    ASSERT_EQ(combo->items().size(), 4u);
    EXPECT_EQ(combo->items().front()->factor(), 2);
    ASSERT_EQ(stars->stars().size(), 3u);

    bar->setValue(50);
    combo->setValue(3);
    // Set after the window has joined the stage, because joining lights all stars and would undo
    // an earlier value.
    stars->setValue(2);
    // Sixty frames cover the 37 steps that the bar still needs after setValue, so 50 is reached
    // exactly.
    for (int i = 0; i < 60; ++i) screen.advanceTime(1.0 / 60);
    EXPECT_EQ(textOf(*bar), "50");
    EXPECT_EQ(bar->displayValue(), 50);
    // The items start at factor 2, so index 2 is the badge for 4, which a value of 3 just reaches,
    // and index 3 is the one for 5.
    EXPECT_TRUE(combo->items()[2]->active());
    EXPECT_FALSE(combo->items()[3]->active());
    screen.render(surface.painter());
    auto& painter = surface.painter();
    // Leaves out the fourth byte of the pixel and compares only red, green and blue.
    const auto pixel = [&](int x, int y) {
        const auto bytes = painter.readPixels(x, y, 1, 1);
        return std::vector<int>{bytes[0], bytes[1], bytes[2]};
    };
    // The bar spans x 400 to 580 at y 200 to 220.
    EXPECT_EQ(pixel(440, 210), (std::vector<int>{0xf3, 0x9c, 0x12})) << "filled";
    // Half of the 180 wide bar ends at x 490, so 440 lies in the filled part and 540 in the empty
    // one.
    EXPECT_EQ(pixel(540, 210), (std::vector<int>{0x1b, 0x26, 0x31})) << "empty";
    // The sum is x 350. At half, the fill has slid 90 to the left and covers 310 to 490, so it
    // lies under this point; the background colour there shows that the mask cuts it off.
    EXPECT_EQ(pixel(380 - 180 + 150, 210), (std::vector<int>{0x40, 0x40, 0x40}))
        << "the hidden fill stays masked";
    // Stars at x 400, 430, 460 (y 330): two lit, one not.
    EXPECT_EQ(pixel(442, 342), (std::vector<int>{0xf1, 0xc4, 0x0f}));
    // The point lies 12 right and 12 down from the third star's corner (460, 330), the same place
    // within the star as in the check above.
    EXPECT_EQ(pixel(472, 342), (std::vector<int>{0x7f, 0x8c, 0x8d}));
    // Taken off the stage before it is disposed, while the screen and its juggler still exist.
    window->removeFromParent();
    window->dispose();
}

}  // namespace
