#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RoomScreenFixture.h"
#include "game/GameRoot.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIProgressBar.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/RoomController.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/model/sound/AudioChenals.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfOverTimeWindow.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomItemRemovedFromStack.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfRoomBottomMenuReady.h"
#include "game/notify/NtfRoomTaskPickup.h"
#include "game/notify/NtfRoomTimeWarning.h"
#include "game/notify/NtfRoomTopMenuReady.h"
#include "game/view/EffectsLayer.h"
#include "game/view/minigames/MinigameAnimateItem.h"
#include "game/view/room/pause/PauseScreenView.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowView.h"
#include "game/view/windows/room/TimeOverWindowView.h"
#include "platform/display/Event.h"
#include "platform/display/NativeStage.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/PixelCheck.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/ContentDir.h"

using namespace game;
using Strings = std::vector<std::string>;

namespace {

struct RoomScreenTest : roomscreentest::RoomScreenFixture {
    std::shared_ptr<RoomTopMenuView> top() { return in.getInstance<RoomTopMenuView>(); }
    std::shared_ptr<PlayRoomScore> score() { return in.getInstance<PlayRoomScore>(); }
    long count(const std::string& sound) const { return std::count(sounds().begin(), sounds().end(), sound); }
    // The first object of that class, or of that name, under `from`, depth first.
    template <class V>
    static V* find(platform::display::DisplayObject& from, const std::string& name = {}) {
        if (auto* found = dynamic_cast<V*>(&from); found && (name.empty() || from.name() == name))
            return found;
        if (auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(&from))
            for (int i = 0; i < container->numChildren(); ++i)
                if (V* found = find<V>(*container->getChildAt(i), name)) return found;
        return nullptr;
    }
    // The stage drawn headless, top row first, four bytes a pixel.
    std::vector<uint8_t> frame(platform::render::HeadlessSurface& surface) {
        display.render(surface.painter());
        return surface.readFrame();
    }
    static std::vector<int> pixel(const std::vector<uint8_t>& frame, platform::display::Point at) {
        const size_t offset = (static_cast<size_t>(at.y) * 1334 + static_cast<size_t>(at.x)) * 4;
        return {frame[offset], frame[offset + 1], frame[offset + 2]};
    }
    static std::vector<uint8_t> region(const std::vector<uint8_t>& frame,
                                       const platform::display::Rect& box) {
        std::vector<uint8_t> out;
        for (int y = std::max(0, static_cast<int>(box.y));
             y < std::min(750, static_cast<int>(box.y + box.height)); ++y)
            for (int x = std::max(0, static_cast<int>(box.x));
                 x < std::min(1334, static_cast<int>(box.x + box.width)); ++x)
                for (int c = 0; c < 3; ++c) out.push_back(frame[(static_cast<size_t>(y) * 1334 + x) * 4 + c]);
        return out;
    }
    // The largest difference of one colour channel between two regions of one size.
    static int largestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int largest = 0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            largest = std::max(largest, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
        return largest;
    }
    void nativeEvent(const std::string& type) {
        platform::display::Event event(type);
        GameRoot::instance()->nativeRuntime().stage.dispatchEvent(event);
    }
};

}  // namespace

// The pier opens on its screen: each panel reports its own height on its own side, the
// curtain lifts once with the entry sound, and the clock runs.
TEST_F(RoomScreenTest, ThePierStartsOnceBothPanelsAndTheRoomAreReady) {
    openPier();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(reports.size(), 2u);
    const auto topReport = std::find_if(reports.begin(), reports.end(), [](auto r) { return r.first == 0; });
    const auto bottomReport =
        std::find_if(reports.begin(), reports.end(), [](auto r) { return r.second == 0; });
    ASSERT_NE(topReport, reports.end()) << "the top panel reports (0, h)";
    ASSERT_NE(bottomReport, reports.end()) << "the bottom panel reports (h, 0)";
    const double topHeight = topReport->second;
    const double bottomHeight = bottomReport->first;
    EXPECT_GT(topHeight, 0);
    EXPECT_GT(bottomHeight, 0);

    EXPECT_EQ(count(RoomScreenMediator::ENTER_SOUND), 1);
    EXPECT_FALSE(score()->paused());
    ASSERT_TRUE(top()->timerText());
    const std::string before = top()->timerText()->text();
    play(2);
    EXPECT_NE(top()->timerText()->text(), before) << "the clock counts down";
}

