/*
 * Covers the frost that a player wipes off a room with strokes and that grows back by timed steps,
 * first on the bare mask and then on the full layer. In the layer tests pointer events pass
 * through the display to a touch target, the mediator wipes its mask and sends move notifications,
 * and turns of the loop let the frost regrow. A stroke has to begin with a press, and its first
 * move only announces it, so the tests use two moves to wipe a lane. The mediator exists from the
 * moment the view is on the stage until it is taken off.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/model/ScreenSize.h"
#include "game/notify/NtfFrostAnomalyMove.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfScreenResized.h"
#include "game/view/screen/content/ScreenContent.h"
#include "game/view/screen/effects/FrostMask.h"
#include "game/view/screen/effects/FrozenLayerMediator.h"
#include "game/view/screen/effects/FrozenLayerView.h"
#include "game/view/utils/ControlFixture.h"
#include "platform/display/DisplayList.h"
#include "platform/display/PixelMaskContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/HeadlessSurface.h"

using namespace game;
namespace pd = platform::display;
using Phase = platform::runtime::PointerEvent::Phase;

namespace {

// Steps a mask regrows after one wipe, until its copies are used up.
int stepsToRegrow(FrostMask& mask) {
    // Some ground has to be wiped first, since a mask with nothing to regrow answers Idle.
    mask.wipe({10, 10}, {20, 10}, 4);
    int grown = 0;
    // The bound turns a mask that never finishes into a result of -1 instead of a test that hangs.
    for (int guard = 0; guard < 10000; ++guard) {
        const FrostMask::Step step = mask.regrow();
        if (step == FrostMask::Step::Finished) return grown;
        if (step == FrostMask::Step::Grown) ++grown;
    }
    return -1;
}

// A frost pack: the clip "frost" is one blue picture.
controltest::json frostPack() {
    const controltest::json ice = {
        {"width", 8},
        {"height", 8},
        {"draw",
         {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}, {"fill", "#3060ff"}}}}};
    // The names form a chain that has to match: the clip "frost" holds an instance of "ice.png",
    // and that bitmap uses the texture "ice". The clip name is the one the layer asks for.
    return {
        {"textures", {{"ice", ice}}},
        {"items",
         controltest::json::array(
             {{{"libraryName", "ice.png"}, {"itemType", "bitmap"}, {"texture", "ice"}},
              {{"libraryName", "frost"},
               {"itemType", "movie clip"},
               {"element", controltest::json::array(
                               {{{"type", "instance"}, {"name", "ice"}, {"libraryItem", "ice.png"}}})}}})}};
}

// Which layer mediator is alive.
struct Seen {
    // Null while no mediator is alive. It does not own the mediator, so it must be cleared when
    // the mediator goes.
    FrozenLayerMediator* mediator = nullptr;
};

// The real mediator, which also reports its birth and death through the shared record. Each hook
// passes the call on to the base, so the behaviour under test is unchanged.
class SeenFrozenLayerMediator : public FrozenLayerMediator {
public:
    void inject(platform::mvc::Injector& in) {
        FrozenLayerMediator::inject(in);
        in.fill(_seen);
    }
    void initialize() {
        _seen->mediator = this;
        FrozenLayerMediator::initialize();
    }
    void destroy() {
        FrozenLayerMediator::destroy();
        // Cleared after the base has cleaned up, so a null pointer also tells a test that destroy
        // has run to its end.
        _seen->mediator = nullptr;
    }

private:
    std::shared_ptr<Seen> _seen;
};

// The frost layer over a plain touch target that fills the 1334 x 750 screen; the
// target's parent counts the touch events that travel up to it.
struct FrozenLayerTest : controltest::ControlFixture {
    std::shared_ptr<pd::Sprite> room = std::make_shared<pd::Sprite>();
    std::shared_ptr<pd::Quad> target = std::make_shared<pd::Quad>(1334, 750, 0x808080);
    // Stands beside the room and draws nothing. The layer listens to it for scaling events.
    std::shared_ptr<pd::Sprite> roomContent = std::make_shared<pd::Sprite>();
    std::shared_ptr<FrozenLayerView> view;
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    std::shared_ptr<NtfFrostAnomalyMove> moves;
    std::shared_ptr<NtfPlayRoomAnomalyAnimate> animate;
    int sent = 0;
    int travelled = 0;
    platform::mvc::ScopedConnection heard;

    // The base set-up goes first, because the mappings below use what it provides. The display
    // list is a member of the fixture, so the shared pointer mapped for it has a deleter that does
    // nothing; an ordinary one would free it a second time.
    void SetUp() override {
        ControlFixture::SetUp();
        // A screen size that announces its changes, over the fixture's display list.
        in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
            &display, [](platform::display::DisplayList*) {}));
        if (!in.hasMapping<NtfScreenResized>()) in.map<NtfScreenResized>().asSingleton();
        // Replaces the mapping already there, so that the layer and the tests share one screen
        // size and a resize made by a test reaches the layer.
        in.unmap<ScreenSize>();
        in.map<ScreenSize>().asSingleton();
        in.getInstance<ScreenSize>()->resize(1334, 750);
        in.map<NtfFrostAnomalyMove>().asSingleton();
        in.map<NtfPlayRoomAnomalyAnimate>().asSingleton();
        // Both are singletons, so these are the same objects the mediator is given.
        moves = in.getInstance<NtfFrostAnomalyMove>();
        animate = in.getInstance<NtfPlayRoomAnomalyAnimate>();
        heard = moves->add([this] { ++sent; });
        in.map<Seen>().toValue(seen);
        // Has to be in place before a view is put on the stage, as that is when its mediator is
        // made.
        mediators->map<FrozenLayerView>().toMediator<SeenFrozenLayerMediator>();
        installPack("frost/frost.zip", frostPack());
        room->addChild(target);
        // The listener sits on the parent, so it counts the touches that the layer lets through
        // and misses those held at the target.
        room->addEventListener<pd::TouchEvent>(pd::TouchEvent::TOUCH,
                                               [this](pd::TouchEvent&) { ++travelled; });
        display.stage().addChild(room);
        display.stage().addChild(roomContent);
    }
    void TearDown() override {
        // The view leaves the stage while the base fixture is still whole, so its mediator can
        // shut down properly. A test may have removed it already, hence the check for a stage.
        if (view && view->stage()) display.stage().removeChild(view.get());
        ControlFixture::TearDown();
    }

    // The layer as the frost anomaly builds it, on the stage with its art in.
    FrozenLayerMediator& built(unsigned quality = 3, unsigned width = 1334, unsigned height = 750) {
        FrozenLayerView::Params params;
        params.touchTarget = target;
        params.roomContent = roomContent;
        params.texture = "app:/frost/frost.zip";
        params.clipName = "frost";
        // A speed of 5 gives a period of 200 milliseconds, the same as one tick below. If either
        // changes, the step counts in the tests no longer hold.
        params.speed = FrozenLayerView::regrowthPeriod(5);
        params.originalWidth = width;
        params.originalHeight = height;
        params.brushSize = 30;
        params.quality = quality;
        view = std::make_shared<FrozenLayerView>(params);
        display.stage().addChild(view);
        // The art arrives some time after the view is on the stage, and the first child is the
        // sign that the layer is built. Before that there is no container or mask to ask for.
        EXPECT_TRUE(until([&] { return view->numChildren() > 0; }));
        return *mediator();
    }
    FrozenLayerMediator* mediator() { return seen->mediator; }
    const FrostMask& mask() { return *mediator()->mask(); }
    void pointer(Phase phase, float x, float y) {
        display.handleInput(platform::runtime::PointerEvent{phase, 0, x, y});
        // One frame follows each pointer event, so successive moves are handled as separate steps
        // and not merged.
        display.advanceTime(1.0 / 60);
    }
    // Screen pixels to the mask's (quality 3, 2-brush margin of 20 screen pixels).
    bool frostUnder(float x, float y) {
        const pd::Point local = mediator()->container()->globalToLocal({x, y});
        return mask().frostAt(local);
    }
    // Goes forward one period at a time with a turn of the loop after each, so one tick stands for
    // one regrowth step.
    void tick(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            clock.advance(200);
            loop->turn();
        }
    }
};

using Pixel = std::array<int, 4>;

Pixel pixelAt(platform::render::Painter& painter, int x, int y) {
    const auto bytes = painter.readPixels(x, y, 1, 1);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

::testing::AssertionResult near(const Pixel& actual, const Pixel& expected) {
    // A channel may be off by 4 levels, which leaves room for rounding while drawing. On failure
    // the actual pixel is printed.
    for (int i = 0; i < 4; ++i)
        if (std::abs(actual[i] - expected[i]) > 4)
            return ::testing::AssertionFailure() << "pixel (" << actual[0] << ", " << actual[1] << ", "
                                                 << actual[2] << ", " << actual[3] << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(FrostMaskTest, TheRegrowthPeriodAndTheStepsFollowTheCoveredSize) {
    // The period is 1000 milliseconds divided by the speed, with the fraction cut: 1000 / 3 gives
    // 333. Speeds of zero or less fall back to 1000.
    EXPECT_EQ(FrozenLayerView::regrowthPeriod(5), 200u);
    EXPECT_EQ(FrozenLayerView::regrowthPeriod(3), 333u);
    EXPECT_EQ(FrozenLayerView::regrowthPeriod(2.5), 400u);
    EXPECT_EQ(FrozenLayerView::regrowthPeriod(0), 1000u) << "a speed of 0 is not a division by zero";
    EXPECT_EQ(FrozenLayerView::regrowthPeriod(-2), 1000u);
    FrozenLayerView::Params params;
    params.brushSize = 40;
    params.quality = 3;
    EXPECT_EQ(FrozenLayerView(params).brushSize(), 13u) << "in mask pixels, cut";

    // The copies lose a pixel with each step and are used up once a side is under a quarter of the
    // covered size. 250 - 63 = 187 is the first height below 750 / 4 = 187.5, and 300 - 226 = 74
    // is the first below 300 / 4 = 75.
    struct Case {
        float maskWidth, maskHeight, coveredWidth, coveredHeight;
        int steps;
    };
    // 1334 x 750 at quality 3: the height falls below 187.5 first. The defaults: 300 below 75.
    for (const Case& c : {Case{1334.0f / 3, 250, 1334, 750, 63}, Case{400, 300, 400, 300, 226}}) {
        FrostMask mask(c.maskWidth, c.maskHeight, c.coveredWidth, c.coveredHeight);
        // A fractional mask size is cut: 1334 / 3 = 444.67 gives a picture 444 wide.
        EXPECT_EQ(mask.picture().width(), static_cast<int>(c.maskWidth));
        EXPECT_EQ(stepsToRegrow(mask), c.steps) << c.coveredWidth;
        EXPECT_FALSE(mask.regrowing());
        EXPECT_EQ(mask.regrow(), FrostMask::Step::Idle) << "nothing left to regrow";
    }
}

TEST(FrostMaskTest, WipedGroundRegrowsFromItsEdgesAndAFreshWipeStartsOver) {
    FrostMask mask(100, 80, 100, 80);
    // The brush of 10 clears the ground 4 pixels from its line, at y 36, but not 10 pixels from
    // it, at y 30.
    mask.wipe({20, 40}, {80, 40}, 10);
    EXPECT_FALSE(mask.frostAt({50, 40}));
    EXPECT_FALSE(mask.frostAt({50, 36}));
    EXPECT_TRUE(mask.frostAt({50, 30}));
    EXPECT_FALSE(mask.frostAt({-1, 5})) << "outside counts as wiped";
    EXPECT_FALSE(mask.frostAt({100, 5}));

    EXPECT_EQ(mask.regrow(), FrostMask::Step::Grown);
    // One step takes one pixel off the copy, 100 - 1 = 99.
    EXPECT_EQ(mask.snapshotWidth(), 99);
    for (int i = 0; i < 3; ++i) mask.regrow();
    EXPECT_TRUE(mask.frostAt({50, 36})) << "four steps bring the frost four pixels back in";
    EXPECT_FALSE(mask.frostAt({50, 40}));

    // A wipe whose two ends are the same point clears a single dot. Coming in the middle of a
    // regrowth it must discard the used copies: four steps have brought them to 96, and without a
    // fresh start the next step would give 95.
    mask.wipe({50, 10}, {50, 10}, 6);
    EXPECT_EQ(mask.regrow(), FrostMask::Step::Grown);
    EXPECT_EQ(mask.snapshotWidth(), 99) << "new copies at full size";
    // The work is done in the condition. The loop ends with the first step that grows nothing.
    while (mask.regrow() == FrostMask::Step::Grown) {
    }
    // The older lane was still open when the new copies were made, and it must close along with
    // the dot.
    EXPECT_TRUE(mask.frostAt({50, 40}));
    EXPECT_TRUE(mask.frostAt({50, 10}));
}

// A press and a release without a move leave the mask as it was, and with nothing wiped the
// regrowth timer does not start either.
TEST_F(FrozenLayerTest, ATapWipesNothingAndSendsNothing) {
    built();
    pointer(Phase::Down, 400, 375);
    pointer(Phase::Up, 400, 375);
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(frostUnder(400, 375));
    EXPECT_FALSE(mediator()->regrowthRunning());
    EXPECT_FALSE(mask().changed());
}

TEST_F(FrozenLayerTest, TheFirstMoveOnlyAnnouncesTheSecondWipesAndWipedGroundStaysSilent) {
    built();
    pointer(Phase::Down, 400, 375);
    pointer(Phase::Move, 420, 375);
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(frostUnder(410, 375)) << "the first move wipes nothing";
    EXPECT_TRUE(mediator()->regrowthRunning());

    // This move clears the line from 420 to 700. The point checked at y 300 lies 75 pixels off it
    // and has to stay frozen.
    pointer(Phase::Move, 700, 375);
    EXPECT_EQ(sent, 2);
    EXPECT_FALSE(frostUnder(560, 375));
    EXPECT_TRUE(frostUnder(560, 300));
    pointer(Phase::Up, 700, 375);

    // Back along the wiped line: nothing is sent, and the regrowth is told of a change.
    tick();
    // The tick has taken the earlier wipe into its copies and cleared the mark, so the mark seen
    // at the end can only come from the second stroke.
    EXPECT_FALSE(mask().changed());
    pointer(Phase::Down, 500, 375);
    // One step of regrowth has closed only the rim of the lane, so this stroke from 500 to 600
    // runs wholly over bare ground.
    pointer(Phase::Move, 520, 375);
    pointer(Phase::Move, 600, 375);
    EXPECT_EQ(sent, 2);
    EXPECT_TRUE(mask().changed());
}

TEST_F(FrozenLayerTest, AStrokeIsHeldAtTheTargetOnceItTouchesFrostAndItsEndTravelsOn) {
    built();
    // Wipe a lane first.
    pointer(Phase::Down, 300, 375);
    pointer(Phase::Move, 310, 375);
    pointer(Phase::Move, 700, 375);
    pointer(Phase::Up, 700, 375);

    // Cleared because the stroke that made the lane was counted as well. The notifications are not
    // cleared: its two moves are the 2 expected below.
    travelled = 0;
    pointer(Phase::Down, 400, 375);
    pointer(Phase::Move, 450, 375);
    pointer(Phase::Move, 500, 375);
    EXPECT_EQ(travelled, 3) << "on wiped ground the stroke travels on";
    EXPECT_EQ(sent, 2);
    // Leaves the lane for frost 175 pixels above it. This very move is already held, so the count
    // stays at 3.
    pointer(Phase::Move, 500, 200);
    EXPECT_EQ(sent, 3);
    pointer(Phase::Move, 600, 200);
    EXPECT_EQ(travelled, 3) << "from the move that touched frost on, held at the target";
    pointer(Phase::Up, 600, 200);
    EXPECT_EQ(travelled, 4) << "the end travels on";
    // Holding lasts for one stroke. The press lands on the same target, and frost being there does
    // not stop it from travelling.
    pointer(Phase::Down, 600, 200);
    EXPECT_EQ(travelled, 5) << "and so does the next start";
}

TEST_F(FrozenLayerTest, PauseStopsTheRegrowthAndResumeGoesOnFromTheCopiesSize) {
    built();
    pointer(Phase::Down, 400, 375);
    pointer(Phase::Move, 420, 375);
    pointer(Phase::Move, 700, 375);
    pointer(Phase::Up, 700, 375);
    tick(3);
    const float width = mask().snapshotWidth();
    // The copies start at the mask's whole width of 444, and each of the three ticks takes one
    // pixel off.
    EXPECT_EQ(width, 444 - 3);

    animate->dispatch(false);
    EXPECT_FALSE(mediator()->regrowthRunning());
    // Five periods pass while paused, and none may be made up for after the resume.
    tick(5);
    EXPECT_EQ(mask().snapshotWidth(), width);

    animate->dispatch(true);
    tick();
    // Going on from the old copies gives 441 - 1 = 440. Fresh copies would start over and give
    // 443.
    EXPECT_EQ(mask().snapshotWidth(), width - 1) << "no fresh copies: nothing changed meanwhile";
    // The mask test counts 63 steps for this size. Four are used, so 70 more ticks are enough to
    // reach the end.
    tick(70);
    EXPECT_FALSE(mediator()->regrowthRunning()) << "the regrowth ends by itself";
    EXPECT_TRUE(frostUnder(560, 375)) << "the lane has frozen over";

    // A resume with nothing to regrow only ticks idly.
    animate->dispatch(true);
    EXPECT_TRUE(mediator()->regrowthRunning());
    tick(2);
    EXPECT_FALSE(mask().regrowing());
}

TEST_F(FrozenLayerTest, ZoomAndScrollOfTheRoomLeaveTheFrostOnTheScreen) {
    built();
    const auto& container = mediator()->container();
    const auto before = container->getBounds(&display.stage());
    // The margin is two brushes of 30 / 3 = 10 each, 20 pixels on every side. That makes the width
    // 1334 + 40 = 1374 and the height 750 + 40 = 790.
    EXPECT_FLOAT_EQ(before.x, -20);
    EXPECT_FLOAT_EQ(before.y, -20);
    EXPECT_FLOAT_EQ(before.width, 1374);
    EXPECT_FLOAT_EQ(before.height, 790);

    roomContent->setScale(1.6f);
    roomContent->setPosition(-300, -120);
    // The layer takes up a zoom or scroll when this event arrives, so the event has to follow the
    // new scale and position.
    roomContent->dispatchEventWith(ScreenContent::APPLY_SCALE);
    const auto after = container->getBounds(&display.stage());
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.width, before.width);

    // A new screen size is taken at the next scaling.
    in.getInstance<ScreenSize>()->resize(1000, 700);
    // The new width is 1000 plus the two margins of 20.
    roomContent->dispatchEventWith(ScreenContent::APPLY_SCALE);
    EXPECT_FLOAT_EQ(container->getBounds(&display.stage()).width, 1040);
}

TEST_F(FrozenLayerTest, AWipedLayerShowsTheRoomUnderTheStrokeAndRedrawsOnlyWhenItsMaskChanges) {
    built();
    platform::render::HeadlessSurface surface(1334, 750);
    platform::render::Painter& p = surface.painter();
    const auto& container = mediator()->container();
    // The first frame draws the mask once in any case, so the count is taken after it.
    display.render(p);
    // The frost colour is the fill of the picture in the pack, and the room colour is the grey of
    // the touch target underneath.
    constexpr Pixel FROST{0x30, 0x60, 0xff, 255}, ROOM{0x80, 0x80, 0x80, 255};
    EXPECT_TRUE(near(pixelAt(p, 560, 375), FROST));
    const uint64_t redraws = container->maskRedraws();
    display.render(p);
    display.render(p);
    EXPECT_EQ(container->maskRedraws(), redraws) << "an idle frame redraws no mask";

    pointer(Phase::Down, 400, 375);
    pointer(Phase::Move, 420, 375);
    pointer(Phase::Move, 700, 375);
    pointer(Phase::Up, 700, 375);
    display.render(p);
    // Four pointer events lead to one redraw, since the mask is drawn with the frame and not with
    // each wipe. The loop is not turned here, so no regrowth step adds another.
    EXPECT_EQ(container->maskRedraws(), redraws + 1);
    // All three points lie on the wiped line, the outer two 20 pixels inside its ends at 420 and
    // 700.
    for (const int x : {440, 560, 680}) EXPECT_TRUE(near(pixelAt(p, x, 375), ROOM)) << x;
    // These points are 45 pixels above and below the lane, beyond both its ends, and far away from
    // it.
    for (const auto& [x, y] :
         std::vector<std::array<int, 2>>{{560, 330}, {560, 420}, {300, 375}, {800, 375}, {200, 150}})
        EXPECT_TRUE(near(pixelAt(p, x, y), FROST)) << x << ", " << y;
}

TEST_F(FrozenLayerTest, LeavingTheRoomStopsTheTimerAndTheTouchesAndKeepsNothing) {
    built();
    pointer(Phase::Down, 400, 375);
    pointer(Phase::Move, 420, 375);
    EXPECT_TRUE(mediator()->regrowthRunning());
    // Held weakly, so that the test does not itself keep the container alive and hide a leftover
    // owner.
    const std::weak_ptr<pd::PixelMaskContainer> container = mediator()->container();
    // A positive delay means that a timer is waiting, and a negative one, as below, that there is
    // none.
    EXPECT_GT(loop->nextTimerDelay(), 0);
    display.stage().removeChild(view.get());
    EXPECT_EQ(mediator(), nullptr);
    EXPECT_TRUE(container.expired());
    EXPECT_LT(loop->nextTimerDelay(), 0) << "no timer left behind";
    // The stroke was still under way when the view left the stage, so a touch listener left on the
    // target would react to this move.
    pointer(Phase::Move, 700, 375);
    EXPECT_EQ(sent, 1);
    // This and the scaling event below would reach a mediator that no longer exists if either
    // listener had stayed connected.
    animate->dispatch(true);
    roomContent->dispatchEventWith(ScreenContent::APPLY_SCALE);
    EXPECT_EQ(view->numChildren(), 0);
}
