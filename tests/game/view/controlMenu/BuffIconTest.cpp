/*
 * Checks which picture paths and addresses a buff icon accepts, how its time left is written, and
 * how a live icon behaves on the stage. The live tests share a fixture that puts a small picture
 * in the storage folder, collects log lines and runs on a clock the test moves. A test builds a
 * buff from a JSON record, hands it to make() and turns the loop; once the picture is in, it
 * advances the clock or sends touches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/buffs/BuffAsset.h"
#include "game/model/buffs/Buff.h"
#include "game/view/controlMenu/right/BuffIconView.h"
#include "game/view/controlMenu/right/IconPicturePath.h"
#include "game/view/hint/HinterView.h"
#include "game/view/windows/WindowFixture.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/Png.h"

using namespace game;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

TEST(IconPicturePath, TakesOnlyPlainRelativePathsAndHttpsAddresses) {
    struct Case {
        const char* path;
        bool plain;
        bool https;
    };
    const Case cases[] = {
        {"buffs/espresso.png", true, false},
        {"espresso.png", true, false},
        {"", false, false},
        {"../rur3.sol", false, false},
        {"buffs/../../secret", false, false},
        {"buffs/./espresso.png", false, false},
        {"/etc/passwd", false, false},
        {"buffs//espresso.png", false, false},
        {"app:/common/x1/window_bank.zip", false, false},
        {"file:///etc/passwd", false, false},
        {"buffs\\..\\x.png", false, false},
        {"{=root}/x.png", false, false},
        {"https://cdn.example.org/offers/harbour.png", false, true},
        {"http://cdn.example.org/offers/harbour.png", false, false},
        {"https://", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IconPicturePath::plainRelative(c.path), c.plain) << c.path;
        EXPECT_EQ(IconPicturePath::httpsAddress(c.path), c.https) << c.path;
    }
}

// Part seconds are dropped, not rounded: 59999 ms is 59.999 s and reads 00:00:59. Hours are not
// folded into days and may take three digits.
TEST(BuffIconView, TheCountdownShowsUncappedHoursAndZeroBelowNothingLeft) {
    const double hour = 3600000;
    EXPECT_EQ(BuffIconView::countdownText(101 * hour + 5 * 60000 + 9000), "101:05:09");
    EXPECT_EQ(BuffIconView::countdownText(59999), "00:00:59");
    EXPECT_EQ(BuffIconView::countdownText(0), "00:00:00");
    EXPECT_EQ(BuffIconView::countdownText(-1500), "00:00:00");
}

// One buff icon over the loop, its picture in the storage folder.
struct BuffIconTest : windowtest::WindowFixture {
    std::shared_ptr<BuffIconView> icon;
    std::vector<std::string> logged;

    void SetUp() override {
        WindowFixture::SetUp();
        // The sink captures this fixture, so TearDown must clear it before the fixture is
        // destroyed.
        platform::core::Log::setSink(
            [this](platform::core::LogLevel, const std::string& line) { logged.push_back(line); });
        const auto file = dir / "storage/buffs/espresso.png";
        std::filesystem::create_directories(file.parent_path());
        // A 2 × 1 picture.
        platform::render::writePng(file.string(), std::vector<uint8_t>(2 * 1 * 4, 0xff), 2, 1);
    }
    void TearDown() override {
        // A test that never called make() has no icon to take down. The icon has to go while the
        // base fixture's display is still up.
        if (icon) {
            display.stage().removeChild(icon.get());
            icon->dispose();
        }
        platform::core::Log::setSink(nullptr);
        WindowFixture::TearDown();
    }
    // The buff gets the fixture's clock and its current time, so a duration of 1 reads 01:00:00
    // until the test moves that clock.
    std::shared_ptr<Buff> buff(const std::string& record) {
        auto asset = std::make_shared<BuffAsset>(recordtest::scope(), recordtest::json(record));
        auto made = std::make_shared<Buff>(asset, static_cast<double>(clock.nowMs()), clock);
        made->setActivated(true);
        return made;
    }
    // Injection comes before the icon joins the stage, so that its dependencies are set by the
    // time it is added. Call this once per test: TearDown takes down just the icon held last.
    void make(std::shared_ptr<Buff> of) {
        icon = std::make_shared<BuffIconView>(std::move(of), BuffIconView::WIDTH);
        in.injectInto(icon);
        display.stage().addChild(icon);
    }
    // Sends the event straight to the picture instead of through the stage's input, so the picture
    // must have loaded. Every call makes a new Touch with id 1, which makes a press, its moves and
    // its release belong to one finger.
    void touch(TouchPhase phase) {
        auto finger = std::make_shared<Touch>(1);
        finger->setPhase(phase);
        finger->setTapCount(1);
        finger->setTarget(icon->image());
        TouchEvent event({finger}, false, false);
        icon->image()->dispatchEvent(event);
    }
    int hints() {
        int count = 0;
        // Only direct children of the stage are looked at; the comparison adds 1 for a hint and 0
        // for anything else.
        for (int i = 0; i < display.stage().numChildren(); ++i)
            count += dynamic_cast<HinterView*>(display.stage().getChildAt(i).get()) != nullptr;
        return count;
    }
};

// tick() returns whether it set the text. The steps add up to 400, 900, 1000 and 1001 ms, leaving
// 3599.6, 3599.1, 3599.0 and 3598.999 s of the hour; without the part seconds that is 59:59 three
// times, then 59:58.
TEST_F(BuffIconTest, AFrameSetsTheTextOnlyWhenTheShownSecondChanges) {
    make(buff(R"({"name": "espresso", "duration": 1, "icon": "buffs/espresso.png"})"));
    ASSERT_TRUE(until([&] { return icon->image() != nullptr; }));
    EXPECT_FLOAT_EQ(icon->image()->width(), BuffIconView::WIDTH);
    EXPECT_EQ(icon->countdown().text(), "01:00:00");
    ASSERT_TRUE(icon->counting());
    struct Frame {
        int64_t afterMs;
        bool set;
        const char* text;
    };
    // Whole seconds left are shown: a frame within the same second leaves the text alone.
    const Frame frames[] = {
        {400, true, "00:59:59"}, {500, false, "00:59:59"}, {100, false, "00:59:59"}, {1, true, "00:59:58"}};
    for (const Frame& frame : frames) {
        clock.advance(static_cast<double>(frame.afterMs));
        EXPECT_EQ(icon->tick(), frame.set) << frame.text;
        EXPECT_EQ(icon->countdown().text(), frame.text);
    }
    // A buff that has ended stops its countdown.
    icon->buff()->setActivated(false);
    advance(1.0 / 60);
    EXPECT_FALSE(icon->counting());
}

TEST_F(BuffIconTest, AnEndlessBuffWithoutDurationShowsNoCountdown) {
    make(buff(R"({"name": "lucky", "endless": true, "icon": "buffs/espresso.png"})"));
    ASSERT_TRUE(until([&] { return icon->image() != nullptr; }));
    EXPECT_FALSE(icon->countdown().visible());
    EXPECT_FALSE(icon->counting());
}

// The path leads out of the storage folder and back to the picture SetUp wrote, so the file does
// exist and a missing image shows that the path itself was refused.
TEST_F(BuffIconTest, APictureNamedOutsideTheStorageFolderIsNotReadAndSaidOnce) {
    make(buff(R"({"name": "espresso", "duration": 1, "icon": "../storage/buffs/espresso.png"})"));
    for (int i = 0; i < 10; ++i) loop->turn();
    EXPECT_EQ(icon->image(), nullptr);
    int lines = 0;
    for (const auto& line : logged) lines += line.find("../storage/buffs/espresso.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(BuffIconTest, ABuffMarkedAsHavingNoPictureReadsNothingAndSaysNothing) {
    make(buff(R"({"name": "plain", "duration": 1, "icon": "none"})"));
    for (int i = 0; i < 10; ++i) loop->turn();
    EXPECT_EQ(icon->image(), nullptr);
    // Other log lines may appear; just those that mention the buff icon count as a failure.
    for (const auto& line : logged) EXPECT_EQ(line.find("buff icon"), std::string::npos) << line;
}

// The moves come first, so the zero also shows that the release after them opened nothing. The
// plain tap that follows then has to bring the count to exactly one.
TEST_F(BuffIconTest, APlainTapShowsTheHintAndAMoveOfFiveDoesNot) {
    make(buff(R"({"name": "espresso", "duration": 1, "icon": "buffs/espresso.png"})"));
    ASSERT_TRUE(until([&] { return icon->image() != nullptr; }));
    touch(TouchPhase::Began);
    for (int i = 0; i < 5; ++i) touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_EQ(hints(), 0);
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    ASSERT_EQ(hints(), 1);
    const HinterView* hint = nullptr;
    for (int i = 0; i < display.stage().numChildren() && !hint; ++i)
        hint = dynamic_cast<HinterView*>(display.stage().getChildAt(i).get());
    EXPECT_EQ(hint->titleText(), "buffs/espresso/title");
}

}  // namespace
