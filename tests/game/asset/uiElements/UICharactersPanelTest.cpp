/*
 * Plays characters entering, speaking, moving and leaving on a UICharactersPanel that is built
 * from in-memory packs. SetUp installs a panel pack and two character packs, loads the panel
 * through the asset loader and puts it on the stage. Figures load asynchronously and slide by
 * tweens, so a test adds characters, turns the loop and the clock with frames() and then looks at
 * positions, filters and parents. The tweens run on the display's juggler, which has to be set
 * before characters are added and released again at the end. One test leaves the panel out and
 * checks the fit of a single CharacterView by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/uiElements/CharacterView.h"
#include "game/asset/uiElements/UICharacterPanel.h"
#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/interviews/CharacterPosition.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/ControlFixture.h"
#include "platform/core/Error.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Sprite.h"

using namespace game;

namespace {

using nlohmann::json;

// The loader is asked with the "app:/" form, while installPack takes the same path without that
// prefix.
const std::string PANEL = "app:/common/x1/characters_test.zip";

json picture(int width, int height, const std::string& colour) {
    return {
        {"width", width},
        {"height", height},
        {"draw",
         {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"fill", colour}}}}};
}

// Two sides, each a frame of 100 x 200 at (0, 0) of its panel; the right panel at x 300.
json panelPack(bool withBounds = true) {
    // The shape is placed by its middle: (50, 100) with a size of 100 x 200 gives a frame whose
    // corner is at (0, 0).
    json side = json::array();
    // Without the bounds the side cannot be built, which is what the test for the missing frame
    // needs.
    if (withBounds)
        side.push_back({{"type", "shape"},
                        {"name", "max_bounds"},
                        {"x", 50},
                        {"y", 100},
                        {"width", 100},
                        {"height", 200}});
    // Both sides share the library item "side" and differ only in name and x; the ui_type property
    // selects the control built for the instance.
    const auto panel = [](const std::string& name, float x) {
        return json{{"type", "instance"},
                    {"name", name},
                    {"libraryItem", "side"},
                    {"x", x},
                    {"property", {{"name", "ui_type"}, {"value", "character_panel"}}}};
    };
    // The nesting is control, then "characters" as a characters_panel, then the two character
    // panels inside it.
    return {{"textures", {{"dot", picture(4, 4, "#000000")}}},
            {"items",
             json::array(
                 {{{"libraryName", "side"}, {"itemType", "movie clip"}, {"element", side}},
                  {{"libraryName", "stage"},
                   {"itemType", "movie clip"},
                   {"element",
                    json::array({panel("panel_left_character", 0), panel("panel_right_character", 300)})}},
                  {{"libraryName", "control"},
                   {"itemType", "movie clip"},
                   {"element",
                    json::array({{{"type", "instance"},
                                  {"name", "characters"},
                                  {"libraryItem", "stage"},
                                  {"property", {{"name", "ui_type"}, {"value", "characters_panel"}}}}})}}})}};
}

// A character pack: the clip "character", a picture of 50 x 100.
json characterPack(const std::string& colour) {
    // 50 x 100 has the same proportions as the 100 x 200 frame, so a fitted figure fills it with
    // no gap and the expected numbers stay whole.
    return {
        {"textures", {{"body", picture(50, 100, colour)}}},
        {"items",
         json::array(
             {{{"libraryName", "body.png"}, {"itemType", "bitmap"}, {"texture", "body"}},
              {{"libraryName", "character"},
               {"itemType", "movie clip"},
               {"element",
                json::array({{{"type", "instance"}, {"name", "body"}, {"libraryItem", "body.png"}}})}}})}};
}

// Owns the loaded clip and the loader references behind it; panel points into the clip.
struct UICharactersPanelTest : controltest::ControlFixture {
    std::shared_ptr<UIClip> clip;
    UICharactersPanel* panel = nullptr;

    void SetUp() override {
        ControlFixture::SetUp();
        // Puts the tweens on the clock that frames() advances; otherwise the figures would not
        // move with it.
        TweenAnimationUtils::useJuggler(&display.juggler());
        installPack("common/x1/characters_test.zip", panelPack());
        installPack("common/x1/char_a.zip", characterPack("#ff0000"));
        installPack("common/x1/char_b.zip", characterPack("#0000ff"));
        clip = load(PANEL);
        panel = dynamic_cast<UICharactersPanel*>(clip->getChildByName("characters"));
        ASSERT_NE(panel, nullptr);
        display.stage().addChild(clip);
    }
    // Clip and references go first and the shared juggler setting is cleared before the base takes
    // its own parts down, so no tween target or pointer to this display is carried into the next
    // test. The clip is checked because SetUp may have failed before loading it.
    void TearDown() override {
        if (clip) clip->removeFromParent();
        clip.reset();
        _refers.clear();
        TweenAnimationUtils::useJuggler(nullptr);
        ControlFixture::TearDown();
    }
    // Registers a request for one library, runs until it has been answered once and creates the
    // named item from it. Throws if no answer comes, and lets errors from building the clip
    // through to the caller.
    std::shared_ptr<UIClip> load(const std::string& url, const std::string& item = "control") {
        auto refer = std::make_shared<loadertest::TestRefer>(
            std::vector<ResourceParam>{{url, ResourceType::UI_LIBRARY, std::nullopt, false, false}});
        assets->registerRefer(refer);
        if (!until([&] { return refer->calls == 1; })) throw std::runtime_error("no pack " + url);
        // Keeps the request alive until TearDown, since clips made from the library remain in use
        // after this function returns.
        _refers.push_back(refer);
        return std::static_pointer_cast<UIResourceItem>(refer->received.at(url))->library()->createClip(item);
    }
    // The name and the pack are pasted into the JSON text unescaped, so they must not contain
    // quotes or backslashes.
    std::shared_ptr<CharacterAsset> character(const std::string& name, const std::string& pack) {
        return std::make_shared<CharacterAsset>(
            root,
            platform::core::Value::fromJson(
                R"({"name": ")" + name + R"(", "characterSource": "app:/common/x1/)" + pack + R"(.zip"})"));
    }
    // One frame is a turn of the loop, which delivers finished loads, followed by a sixtieth of a
    // second of animation. frames(30) is therefore half a second.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop->turn();
            display.advanceTime(1.0 / 60);
        }
    }
    // A view exists as soon as its character is added, but its clip is null until the character's
    // pack has arrived.
    bool figureLoaded(const std::shared_ptr<CharacterView>& view) {
        return until([&] { return view->clip() != nullptr; });
    }

private:
    std::vector<std::shared_ptr<loadertest::TestRefer>> _refers;
};

}  // namespace

TEST_F(UICharactersPanelTest, FiguresSlideInFromTheirSidesFittedToTheFrameAndMirroredOnTheRight) {
    auto& left = panel->leftCharacterPanel();
    auto& right = panel->rightCharacterPanel();
    const auto a = character("a", "char_a");
    const auto b = character("b", "char_b");
    panel->addCharacter(a, CharacterPosition::LEFT.order());
    panel->addCharacter(b, CharacterPosition::RIGHT.order());
    const auto viewA = panel->viewOf(a);
    const auto viewB = panel->viewOf(b);
    EXPECT_EQ(left.currentChar(), viewA);
    EXPECT_EQ(right.currentChar(), viewB);
    // A single frame catches the slide at its start: the figures are still off to their sides and
    // not yet opaque.
    frames(1);
    EXPECT_LT(viewA->x(), 0) << "coming in from the left";
    EXPECT_GT(viewB->x(), 0) << "coming in from the right";
    EXPECT_LT(viewA->alpha(), 1);
    // The bounds below come from the drawn figure, so both clips must be there before anything is
    // measured.
    ASSERT_TRUE(figureLoaded(viewA));
    ASSERT_TRUE(figureLoaded(viewB));
    frames(30);
    for (const auto& view : {viewA, viewB}) {
        EXPECT_FLOAT_EQ(view->x(), 0);
        EXPECT_FLOAT_EQ(view->y(), 0);
        EXPECT_FLOAT_EQ(view->alpha(), 1);
        EXPECT_FLOAT_EQ(view->frameWidth(), 100);
        EXPECT_FLOAT_EQ(view->frameHeight(), 200);
        // 50 x 100 fitted into 100 x 200 on a view port of the design's aspect: twice the
        // size, filling the frame.
        const auto bounds = view->getBounds(view->parent());
        EXPECT_FLOAT_EQ(bounds.x, 0);
        EXPECT_FLOAT_EQ(bounds.width, 100);
        EXPECT_FLOAT_EQ(bounds.height, 200);
    }
    // The sign of the scale carries the mirroring, while the bounds above are the same for both
    // sides.
    EXPECT_GT(viewA->clip()->scaleX(), 0);
    EXPECT_LT(viewB->clip()->scaleX(), 0) << "the right side's figure faces the other way";
}

// The fit of a figure: as high as its box, and as wide as the box times the design's
// aspect over the view port's; the right side mirrored about the clip's middle. A size set
// later scales the figure plainly.
TEST_F(UICharactersPanelTest, AFigureFitsItsBoxForTheViewPortsAspect) {
    struct Case {
        double width, height;
        float expectedWidth;
    };
    // 1334 / 750 is about 1.779 and keeps the full box width of 347. At 2000 / 1000 = 2 the figure
    // gets 347 * 1.779 / 2, about 308.6.
    for (const Case& c : {Case{1334, 750, 347}, Case{2000, 1000, 308.6f}}) {
        SCOPED_TRACE(c.width);
        for (const CharacterPosition* side : {&CharacterPosition::LEFT, &CharacterPosition::RIGHT}) {
            // A new clip for each pass, because the view changes the scale of the clip it is
            // given.
            const auto loaded = load("app:/common/x1/char_a.zip", CharacterView::CLIP);
            auto view =
                std::make_shared<CharacterView>(character("a", "char_a"), *side, nullptr, c.width / c.height);
            display.stage().addChild(view);
            // The box has to be set before the clip, as the fit is worked out when
            // setCharacterClip is called.
            view->setWidth(347);
            view->setHeight(616);
            view->setCharacterClip(loaded);
            // The base size is that of the unscaled picture, whatever box it was fitted into.
            EXPECT_FLOAT_EQ(view->baseWidth(), 50);
            EXPECT_FLOAT_EQ(view->baseHeigth(), 100);
            const auto bounds = view->getBounds(view->parent());
            EXPECT_NEAR(bounds.width, c.expectedWidth, 0.1);
            EXPECT_FLOAT_EQ(bounds.height, 616);
            EXPECT_FLOAT_EQ(bounds.x, 0) << "the mirrored clip keeps its place";
            // Compares two truth values, so it checks both that the right side is mirrored and
            // that the left is not.
            EXPECT_EQ(loaded->scaleX() < 0, side == &CharacterPosition::RIGHT);
            // Halving the height from 616 to 308 leaves the width alone, so the proportions of the
            // fit are given up here.
            view->setHeight(308);
            EXPECT_FLOAT_EQ(view->getBounds(view->parent()).height, 308);
            EXPECT_NEAR(view->getBounds(view->parent()).width, c.expectedWidth, 0.1) << "no new fit";
            view->removeFromParent(true);
        }
    }
}

// bringupCharacter returns the side the character holds in the script and clears the filter there,
// while the other side gets its own darkening filter. The filters sit on the containers, not on
// the views.
TEST_F(UICharactersPanelTest, TheSpeakerShowsPlainAndTheOtherDarkenedAndAMoveOnlyChangesTheSide) {
    auto& left = panel->leftCharacterPanel();
    auto& right = panel->rightCharacterPanel();
    const auto a = character("a", "char_a");
    const auto b = character("b", "char_b");
    panel->addCharacter(a, CharacterPosition::LEFT.order());
    panel->addCharacter(b, CharacterPosition::RIGHT.order());
    frames(30);
    EXPECT_EQ(panel->bringupCharacter(a), &CharacterPosition::LEFT);
    // The filters are looked at half a second later, when any transition between plain and
    // darkened has had time to end.
    frames(30);
    EXPECT_EQ(left.characterContainer()->filter(), nullptr);
    EXPECT_EQ(right.characterContainer()->filter(), right.darkening());
    EXPECT_EQ(panel->bringupCharacter(b), &CharacterPosition::RIGHT);
    frames(30);
    EXPECT_EQ(left.characterContainer()->filter(), left.darkening());
    EXPECT_EQ(right.characterContainer()->filter(), nullptr);
    // No character means no side, so a null result has to be expected by callers.
    EXPECT_EQ(panel->bringupCharacter(nullptr), nullptr);

    // a crosses to the right in the script: the figure stays where it stands.
    panel->moveCharacter(a, CharacterPosition::LEFT.order(), CharacterPosition::RIGHT.order());
    // The returned side follows the move, although the view of a is still the left panel's current
    // one. The right container is therefore the plain one.
    EXPECT_EQ(panel->bringupCharacter(a), &CharacterPosition::RIGHT);
    EXPECT_EQ(left.currentChar(), panel->viewOf(a));
    EXPECT_EQ(right.characterContainer()->filter(), nullptr);
}

TEST_F(UICharactersPanelTest, AWaitingFigureSlidesInOnlyWhenTheShownOneHasLeft) {
    auto& left = panel->leftCharacterPanel();
    const auto a = character("a", "char_a");
    const auto b = character("b", "char_b");
    panel->addCharacter(a, CharacterPosition::LEFT.order());
    frames(30);
    // The left side is taken, so b becomes the next figure instead of replacing a; it has a view
    // but no parent yet.
    panel->addCharacter(b, CharacterPosition::LEFT.order());
    const auto viewA = panel->viewOf(a);
    const auto viewB = panel->viewOf(b);
    EXPECT_EQ(left.nextChar(), viewB) << "waiting";
    EXPECT_EQ(viewB->parent(), nullptr) << "unseen";

    // Without animation nothing leaves.
    CharacterPosition::LEFT.removeCharacter(viewA, left, panel->rightCharacterPanel(), false);
    frames(30);
    EXPECT_EQ(viewA->parent(), left.characterContainer().get());

    panel->removeCharacter(a, CharacterPosition::LEFT.order());
    // Five frames are a twelfth of a second, which catches a halfway out; b may not enter before a
    // is gone.
    frames(5);
    EXPECT_LT(viewA->x(), 0) << "sliding out";
    EXPECT_EQ(viewB->parent(), nullptr) << "still waiting";
    // After 25 frames in all a has left its container, and b has moved from next to current
    // without another call.
    frames(20);
    EXPECT_EQ(viewA->parent(), nullptr);
    EXPECT_EQ(left.currentChar(), viewB);
    EXPECT_EQ(left.nextChar(), nullptr);
    EXPECT_EQ(viewB->parent(), left.characterContainer().get());
    frames(30);
    EXPECT_FLOAT_EQ(viewB->x(), 0);
    EXPECT_FLOAT_EQ(viewB->alpha(), 1);
    EXPECT_EQ(panel->viewOf(a), nullptr) << "forgotten";
}

TEST_F(UICharactersPanelTest, ASideWithoutItsFrameIsNamed) {
    // Installed under a path of its own, as the intact pack from SetUp is already loaded.
    installPack("common/x1/characters_broken.zip", panelPack(false));
    // A try block rather than EXPECT_THROW, because the message has to name the missing part. The
    // error comes from building the clip inside load().
    try {
        load("app:/common/x1/characters_broken.zip");
        FAIL() << "a character panel without max_bounds builds";
    } catch (const platform::core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("max_bounds"), std::string::npos) << e.what();
    }
    // -1 belongs to no side and must be refused rather than mapped to one.
    EXPECT_THROW(CharacterPosition::byOrder(-1), platform::core::MessageError);
}
