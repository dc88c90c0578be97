/*
 * Checks the layer that holds tutorial step views, tutorial dialogs and room effects, from a tap
 * to the points it sends. The layer treats its children by type: a step view yields a point, a
 * dialog is disposed and taken off, and a plain effect stays. It starts untouchable, so the tests
 * that tap it call lockForStep() first. Further tests cover clearing, the release of the layer
 * with its context, and a second layer that lets touches pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/utils/extensions/ApplicationMVCSBundle.h"
#include "game/view/EffectRemoveLayer.h"
#include "game/view/EffectsLayer.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Context.h"
#include "platform/mvc/Injector.h"

using namespace game;
using platform::display::Point;
using platform::display::Quad;
using platform::display::Sprite;
using platform::runtime::PointerEvent;

namespace {

// A tutorial step's spots over the whole layer.
struct StepView : Sprite, EffectsLayer::StepView {
    // Gives the step an area to hit. With the layer at (10, 20) it covers the stage from there to
    // (210, 220), so a tap at (50, 60) is inside and one at (390, 390) is not.
    StepView() { addChild(std::make_shared<Quad>(200, 200)); }
};

// A shown tutorial step's view: it holds its step, which holds the layer it is shown on.
struct ShownStepView : Sprite, EffectsLayer::StepView {
    explicit ShownStepView(std::shared_ptr<EffectsLayer> layer) : shownOn(std::move(layer)) {}
    // An owning pointer back to the layer, which in turn owns this view as its child. The cycle
    // lasts until the view is taken off the layer.
    std::shared_ptr<EffectsLayer> shownOn;
};

// A tutorial dialog that remembers being disposed.
struct DialogView : Sprite, EffectsLayer::DialogWindow {
    explicit DialogView(bool& disposed) : _disposed(disposed) { addChild(std::make_shared<Quad>(100, 100)); }
    void dispose() override {
        _disposed = true;
        Sprite::dispose();
    }
    // Refers to a flag in the test, which can still be read once the dialog is gone.
    bool& _disposed;
};

struct EffectsLayerTest : ::testing::Test {
    platform::mvc::Injector in;
    platform::display::DisplayList display{400, 400};
    std::shared_ptr<EffectsLayer> layer;
    std::vector<Point> points;
    // Whether each point's event carried a touch beginning on the layer.
    std::vector<bool> began;

    void SetUp() override {
        in.map<NtfSendGlobalTutorPoint>().asSingleton();
        in.map<EffectsLayer>().asSingleton();
        layer = in.getInstance<EffectsLayer>();
        in.getInstance<NtfSendGlobalTutorPoint>()->add(
            [this](const std::shared_ptr<platform::display::TouchEvent>& event, Point point) {
                // A missing event is recorded as false, so a true entry means both that an event
                // came along and that its touch began on the layer.
                began.push_back(event && event->getTouch(layer.get(), platform::display::TouchPhase::Began));
                points.push_back(point);
            });
        // Where the application view has it: a little off the stage's corner.
        layer->setPosition(10, 20);
        display.stage().addChild(layer);
    }
    void pointer(PointerEvent::Phase phase, float x, float y) {
        display.handleInput(PointerEvent{phase, 0, x, y});
        display.advanceTime(1.0 / 60);
    }
    void tap(float x, float y) {
        pointer(PointerEvent::Phase::Down, x, y);
        pointer(PointerEvent::Phase::Up, x, y);
    }
    // As the tutorial sets it while a step locks the screen.
    void lockForStep() {
        // clearAll() turns both flags off again, so a test that taps after clearing has to call
        // this once more.
        layer->setTouchable(true);
        layer->setTouchGroup(true);
    }
};

}  // namespace

TEST_F(EffectsLayerTest, ATapSendsOnePointPerStepViewAndEndsTheDialogs) {
    bool firstDisposed = false;
    bool secondDisposed = false;
    const auto lower = layer->addChild(std::make_shared<StepView>());
    const auto firstDialog = layer->addChild(std::make_shared<DialogView>(firstDisposed));
    const auto effect = layer->addChild(std::make_shared<Quad>(30, 30));
    const auto upper = layer->addChild(std::make_shared<StepView>());
    // The dialogs stand between and after the other children, so a walk that removes children
    // while counting up could skip a neighbour. What must remain is lower, effect, upper, in that
    // order.
    const auto secondDialog = layer->addChild(std::make_shared<DialogView>(secondDisposed));
    lockForStep();

    pointer(PointerEvent::Phase::Hover, 50, 60);
    EXPECT_TRUE(points.empty()) << "hovering is no tap";

    tap(50, 60);
    ASSERT_EQ(points.size(), 2u) << "the touch's end sends nothing more";
    for (const Point& point : points) {
        // In the layer's own coordinates the tap would be (40, 40), so this tells the two systems
        // apart.
        EXPECT_FLOAT_EQ(point.x, 50) << "in stage coordinates";
        EXPECT_FLOAT_EQ(point.y, 60);
    }
    EXPECT_EQ(began, (std::vector<bool>{true, true})) << "the receivers get the touch that began";
    EXPECT_EQ(firstDialog->parent(), nullptr);
    EXPECT_EQ(secondDialog->parent(), nullptr);
    EXPECT_TRUE(firstDisposed);
    EXPECT_TRUE(secondDisposed);
    ASSERT_EQ(layer->numChildren(), 3) << "the step views and the room's effect stay";
    EXPECT_EQ(layer->getChildAt(0), lower);
    EXPECT_EQ(layer->getChildAt(1), effect);
    EXPECT_EQ(layer->getChildAt(2), upper);

    // A touch beside the layer's children is not the layer's.
    tap(390, 390);
    EXPECT_EQ(points.size(), 2u);
}

TEST_F(EffectsLayerTest, ClearedItIsEmptyUntouchableAndATapSendsNothing) {
    EXPECT_FALSE(layer->touchable()) << "it starts untouchable";
    EXPECT_FALSE(layer->touchGroup());
    bool disposed = false;
    const auto step = layer->addChild(std::make_shared<StepView>());
    const auto dialog = layer->addChild(std::make_shared<DialogView>(disposed));
    lockForStep();

    // Clearing takes the dialog off without disposing it, unlike a tap, which does both.
    layer->clearAll();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_FALSE(disposed) << "the owners dispose what they took back";
    EXPECT_EQ(step->parent(), nullptr);
    EXPECT_FALSE(layer->touchable());
    EXPECT_FALSE(layer->touchGroup());

    // Locked again so that the untouchable state cannot be the reason for the silence; the layer
    // has no step view left to send a point for.
    lockForStep();
    tap(50, 60);
    EXPECT_TRUE(points.empty());
}

// A run that ends while a tutorial step is shown: the layer, its step view and the step
// go with the context instead of holding each other (and through the step the rest of
// the context) past its end.
TEST(EffectsLayerLife, AStepViewStillShownAtTheContextsEndGoesWithItAndFreesTheLayer) {
    std::weak_ptr<EffectsLayer> weakLayer;
    std::weak_ptr<platform::display::DisplayObject> weakView;
    {
        platform::mvc::Context context;
        context.install<ApplicationMVCSBundle>();
        context.initialize();
        context.injector().map<NtfSendGlobalTutorPoint>().asSingleton();
        context.injector().map<EffectsLayer>().asEagerSingleton();
        const auto layer = context.injector().getInstance<EffectsLayer>();
        layer->addChild(std::make_shared<ShownStepView>(layer));
        layer->setTouchable(true);
        layer->setTouchGroup(true);
        weakLayer = layer;
        weakView = layer->getChildAt(0);

        // The local pointer still holds the layer, so its state can be read after the destroy.
        // Taking the view off here breaks the cycle between the two, and the weak pointers can
        // expire once the block ends.
        context.destroy();
        EXPECT_EQ(layer->numChildren(), 0);
        EXPECT_FALSE(layer->touchable());
        EXPECT_FALSE(layer->touchGroup());
    }
    EXPECT_TRUE(weakView.expired());
    EXPECT_TRUE(weakLayer.expired()) << "the step view left on the layer keeps it";
}

TEST(EffectRemoveLayer, TakesNoTouches) {
    platform::display::DisplayList display{100, 100};
    const auto layer = display.stage().addChild(std::make_shared<EffectRemoveLayer>());
    layer->addChild(std::make_shared<Quad>(100, 100));
    EXPECT_FALSE(layer->touchGroup());
    // The quad covers the whole stage, yet a hit at its middle gives the stage itself, so neither
    // the layer nor its child is a target.
    EXPECT_EQ(display.stage().hitTest({50, 50}), &display.stage());
}
