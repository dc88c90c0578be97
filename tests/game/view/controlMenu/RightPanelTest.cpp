/*
 * Checks the buff strip, the offer column and the place of the right panel on the screen, with the
 * view and its mediator working against a faked top panel and a faked list of offers. SetUp maps
 * what the panel needs and puts two small pictures into the storage folder. A test then starts the
 * game (startWithBuffs also loads the buffs), opens the view, changes the model or dispatches a
 * signal, and reads the result back from the display tree through strip, column and shown.
 * Pictures are not there at once, so a test waits for them with until before it measures or
 * touches one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/APIDataBase/ServerAPI.h"
#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/specialOffer/SpecialOfferAsset.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/ScreenSize.h"
#include "game/model/buffs/Buff.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/dataStorage/table/SpecialOfferTableRecord.h"
#include "game/model/specialOffer/SpecialOffer.h"
#include "game/model/specialOffer/SpecialOffers.h"
#include "game/notify/NtfNeedCollectionIndicator.h"
#include "game/view/controlMenu/HudFixture.h"
#include "game/view/controlMenu/right/BuffIconView.h"
#include "game/view/controlMenu/right/OfferIconView.h"
#include "game/view/controlMenu/right/RightPanelMediator.h"
#include "game/view/controlMenu/right/RightPanelView.h"
#include "game/view/screen/bounds/ScreenSide.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"
#include "game/view/windows/collections/CollectionIndicator.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/NativeStage.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/Png.h"
#include "platform/runtime/WebClient.h"

using namespace game;
using platform::display::DisplayObject;
using platform::display::NativeStage;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// A top panel 110 high (the map's is), whose height a test may change.
class FakeTopPanel : public ScreenSidePanel, public platform::display::Sprite {
public:
    // Setting this changes what fakeBounds answers next but raises no signal; a test dispatches
    // changeSignal itself to have the panel placed anew.
    float height = 110;
    platform::display::Rect fakeBounds() const override { return {0, 0, 1334, height}; }
    ChangeSignal& changeSignal() override { return _changed; }
    DisplayObject& displayObject() override { return *this; }
    DisplayObject* rootDisplayObject() override { return nullptr; }
    const ScreenSide& side() const override { return ScreenSide::TOP_SAVE_PROP; }

private:
    ChangeSignal _changed;
};

// The economy's running offers, as a test sets them.
class FakeOffers : public SpecialOffers {
public:
    // Assigning here tells nobody. Offers set before open are found when the view is built; later
    // changes need offersChangedSignal to be dispatched by the test.
    std::vector<std::shared_ptr<SpecialOffer>> active;
    std::vector<std::shared_ptr<SpecialOffer>> getActiveOffers() const override { return active; }
};

// Buffs with a picture and a countdown, an endless one, one without a picture and one
// that neither lasts nor is endless.
const char* const BUFFS = R"({"buff": [
    {"name": "espresso", "type": "vip", "duration": 1, "icon": "buffs/espresso.png", "class": "espresso"},
    {"name": "lucky", "type": "vip", "endless": true, "icon": "buffs/espresso.png", "class": "lucky"},
    {"name": "plain", "type": "vip", "duration": 1, "icon": "none", "class": "plain"},
    {"name": "fleeting", "type": "vip", "icon": "buffs/espresso.png", "class": "fleeting"}
  ]})";

// The members top and offers are shared with the view and the injector, so a test can go on
// changing them after the panel is open. They exist before SetUp runs, which maps offers by value.
struct RightPanelTest : hudtest::HudFixture {
    std::shared_ptr<FakeTopPanel> top = std::make_shared<FakeTopPanel>();
    std::shared_ptr<FakeOffers> offers = std::make_shared<FakeOffers>();
    // Filled by the log sink that SetUp installs and searched by linesWith.
    std::vector<std::string> logged;

    void SetUp() override {
        HudFixture::SetUp();
        // The sink captures this fixture, so TearDown has to take it out again; otherwise a later
        // log line would write into a destroyed vector.
        platform::core::Log::setSink(
            [this](platform::core::LogLevel, const std::string& line) { logged.push_back(line); });
        // These mappings have to stand before open, because the mediator is made for the view from
        // the mediator map and takes its services from the injector.
        in.map<NtfNeedCollectionIndicator>().asSingleton();
        in.map<SpecialOffers>().toValue(std::static_pointer_cast<SpecialOffers>(offers));
        in.map<platform::runtime::WebClient>().toValue(std::make_shared<platform::runtime::WebClient>(*loop));
        mediators->map<RightPanelView>().toMediator<RightPanelMediator>();
        // The names match the icons in BUFFS and the offer icons of the tests, so a load from
        // storage finds a file. The folders buffs and offers are made first, as each picture lies
        // one level down.
        for (const char* picture : {"buffs/espresso.png", "offers/harbour.png"}) {
            const auto file = dir / "storage" / picture;
            std::filesystem::create_directories(file.parent_path());
            // A 2 × 1 picture.
            platform::render::writePng(file.string(), std::vector<uint8_t>(2 * 1 * 4, 0xff), 2, 1);
        }
        sizeScreen(1334, 750);
    }
    void TearDown() override {
        HudFixture::TearDown();
        // The ready flag belongs to the class and not to this fixture, so it would carry over into
        // the next test if it were left set.
        ServerAPI::setPlayerReady(false);
        // Comes after the base teardown, so lines logged while the game is taken down still reach
        // the vector, which is alive until the fixture is destroyed.
        platform::core::Log::setSink(nullptr);
    }
    // Swaps the mapped ScreenSize for a fresh one. The new object gets its own injections first,
    // then takes the place of the old mapping, and receives its dimensions last, when it is
    // already the one the injector hands out.
    void sizeScreen(int width, int height) {
        const auto size = std::make_shared<ScreenSize>();
        in.injectInto(size);
        in.unmap<ScreenSize>();
        in.map<ScreenSize>().toValue(size);
        size->resize(width, height);
    }
    // The player on the map with the buffs above loaded.
    void startWithBuffs() {
        // The buffs' records go in with the start, and the ready signal follows. The assertion
        // below ends only this helper when it fails, not the test that called it.
        start("level", "1", 1, hudtest::json::parse(BUFFS));
        ServerAPI::playerReadySignal().dispatch();
        ASSERT_TRUE(buffs()->loaded());
    }
    std::shared_ptr<Buffs> buffs() { return in.getInstance<Buffs>(); }
    // The base fixture's open does the work; this one adds the view under test, built over the
    // fake top panel.
    std::shared_ptr<RightPanelView> open() { return HudFixture::open(std::make_shared<RightPanelView>(top)); }
    // The layout group is the first child of the buff panel's scroll content. Casting to a
    // reference throws std::bad_cast if the tree is built differently, so a changed structure
    // shows up as a failed test. The reference lives no longer than the view.
    platform::controls::LayoutGroup& strip(const RightPanelView& view) {
        return dynamic_cast<platform::controls::LayoutGroup&>(
            *view.buffsPanel()->scroll()->content().getChildAt(0));
    }
    // The same way down the tree as strip, but through the offer panel.
    platform::controls::LayoutGroup& column(const RightPanelView& view) {
        return dynamic_cast<platform::controls::LayoutGroup&>(
            *view.offerPanel()->scroll()->content().getChildAt(0));
    }
    // What the buff strip holds, in order: the buffs' names and "indicator".
    std::vector<std::string> shown(const RightPanelView& view) {
        // Children that are neither a buff icon nor an indicator are left out of the answer, so a
        // stray child would show in numChildren and not here.
        std::vector<std::string> names;
        auto& icons = strip(view);
        for (int i = 0; i < icons.numChildren(); ++i) {
            const auto child = icons.getChildAt(i);
            if (const auto* icon = dynamic_cast<BuffIconView*>(child.get()))
                names.push_back(icon->buff()->name());
            else if (dynamic_cast<CollectionIndicator*>(child.get()))
                names.push_back("indicator");
        }
        return names;
    }
    // Goes through the notification, as the panel would hear it in the game, and not through the
    // view.
    void needIndicator(bool need) { in.getInstance<NtfNeedCollectionIndicator>()->dispatch(need); }
    // Makes an offer that began startedAgoMs before the fixture's clock. The icon is pasted into
    // the JSON as it stands, so it must not hold quotes or backslashes. The duration of 1 counts
    // as an hour: one second after the start the column test reads 00:59:59.
    std::shared_ptr<SpecialOffer> offer(const std::string& icon, double startedAgoMs = 0) {
        auto asset = std::make_shared<SpecialOfferAsset>(
            recordtest::scope(),
            recordtest::json(R"({"name": "offer_harbour", "icon": ")" + icon +
                             R"(", "duration": 1, "onEvent": {"type": "quest_complete"}})"));
        auto running = std::make_shared<SpecialOffer>(asset);
        in.injectInto(running);
        // Taken from the fixture's clock and not from the system's, so the countdown texts are
        // exact.
        running->record()->setStart_time(static_cast<double>(clock.nowMs()) - startedAgoMs);
        // With this end time the countdown still runs from the start time and the duration, as the
        // column test shows.
        running->record()->setEnd_time(-1);
        return running;
    }
    int linesWith(const std::string& text) const {
        int lines = 0;
        // Each matching line adds one, however often the text occurs in it.
        for (const auto& line : logged) lines += line.find(text) != std::string::npos;
        return lines;
    }
};

TEST_F(RightPanelTest, OnlyBuffsWithAPictureThatLastOrNeverEndGetAnIcon) {
    startWithBuffs();
    const auto view = open();
    // The order of adding is mixed on purpose for the check: "plain" falls out because its icon is
    // "none", "fleeting" because it has neither a duration nor the endless flag, and the two left
    // keep their order.
    for (const char* name : {"espresso", "plain", "fleeting", "lucky"}) buffs()->addNewBuff(name);
    EXPECT_EQ(shown(*view), (std::vector<std::string>{"espresso", "lucky"}));
    // Taking out a buff that has no icon leaves the strip as it was.
    double plainStart = 0;
    // A buff is taken out by its name together with its start time, so the start time has to be
    // read from the running buff first.
    for (const auto& buff : buffs()->buffs())
        if (buff->name() == "plain") plainStart = buff->startTime();
    buffs()->removeBuff("plain", plainStart);
    EXPECT_EQ(shown(*view), (std::vector<std::string>{"espresso", "lucky"}));
    // The endless buff shows its picture without a countdown.
    auto& icons = strip(*view);
    // Index 1 is "lucky", the endless one. Its image is null until the picture has loaded.
    ASSERT_TRUE(until([&] { return dynamic_cast<BuffIconView&>(*icons.getChildAt(1)).image() != nullptr; }));
    EXPECT_FALSE(dynamic_cast<BuffIconView&>(*icons.getChildAt(1)).countdown().visible());
}

TEST_F(RightPanelTest, TheIndicatorStaysAtTheStripsEndThroughRemovalsAndRebuilds) {
    startWithBuffs();
    const auto view = open();
    buffs()->addNewBuff("espresso");
    needIndicator(true);
    // The repeated request must change nothing: the strip below holds one indicator, not two.
    needIndicator(true);
    EXPECT_EQ(shown(*view), (std::vector<std::string>{"espresso", "indicator"}));
    // Held, so that a new indicator cannot take its place in memory.
    const auto first = strip(*view).getChildAt(strip(*view).numChildren() - 1);

    // The added buff must land before the indicator, not after it, although the indicator was
    // there first.
    buffs()->addNewBuff("lucky");
    EXPECT_EQ(shown(*view), (std::vector<std::string>{"espresso", "lucky", "indicator"}));
    EXPECT_NE(strip(*view).getChildByName("CollectionIndicator"), first.get())
        << "a rebuild makes a new indicator";

    // The front buff is "espresso", as it was added first; its start time is needed to remove it.
    const double started = buffs()->buffs().front()->startTime();
    buffs()->removeBuff("espresso", started);
    EXPECT_EQ(shown(*view), (std::vector<std::string>{"lucky", "indicator"}));

    needIndicator(false);
    EXPECT_EQ(shown(*view), (std::vector<std::string>{"lucky"}));
}

TEST_F(RightPanelTest, TheStripLinesIconsUpFromTheRightEdgeLeftwards) {
    startWithBuffs();
    const auto view = open();
    buffs()->addNewBuff("espresso");
    buffs()->addNewBuff("lucky");
    auto& icons = strip(*view);
    icons.validate();
    // Both images have to be there before their bounds are taken, as image() is null until the
    // picture has loaded.
    ASSERT_TRUE(until([&] {
        return dynamic_cast<BuffIconView&>(*icons.getChildAt(0)).image() &&
               dynamic_cast<BuffIconView&>(*icons.getChildAt(1)).image();
    }));
    // Bounds without a target space can be compared with an edge worked out from the view's own
    // position and scale, as is done below.
    const auto first = dynamic_cast<BuffIconView&>(*icons.getChildAt(0)).image()->getBounds(nullptr);
    const auto second = dynamic_cast<BuffIconView&>(*icons.getChildAt(1)).image()->getBounds(nullptr);
    const auto area = view->buffsPanel()->boundsShape()->rectangle();
    // Half the width is added because the panel's x is taken as the middle of its area; the sum is
    // then scaled with the view and moved by the view's x.
    const float right = view->x() + (view->buffsPanel()->x() + area.width / 2) * view->scaleX();
    // The first icon ends at the strip's right edge, the second stands to its left.
    EXPECT_NEAR(first.x + first.width, right, 0.5);
    EXPECT_NEAR(first.width, BuffIconView::WIDTH, 0.5);
    // Half a pixel of play lets the two icons touch without failing on rounding.
    EXPECT_LT(second.x + second.width, first.x + 0.5);
}

TEST_F(RightPanelTest, ThePanelSitsAtTheRightEdgeBelowTheTopPanel) {
    start("level", "1");
    const auto view = open();
    // The expected x follows from this width, so the test holds when the panel's art changes: the
    // panel's right edge must fall on 1334, the width of the screen.
    const float width = view->panelBounds()->rectangle().width;
    EXPECT_FLOAT_EQ(view->scaleX(), 1);
    EXPECT_FLOAT_EQ(view->x(), 1334 - width);
    // 16:9 is wider than 1.6: 20 more below the top panel, until the top panel changes.
    EXPECT_FLOAT_EQ(view->y(), 110 + 20);
    // After the signal y is exactly 90 and not 90 + 20 = 110, so the extra 20 belongs to the first
    // placing alone.
    top->height = 90;
    top->changeSignal().dispatch(top.get());
    EXPECT_FLOAT_EQ(view->y(), 90);
}

TEST_F(RightPanelTest, OnAWideScreenThePanelKeepsClearOfTheNotchWhicheverWayTheDeviceTurns) {
    const auto device = std::make_shared<NativeStage>(2340, 1080, false);
    // Mapped before the view opens, so the panel can take the device's size and orientation into
    // account from its first placing. The game's own screen stays at 1334 × 750.
    in.map<NativeStage>().toValue(device);
    start("level", "1");
    const auto view = open();
    const float base = 1334 - view->panelBounds()->rectangle().width;
    // 2340 − ⌊2340 × 18.5 / 19⌋ = 62.
    EXPECT_FLOAT_EQ(view->x(), base + 62);
    // Turned right, the shift doubles to 2 × 62 = 124; turned left, it is the single 62 again, the
    // same as before any turn. The shift is thus worked out anew at each turn and does not add up.
    device->changeOrientation(NativeStage::ROTATED_RIGHT);
    EXPECT_FLOAT_EQ(view->x(), base + 124);
    device->changeOrientation(NativeStage::ROTATED_LEFT);
    EXPECT_FLOAT_EQ(view->x(), base + 62);
    // Takes back the mapping that this test alone has made, before the common teardown.
    in.unmap<NativeStage>();
}

TEST_F(RightPanelTest, TheOfferColumnFollowsTheRunningOffersAndCountsDownEverySecond) {
    start("level", "1");
    // Set before the view opens, so the first offer needs no signal to get its icon.
    offers->active = {offer("offers/harbour.png", 1000)};
    const auto view = open();
    auto& icons = column(*view);
    ASSERT_EQ(icons.numChildren(), 1);
    // A plain pointer into the column, which owns the icon. It is not used again once the offers
    // change below, since the icon may be gone by then.
    auto* icon = dynamic_cast<OfferIconView*>(icons.getChildAt(0).get());
    ASSERT_TRUE(until([&] { return icon->picture() != nullptr; }));
    // The file is 2 pixels wide, so this shows that the picture is scaled to the icon's width.
    EXPECT_FLOAT_EQ(icon->picture()->width(), OfferIconView::WIDTH);
    // The offer began 1000 ms ago: 3600 − 1 = 3599 seconds are left, which reads 00:59:59. One
    // more second on the clock makes it 00:59:58.
    EXPECT_EQ(icon->countdown().text(), "00:59:59");
    wait(1000);
    EXPECT_EQ(icon->countdown().text(), "00:59:58");

    // The second offer still gets its place in the column; its address is refused, and the log
    // tells of it once.
    offers->active.push_back(offer("http://cdn.example.org/offers/harbour.png"));
    offers->offersChangedSignal().dispatch();
    ASSERT_EQ(icons.numChildren(), 2);
    EXPECT_EQ(linesWith("http://cdn.example.org/offers/harbour.png"), 1) << "a plain http address is refused";
    offers->active.clear();
    offers->offersChangedSignal().dispatch();
    EXPECT_EQ(icons.numChildren(), 0);
}

TEST_F(RightPanelTest, OnlyATouchThatEndsNearWhereItBeganOpensTheOffersWindowOnce) {
    start("level", "1");
    offers->active = {offer("offers/harbour.png")};
    const auto view = open();
    auto* icon = dynamic_cast<OfferIconView*>(column(*view).getChildAt(0).get());
    ASSERT_TRUE(until([&] { return icon->picture() != nullptr; }));
    const auto touch = [&](TouchPhase phase, float x, float y) {
        auto finger = std::make_shared<Touch>(1);
        // A new touch for each phase, with the same id 1 so that the phases belong to one finger.
        // The event is dispatched straight on the picture, so no hit test takes part and the
        // position serves only to measure how far the finger went.
        finger->setPhase(phase);
        finger->setTapCount(1);
        finger->setPosition(x, y);
        finger->setTarget(icon->picture());
        TouchEvent event({finger}, false, false);
        icon->picture()->dispatchEvent(event);
    };
    // The offer's windows on the list, shown or waiting.
    const auto offerWindows = [&] {
        int count = 0;
        // Both lists are searched because a window that cannot be shown yet waits in the queue.
        // Windows are matched by the offer object itself, so one for another offer would not be
        // counted.
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& window : *list)
                if (const auto* shown = dynamic_cast<const SpecialOfferWindowView*>(window.get()))
                    count += shown->offer() == icon->offer();
        return count;
    };
    // The finger ends 25 to the right of where it began: too far for a tap, so no window comes.
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Ended, 125, 100);
    EXPECT_EQ(offerWindows(), 0);
    touch(TouchPhase::Began, 100, 100);
    // Small moves on the way neither spoil the tap nor open a window each. The finger ends at
    // (106, 108), √(6² + 8²) = 10 from its start, which still counts as a tap.
    for (int i = 0; i < 3; ++i) touch(TouchPhase::Moved, 104, 104);
    touch(TouchPhase::Ended, 106, 108);
    EXPECT_EQ(offerWindows(), 1);
    // A second tap while it is up adds none.
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(offerWindows(), 1);
}

}  // namespace
