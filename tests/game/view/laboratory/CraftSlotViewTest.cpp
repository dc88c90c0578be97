/*
 * Drives one laboratory slot from locked through empty, running and ready back to empty, and
 * checks its buttons, countdown, panel and animations at each stage. SetUp builds the pack, loads
 * it into a library and lends the tween utilities a juggler of the test's own. `slot` makes a view
 * from that library, and `run` then moves the clock, the loop and the juggler together, so that
 * countdown and slides stay in step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIElementRequest.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/UIFactory.h"
#include "game/model/research/CraftItem.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/laboratory/CraftSlotView.h"
#include "game/view/utils/ControlFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/Event.h"
#include "platform/display/Juggler.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"
#include "support/ContentDir.h"

using namespace game;

namespace {

// A slot over the demo's laboratory pack, built by the game's controls; its research
// counts on the fixture's virtual clock and its slides run on a juggler of the test's own.
struct CraftSlotViewTest : controltest::ControlFixture {
    std::shared_ptr<UILibrary> library;
    platform::display::Juggler juggler;
    // The juggler in use before the test. The tween utilities keep theirs in static state, so it
    // has to be given back.
    platform::display::Juggler* previous = nullptr;
    // Craft time 60 is one minute: the countdown starts at 00:01:00.
    std::shared_ptr<CraftBlueprintItemAsset> chart = std::make_shared<CraftBlueprintItemAsset>(
        std::make_shared<AssetEnvironment>("common", nullptr),
        platform::core::Value::fromJson(
            R"({"name": "bp_tide_chart", "type": "blueprint", "craftTime": 60})"));

    void SetUp() override {
        ControlFixture::SetUp();
        const auto bytes =
            content::UIPackBuilder::buildFile(testsupport::contentDir() + "/ui/common/x1/control_craft.json",
                                              content::RoomScoreFont::fontFolders());
        library = std::make_shared<UILibrary>(root, bytes, nullptr, "control_craft");
        // Connected before `load`, so that the controls the library asks for come from the factory
        // from the first request on.
        library->addEventListener(UIElementRequest::UI_ELEMENT_REQUEST,
                                  [this](platform::display::Event& event) {
                                      factory->elementRequestHandler(static_cast<UIElementRequest&>(event));
                                  });
        bool done = false;
        library->addEventListener(platform::display::Event::COMPLETE,
                                  [&](platform::display::Event&) { done = true; });
        library->load();
        // Loading finishes over turns of the loop; the limit of ten makes a broken pack fail the
        // test and not hang it.
        for (int turn = 0; !done && turn < 10; ++turn) loop->turn();
        ASSERT_TRUE(done) << "the laboratory's pack did not load";
        previous = TweenAnimationUtils::currentJuggler();
        TweenAnimationUtils::useJuggler(&juggler);
    }
    void TearDown() override {
        // Given back before this fixture's juggler is destroyed, or the utilities would keep a
        // dangling pointer.
        TweenAnimationUtils::useJuggler(previous);
        library.reset();
        ControlFixture::TearDown();
    }

    std::shared_ptr<CraftSlotView> slot(bool enabled) {
        auto view = std::make_shared<CraftSlotView>(CraftSlotView::ITEM, "harbour_lab", enabled, true);
        // Injection comes before the clip, so the view has its dependencies when the controls
        // arrive.
        view->inject(in);
        view->setControlClip(library->createClip(CraftSlotView::ITEM));
        return view;
    }
    // Goes in whole steps of 100 ms and rounds up: `run(250)` takes three steps, 300 ms. Small
    // steps let timers and tweens that start one another follow in order, which one big jump would
    // not.
    void run(double ms) {
        for (double left = ms; left > 0; left -= 100) {
            clock.advance(100);
            loop->turn();
            juggler.advanceTime(0.1);
        }
    }
    // A missing object counts as not shown, so a negative check alone can't tell hidden from
    // absent.
    static bool shown(const platform::display::DisplayObject* object) { return object && object->visible(); }
};

}  // namespace

// A locked slot offers its item; once open it is empty; a research slides the panel up,
// counts down and offers the speed-up; at its end the result is offered and glows; taken,
// the slot is empty again and slides down.
TEST_F(CraftSlotViewTest, TheSlotFollowsItsResearchThroughItsStates) {
    const auto view = slot(false);
    // Makes sure these controls exist; otherwise the checks for hidden buttons below would pass on
    // null pointers.
    ASSERT_TRUE(view->btnBuy() && view->btnSpeed() && view->btnTake() && view->text() && view->slotPanel());
    EXPECT_EQ(view->state(), CraftSlotView::State::LOCKED);
    EXPECT_TRUE(shown(view->btnBuy()));
    EXPECT_FALSE(shown(view->btnSpeed()) || shown(view->btnTake()) || shown(view->timerIcon()));
    // Locked is not empty: a slot counts as empty only when it is open and holds no research.
    EXPECT_FALSE(view->isEmpty());
    // The resting place of the panel, compared at the end to show that it came all the way back.
    const float down = view->slotPanel()->y();

    view->setEnabled(true);
    view->update(nullptr);
    EXPECT_EQ(view->state(), CraftSlotView::State::EMPTY);
    EXPECT_FALSE(shown(view->btnBuy()));
    EXPECT_TRUE(view->isEmpty());

    const auto research = std::make_shared<CraftItem>(chart, TimeWallItem::toInt32(clock.nowMs()),
                                                      TimeWallItem::toInt32(clock.nowMs()), *loop);
    view->setCraft(research);
    EXPECT_EQ(view->state(), CraftSlotView::State::RUNNING);
    EXPECT_FALSE(view->isEmpty());
    EXPECT_TRUE(shown(view->btnSpeed()) && shown(view->timerIcon()));
    EXPECT_FALSE(shown(view->btnTake()));
    EXPECT_EQ(view->text()->text(), "00:01:00");
    run(1000);
    EXPECT_LT(view->slotPanel()->y(), down) << "the panel slid up";
    EXPECT_EQ(view->text()->text(), "00:00:59");
    EXPECT_FALSE(view->glowing());
    ASSERT_TRUE(view->runningAnimation()) << "the picture dropped in, the slot's loop plays";
    EXPECT_EQ(view->runningAnimation()->source(), "app:/common/x1/craft_slot.zip_vanim");
    ASSERT_TRUE(view->runningAnimation()->parent());
    EXPECT_EQ(view->runningAnimation()->parent()->name(), "animation");

    // With the second already run this makes 61 s, one past the craft time of 60.
    run(60'000);
    EXPECT_EQ(view->state(), CraftSlotView::State::READY);
    EXPECT_TRUE(shown(view->btnTake()));
    EXPECT_FALSE(shown(view->btnSpeed()) || shown(view->timerIcon()));
    EXPECT_TRUE(view->glowing());
    EXPECT_FALSE(view->runningAnimation());

    view->setCraft(nullptr);
    EXPECT_EQ(view->state(), CraftSlotView::State::EMPTY);
    EXPECT_FALSE(view->glowing());
    // The same second that was enough for the slide up has to bring the panel exactly back.
    run(1000);
    EXPECT_EQ(view->slotPanel()->y(), down);
    view->dispose();
}

// A research that is over when the slot first shows it is shown ready at once.
TEST_F(CraftSlotViewTest, AFinishedResearchShowsReady) {
    const auto view = slot(true);
    // Started 120 s ago with a craft time of 60 s, so it is over before the slot sees it.
    const auto research = std::make_shared<CraftItem>(chart, TimeWallItem::toInt32(clock.nowMs() - 120'000),
                                                      TimeWallItem::toInt32(clock.nowMs()), *loop);
    view->setCraft(research);
    EXPECT_EQ(view->state(), CraftSlotView::State::READY);
    EXPECT_TRUE(shown(view->btnTake()));
    EXPECT_FALSE(shown(view->btnSpeed()));
    // Longer than the second after which a running slot already plays its loop, so a loop started
    // by mistake would show up here.
    run(1500);
    EXPECT_TRUE(view->glowing());
    EXPECT_FALSE(view->runningAnimation()) << "a ready result loops nothing";
    view->dispose();
}