// The pause button does nothing before the room's start animation is over; after it, it
// pauses the room and greys it; a touch on the paused screen resumes it.
TEST_F(RoomScreenTest, ThePauseButtonWaitsForTheStartAndATouchOnThePausedScreenResumes) {
    enterLocation(LocationType::MAP);
    in.getInstance<NtfMapRoomOpen>()->dispatch(pier);
    bool pressedEarly = false;
    ASSERT_TRUE(until([&] {
        play(0.05);
        if (!started && in.hasMapping<RoomTopMenuView>() && top()->btnPause() &&
            in.hasMapping<PlayRoomScore>()) {
            click(top()->btnPause());
            pressedEarly = true;
            EXPECT_EQ(count(RoomScreenMediator::PAUSE_START_SOUND), 0)
                << "a press before the start does nothing";
        }
        return started;
    }));
    EXPECT_TRUE(pressedEarly) << "the button was there before the start";
    EXPECT_FALSE(score()->paused());

    click(top()->btnPause());
    EXPECT_TRUE(score()->paused());
    EXPECT_EQ(count(RoomScreenMediator::PAUSE_START_SOUND), 1);
    EXPECT_TRUE(screen->filter()) << "the paused room is greyed";
    play(0.2);
    using Phase = platform::runtime::PointerEvent::Phase;
    const auto touch = [&](platform::display::Point at) {
        display.handleInput(platform::runtime::PointerEvent{Phase::Down, 0, at.x, at.y});
        display.handleInput(platform::runtime::PointerEvent{Phase::Up, 0, at.x, at.y});
        play(0.1);
    };
    // The paused room itself takes no touch; a panel of the screen does.
    touch({30, 400});
    EXPECT_TRUE(score()->paused());
    const auto panel = in.getInstance<RoomBottomMenuView>()->displayObject().getBounds(&display.stage());
    touch({panel.x + 20, panel.y + panel.height / 2});
    EXPECT_FALSE(score()->paused());
    EXPECT_FALSE(screen->filter());
    EXPECT_EQ(count(RoomScreenMediator::PAUSE_STOP_SOUND), 1);
}

// The pause panel's sliders show the channels' volumes, the music at its quiet default on a
// fresh store; a knob dragged to the track's start silences its channel.
TEST_F(RoomScreenTest, ThePauseSlidersShowTheVolumesAndAKnobAtTheStartSilences) {
    openPier();
    ASSERT_FALSE(HasFatalFailure());
    click(top()->btnPause());
    auto* pause = find<PauseScreenView>(display.stage());
    ASSERT_TRUE(pause);
    const auto slider = [&](const char* panel) {
        return find<platform::display::DisplayObjectContainer>(*pause, panel);
    };
    const auto knobShare = [&](const char* panel) {
        auto* clip = slider(panel);
        const auto track = dynamic_cast<UIShape*>(clip->getChildByName("slider_bounds"))->rectangle();
        const auto knob = dynamic_cast<UIShape*>(clip->getChildByName("slider_btn_bounds"))->rectangle();
        return (clip->getChildByName("btn")->x() - track.x) / (track.width - knob.width);
    };
    ASSERT_TRUE(slider("panel_music") && slider("panel_ambient") && slider("panel_sounds"));
    EXPECT_NEAR(knobShare("panel_music"), 0.25, 1e-4);
    EXPECT_NEAR(knobShare("panel_sounds"), 1, 1e-4);

    auto* music = slider("panel_music");
    const auto knob = music->getChildByName("btn")->getBounds(&display.stage());
    const float y = knob.y + knob.height / 2;
    using Phase = platform::runtime::PointerEvent::Phase;
    const float x = knob.x + knob.width / 2;
    for (const auto& [phase, at] :
         {std::pair{Phase::Down, x}, std::pair{Phase::Move, x - 1000}, std::pair{Phase::Up, x - 1000}}) {
        display.handleInput(platform::runtime::PointerEvent{phase, 0, at, y});
        display.advanceTime(1.0 / 60);
    }
    EXPECT_DOUBLE_EQ(in.getInstance<AudioPlayer>()->getVolume(AudioChenals::MUSIC), 0);
}

// The clock's warnings: the 20-second tick loops quietly, the 10-second tick replaces it at
// full volume, a repeated level changes nothing and the end of the warnings is silence; the
// looped channel is back at full volume once the room has gone.
TEST_F(RoomScreenTest, TheTimeWarningsTickOnTheLoopedChannelAndEndInSilence) {
    openPier();
    ASSERT_FALSE(HasFatalFailure());
    const auto warn = in.getInstance<NtfRoomTimeWarning>();
    const auto started20 = [&] { return count(RoomTopMenuMediator::TIMER_20); };
    const auto started10 = [&] { return count(RoomTopMenuMediator::TIMER_10); };

    warn->dispatch(0);
    EXPECT_EQ(started20(), 0);
    warn->dispatch(1);
    EXPECT_EQ(started20(), 1);
    EXPECT_DOUBLE_EQ(audio->getVolume(AudioChenals::LOOPED_SOUNDS), RoomTopMenuMediator::TIMER_20_VOLUME);
    warn->dispatch(1);
    EXPECT_EQ(started20(), 1) << "a repeated level starts nothing";
    warn->dispatch(2);
    EXPECT_EQ(started10(), 1);
    EXPECT_DOUBLE_EQ(audio->getVolume(AudioChenals::LOOPED_SOUNDS), RoomTopMenuMediator::TIMER_10_VOLUME);
    warn->dispatch(-1);
    EXPECT_EQ(started20(), 1);
    EXPECT_EQ(started10(), 1);
    EXPECT_TRUE(audio->playingSounds(AudioChenals::LOOPED_SOUNDS).empty());

    warn->dispatch(1);
    screen->removeFromParent();
    EXPECT_DOUBLE_EQ(audio->getVolume(AudioChenals::LOOPED_SOUNDS), 1);
}

// A found item leaves the list: the counter and the play bar follow, the bar gliding to its
// new value frame by frame, and its fill drawn over the first quarter of the bar.
TEST_F(RoomScreenTest, AFoundItemFillsThePlayBar) {
    platform::render::HeadlessSurface surface{1334, 750};
    openPier();
    ASSERT_FALSE(HasFatalFailure());
    UIProgressBar* bar = top()->progressPanel();
    ASSERT_TRUE(bar);
    EXPECT_DOUBLE_EQ(bar->value(), 0);
    // Points along the bar's middle: within the first quarter, and past its half.
    const platform::display::Rect box = bar->getBounds(&display.stage());
    const platform::display::Point filled{box.x + box.width * 0.12f, box.y + box.height / 2};
    const platform::display::Point empty{box.x + box.width * 0.7f, box.y + box.height / 2};
    const auto before = frame(surface);
    const auto items = info()->items();
    const auto item =
        *std::find_if(items.begin(), items.end(), [](const auto& candidate) { return candidate->inStack(); });
    in.getInstance<NtfPlayRoomItemClicked>()->dispatch(item);
    play(2);
    EXPECT_DOUBLE_EQ(bar->maximum(), 4);
    EXPECT_DOUBLE_EQ(bar->value(), 1);
    EXPECT_NEAR(bar->displayValue(), 1, 0.01) << "the fill glides to the value";
    const auto after = frame(surface);
    EXPECT_NE(pixel(before, filled), pixel(after, filled))
        << "one find of four fills the bar's first quarter";
    EXPECT_EQ(pixel(before, empty), pixel(after, empty)) << "and leaves the rest empty";
}

// A continue bought on the time-over window while the room is paused: the paused room,
// drawn from one cached picture, shows the clock with the thirty seconds bought, as a
// picture made afresh does.
TEST_F(RoomScreenTest, AContinueBoughtWhilePausedIsDrawnOnTheClock) {
    platform::render::HeadlessSurface surface{1334, 750};
    openPier();
    ASSERT_FALSE(HasFatalFailure());
    const auto controller =
        std::dynamic_pointer_cast<TimeModeRoomController>(in.getInstance<RoomController>());
    ASSERT_TRUE(controller);
    controller->setTimeLess(0.05);
    ASSERT_TRUE(until([&] {
        play(0.1);
        return windows->getWindowByClass<TimeOverWindowView>() != nullptr;
    }));
    play(1);
    ASSERT_TRUE(score()->paused());
    frame(surface);  // the paused picture is made
    in.getInstance<NtfOverTimeWindow>()->dispatch(TimeModeRoomController::BUY);
    play(1);
    ASSERT_TRUE(score()->paused()) << "still paused behind the pause screen";
    EXPECT_EQ(top()->timerText()->text(), "00:30");
    const platform::display::Rect clockBox = top()->timerText()->getBounds(&display.stage());
    const auto shown = frame(surface);
    // The same state drawn afresh: resumed and paused again without a frame between.
    in.getInstance<NtfPlayRoomScoreResumed>()->dispatch();
    in.getInstance<NtfPlayRoomScorePaused>()->dispatch();
    const auto fresh = frame(surface);
    // The paused picture is a texture of the room: its colours are rounded once more than a
    // picture drawn afresh, a few steps at most; a stale clock differs by far more.
    const auto shownClock = region(shown, clockBox);
    const auto freshClock = region(fresh, clockBox);
    ASSERT_EQ(shownClock.size(), freshClock.size());
    EXPECT_LE(largestDifference(shownClock, freshClock), 4) << "the paused clock shows the time bought";
}

// Going to the background pauses the room and takes a buy-power-up window off; coming back
// opens a fresh one of the same power-up over the room, which stays paused.
TEST_F(RoomScreenTest, ABuyWindowOpenAtDeactivateComesBackFreshAtActivate) {
    openPier();
    ASSERT_FALSE(HasFatalFailure());
    const auto buy = std::make_shared<BuyPowerUpWindowView>("bomb");
    windows->addWindow(buy);
    ASSERT_EQ(window<BuyPowerUpWindowView>(), buy);

    nativeEvent(platform::display::NativeStage::DEACTIVATE);
    EXPECT_TRUE(score()->paused());
    EXPECT_FALSE(window<BuyPowerUpWindowView>());

    nativeEvent(platform::display::NativeStage::ACTIVATE);
    const auto back = window<BuyPowerUpWindowView>();
    ASSERT_TRUE(back);
    EXPECT_NE(back, buy);
    EXPECT_EQ(back->powerName(), "bomb");
    // The window holds the clock as it did before.
    EXPECT_TRUE(score()->paused() || score()->freezed());
    const std::string shown = top()->timerText()->text();
    play(2);
    EXPECT_EQ(top()->timerText()->text(), shown);
}

namespace {

struct SideStrips {
    const char* version;
    int width;
    int height;
    bool strips;
};

struct RoomScreenSidesTest : RoomScreenTest, ::testing::WithParamInterface<SideStrips> {
    void SetUp() override {
        platform::runtime::RuntimeInfo::instance().setVersionText(GetParam().version);
        root.setScreen({GetParam().width, GetParam().height});
        RoomScreenTest::SetUp();
    }
    void TearDown() override {
        RoomScreenTest::TearDown();
        platform::runtime::RuntimeInfo::instance().setVersionText(
            platform::runtime::RuntimeInfo::DESKTOP_VERSION);
    }
};

}  // namespace

// Very wide iOS screens get a strip on each side, and the panels reach 1 px under each strip
// however often the screen docks them again. Other screens and systems have no strips.
TEST_P(RoomScreenSidesTest, OnlyVeryWideIosScreensHaveSideStrips) {
    openPier();
    ASSERT_FALSE(HasFatalFailure());
    auto* left = find<RoomLeftMenuView>(*screen);
    auto* right = find<RoomRightMenuView>(*screen);
    ASSERT_EQ(left != nullptr, GetParam().strips);
    ASSERT_EQ(right != nullptr, GetParam().strips);
    if (!left) return;
    const auto drawn = [](ScreenSidePanel& panel) {
        return panel.fakeBounds().width * panel.rootDisplayObject()->scaleX();
    };
    const float leftWidth = drawn(*left);
    const float rightWidth = drawn(*right);
    EXPECT_GT(leftWidth, 0);
    for (platform::display::DisplayObject* strip :
         {&top()->displayObject(), &in.getInstance<RoomBottomMenuView>()->displayObject()}) {
        EXPECT_FLOAT_EQ(strip->x(), leftWidth - 1);
        EXPECT_FLOAT_EQ(strip->width(), 1334 - leftWidth - rightWidth + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RoomScreenSidesTest,
    ::testing::Values(SideStrips{platform::runtime::RuntimeInfo::IOS_VERSION, 2436, 1125, true},
                      SideStrips{platform::runtime::RuntimeInfo::IOS_VERSION, 1334, 750, false},
                      SideStrips{platform::runtime::RuntimeInfo::ANDROID_VERSION, 2436, 1125, false}));

namespace {

// The room screen with the English texts of the demo.
struct RoomScreenTextsTest : RoomScreenTest {
    std::shared_ptr<LocalizationController> texts;

    void SetUp() override {
        RoomScreenTest::SetUp();
        if (HasFatalFailure()) return;
        LocalizationController::resetClassState();
        LocalizationController::currentLanguage("en");
        copy(std::filesystem::path(testsupport::contentDir()) / "localization/en/common.txt",
             dir / "storage/localization/en/common.txt");
        texts = std::make_shared<LocalizationController>();
        texts->inject(in);
        texts->register_();
        ASSERT_TRUE(until([&] { return texts->loaded(); })) << "the English texts";
    }
    void TearDown() override {
        texts.reset();
        LocalizationController::resetClassState();
        RoomScreenTest::TearDown();
    }
};

}  // namespace

// In pairs the list panel shows its counter in place of the list: the localised title, a
// colon, a blank and the pairs still to find, refreshed when a pair is found. In words the
// counter is hidden and the list is shown.
TEST_F(RoomScreenTextsTest, InPairsTheCounterShowsThePairsLeftAfterItsTitle) {
    pier->setGameMode(RoomGameModeType::PAIR);
    openPier();
    ASSERT_FALSE(HasFatalFailure());
    auto* label = find<platform::display::DisplayObjectContainer>(*screen, "item_count_label");
    auto* text = find<UITextField>(*screen, "label_txt");
    ASSERT_TRUE(label && text);
    EXPECT_TRUE(label->visible());
    const size_t pairs = info()->availableItems().size() / 2;
    ASSERT_GE(pairs, 1u);
    EXPECT_EQ(text->text(), "Pairs left: " + std::to_string(pairs));
    const auto items = info()->items();
    const auto item =
        *std::find_if(items.begin(), items.end(), [](const auto& candidate) { return candidate->inStack(); });
    in.getInstance<NtfPlayRoomItemClicked>()->dispatch(item);
    play(2);
    EXPECT_EQ(text->text(), "Pairs left: " + std::to_string(pairs - 1));
}

TEST_F(RoomScreenTest, InWordsTheCounterIsHidden) {
    openPier();
    ASSERT_FALSE(HasFatalFailure());
    auto* label = find<platform::display::DisplayObjectContainer>(*screen, "item_count_label");
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->visible());
}

// The item a won room's task drops pops up on the effects layer: the layer takes touches
// and stays shown over the result while it is up. It goes by itself six seconds after it
// came, or at its collect; the layer then takes no touches and hides as a won room has
// it. One still up when the room is left goes with the screen, and nothing runs after.
TEST_F(RoomScreenTest, ATasksItemStaysOnTheEffectsLayerUntilCollectedOrSixSecondsPass) {
    in.map<EffectsLayer>().asSingleton();
    const auto effects = in.getInstance<EffectsLayer>();
    display.stage().addChild(effects);
    openPier();
    ASSERT_FALSE(HasFatalFailure());
    const auto pickup = [&]() -> MinigameAnimateItem* { return find<MinigameAnimateItem>(*effects); };
    const auto drop = in.getInstance<NtfRoomTaskPickup>();

    drop->dispatch("items/old_letter.png");
    ASSERT_TRUE(pickup());
    EXPECT_EQ(pickup()->imageSrc(), "items/old_letter.png");
    EXPECT_TRUE(effects->touchable());
    in.getInstance<NtfPlayRoomComplete>()->dispatch(
        std::make_shared<PlayRoomCompleteParams>(pier, true, 0, 0));
    EXPECT_TRUE(effects->visible()) << "the won room leaves the layer shown under its item";
    play(5.8);
    EXPECT_TRUE(pickup());
    play(0.4);
    EXPECT_FALSE(pickup()) << "gone by itself after 6000 ms";
    EXPECT_FALSE(effects->touchable());
    EXPECT_FALSE(effects->visible());

    drop->dispatch("items/old_letter.png");
    ASSERT_TRUE(pickup());
    EXPECT_TRUE(effects->visible());
    pickup()->touchTween();
    play(0.2);
    EXPECT_TRUE(pickup()) << "it shrinks away first";
    play(0.2);
    EXPECT_FALSE(pickup());
    EXPECT_FALSE(effects->touchable());
    play(6.5);
    EXPECT_EQ(effects->numChildren(), 0) << "its timer went with it";

    drop->dispatch("items/old_letter.png");
    ASSERT_TRUE(pickup());
    // The screen leaves the stage, as the application view takes it down.
    screen->removeFromParent();
    play(0.1);
    EXPECT_FALSE(pickup());
    play(6.5);
    EXPECT_FALSE(effects->touchable());
}
