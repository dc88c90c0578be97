#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PlayerRoomFixture.h"
#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/common/playerRoom/DecorUpgaradeAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/dataStorage/table/DecorTableRecord.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/view/hint/HinterView.h"
#include "game/view/playerRoom/windows/DecorRoutes.h"
#include "game/view/playerRoom/windows/DecorUpgradePreviewMediator.h"
#include "game/view/playerRoom/windows/DecorUpgradePreviewView.h"
#include "game/view/playerRoom/windows/DecorWindowParts.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"
#include "game/view/playerRoom/windows/WindowDecorListMediator.h"
#include "game/view/playerRoom/windows/WindowDecorMediator.h"
#include "game/view/playerRoom/windows/WindowDecorSelectMediator.h"
#include "game/view/playerRoom/windows/WindowDecorUpgradeMediator.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "support/ContentDir.h"
#include "support/PngBytes.h"

using namespace game;
using namespace playerroomtest;
namespace fs = std::filesystem;
namespace pd = platform::display;

namespace {

constexpr double MINUTE = 60000;

// A level: its number, the player level it needs, its price and its minutes.
json level(int n, int unlock, int price, int minutes, bool dummy = false) {
    json entry = {{"name", std::to_string(n)},
                  {"unlockLevel", unlock},
                  {"price", price},
                  {"comfortCount", n * 4},
                  {"upgradeTime", minutes}};
    entry["image"] = "decor/level_" + std::to_string(n) + ".png";
    if (dummy) entry["isDummy"] = true;
    return entry;
}

// The lamp (levels 1 to 3, from player levels 1, 3 and 5), the sofa (a worn level 0, then
// 1 and 2 from level 1), the curtains like the sofa, and the shelf, which opens at 2.
json pieces() {
    const auto piece = [](const char* name, json levels) {
        return json{{"name", name}, {"upgrades", {{"upgradelevel", std::move(levels)}}}};
    };
    return json::array(
        {piece("lamp", json::array({level(1, 1, 150, 2), level(2, 3, 450, 20), level(3, 5, 1200, 90)})),
         piece("sofa", json::array({level(0, 1, 0, 5, true), level(1, 1, 100, 5), level(2, 1, 200, 300)})),
         piece("curtains", json::array({level(0, 1, 0, 5, true), level(1, 1, 100, 5), level(2, 1, 200, 5)})),
         piece("bookshelf", json::array({level(0, 2, 0, 5, true), level(1, 3, 600, 15)}))});
}

std::string textOf(pd::DisplayObjectContainer* parent, const char* name) {
    auto* field = parent ? dynamic_cast<UITextField*>(parent->getChildByName(name)) : nullptr;
    return field ? field->text() : "<none>";
}

pd::DisplayObjectContainer* part(pd::DisplayObjectContainer* parent, const char* name) {
    return parent ? dynamic_cast<pd::DisplayObjectContainer*>(parent->getChildByName(name)) : nullptr;
}

struct DecorWindowsTest : PlayerRoomFixture {
    void SetUp() override {
        PlayerRoomFixture::SetUp();
        if (HasFatalFailure()) return;
        for (int n = 0; n < 4; ++n) {
            fs::create_directories(dir / "storage/decor");
            std::ofstream(dir / "storage/decor" / ("level_" + std::to_string(n) + ".png"), std::ios::binary)
                << testsupport::pngBytes(8, 8);
        }
        startDecor(pieces());
        enter(LocationType::PLAYER_ROOM);
    }

    void setSoft(int32_t value) {
        const auto soft = in.getInstance<UserSoftCurrencyValue>();
        if (soft->softCurrencyValue() > value)
            soft->spendSoftCurrencyValue(soft->softCurrencyValue() - value);
        if (soft->softCurrencyValue() < value)
            soft->appendSoftCurrencyValue(value - soft->softCurrencyValue());
    }
    void setHard(int32_t value) {
        const auto hard = in.getInstance<UserHardCurrencyValue>();
        if (hard->hardCurrencyValue() > value)
            hard->spendHardCurrencyValue(hard->hardCurrencyValue() - value);
        if (hard->hardCurrencyValue() < value)
            hard->appendHardCurrencyValue(value - hard->hardCurrencyValue());
    }

    // Adds the window and lets it load and slide in.
    template <class V>
    std::shared_ptr<V> show(std::shared_ptr<V> window) {
        windows->addWindow(window);
        EXPECT_TRUE(loaded(*window));
        play(1);
        return window;
    }
    template <class V>
    std::shared_ptr<V> top() const {
        return std::dynamic_pointer_cast<V>(windows->topWindow());
    }
    template <class V>
    static V* child(const BaseWindowView& window, const char* name) {
        return window.rootClip() ? dynamic_cast<V*>(window.rootClip()->getChildByName(name)) : nullptr;
    }
    static pd::DisplayObjectContainer* slot(const BaseWindowView& window, const char* side) {
        return part(part(window.rootClip().get(), "panel_slots"), side);
    }
    // The previews of the window's row, once built.
    static std::vector<DecorUpgradePreviewView*> previews(const BaseWindowView& window) {
        std::vector<DecorUpgradePreviewView*> found;
        auto* list = DecorWindowParts::previewList(window.rootClip().get());
        if (!list || !list->scroll() || list->scroll()->numChildren() == 0) return found;
        std::function<void(pd::DisplayObjectContainer&)> walk = [&](pd::DisplayObjectContainer& node) {
            for (int i = 0; i < node.numChildren(); ++i) {
                auto* child = node.getChildAt(i).get();
                if (auto* preview = dynamic_cast<DecorUpgradePreviewView*>(child))
                    found.push_back(preview);
                else if (auto* inner = dynamic_cast<pd::DisplayObjectContainer*>(child))
                    walk(*inner);
            }
        };
        walk(*list->scroll());
        return found;
    }
    // A touch on the preview's picture at (x, y) with `moves` moves between its start and end.
    void touchPreview(DecorUpgradePreviewView& preview, int moves, float x = 300, float y = 400) {
        pd::DisplayObject* image = preview.rootClip()->getChildByName("item_mg");
        std::vector<pd::TouchPhase> phases{pd::TouchPhase::Began};
        phases.insert(phases.end(), moves, pd::TouchPhase::Moved);
        phases.push_back(pd::TouchPhase::Ended);
        for (const auto phase : phases) {
            auto finger = std::make_shared<pd::Touch>(1);
            finger->setPhase(phase);
            finger->setPosition(x, y);
            finger->setTarget(image->sharedSelf());
            pd::TouchEvent event({finger}, true, false);
            image->dispatchEvent(event);
        }
    }
    int hints() {
        int count = 0;
        for (int i = 0; i < display.stage().numChildren(); ++i)
            count += dynamic_cast<HinterView*>(display.stage().getChildAt(i).get()) != nullptr;
        return count;
    }
    HinterView* hint() {
        for (int i = 0; i < display.stage().numChildren(); ++i)
            if (auto* found = dynamic_cast<HinterView*>(display.stage().getChildAt(i).get())) return found;
        return nullptr;
    }
};

// The upgrade starts when the soft balance covers the price exactly (the coins go, the
// window closes with the buying sound); one coin short, the bank opens on its soft tab
// over the decor window, which stays, and nothing is spent or started.
TEST_F(DecorWindowsTest, TheUpgradeStartsWhenTheBalanceCoversThePriceElseTheBankOpensOnSoft) {
    for (const auto& [soft, starts] : {std::pair{150, true}, std::pair{149, false}}) {
        SCOPED_TRACE(soft);
        const auto lamp = piece("lamp");
        if (lamp->isUpgradeInProgress()) lamp->dismissUpgrade();
        setSoft(soft);
        const auto window = show(std::make_shared<WindowDecorView>(lamp));
        auto* button = child<UIButton>(*window, "btn_upgrade");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->price(), "150");
        EXPECT_EQ(textOf(part(part(window->rootClip().get(), "panel_slots"), "arrow"), "label"), "00:02:00");
        tap(*button);
        if (starts) {
            EXPECT_TRUE(lamp->isUpgradeInProgress());
            EXPECT_EQ(in.getInstance<UserSoftCurrencyValue>()->softCurrencyValue(), 0);
            EXPECT_EQ(played(WindowDecorMediator::BUY_SOUND), 1);
            play(1);
            EXPECT_EQ(windows->topWindow(), nullptr) << "the window closes";
        } else {
            EXPECT_FALSE(lamp->isUpgradeInProgress());
            EXPECT_EQ(in.getInstance<UserSoftCurrencyValue>()->softCurrencyValue(), 149);
            std::shared_ptr<BankWindowView> bank;
            for (const auto& list : {windows->windowsStack(), windows->windowQueue()})
                for (const auto& open : list)
                    if (auto found = std::dynamic_pointer_cast<BankWindowView>(open)) bank = found;
            ASSERT_TRUE(bank) << windows->windowsStack().size() << " open, " << windows->windowQueue().size()
                              << " queued";
            EXPECT_EQ(windows->topWindow(), bank);
            EXPECT_EQ(bank->currency(), "soft");
            EXPECT_TRUE(windows->windowActive(window)) << "the decor window stays under the bank";
            windows->closeAllWindows();
            play(1);
        }
    }
}

// The comparison: a piece that has reached no level shows an empty left side with the
// apartment's picture and its first level on the right; a reached level faces a next level
// that needs a higher player level: that one is grey and the button is disabled, and a
// tap on it does nothing.
TEST_F(DecorWindowsTest, TheComparisonShowsTheReachedAndTheNextLevelALockedOneGreyAndUntappable) {
    setSoft(5000);
    const auto lamp = piece("lamp");
    auto window = show(std::make_shared<WindowDecorView>(lamp));
    EXPECT_EQ(textOf(slot(*window, "slot_left"), "label"), "");
    EXPECT_EQ(textOf(slot(*window, "slot_left"), "comfort"), "");
    auto* left = dynamic_cast<UIImage*>(slot(*window, "slot_left")->getChildByName("image"));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->imageSrc(), DecorWindowParts::PREVIEW);
    EXPECT_EQ(textOf(slot(*window, "slot_right"), "label"), DecorWindowParts::text("decor/lamp/level_1"));
    EXPECT_EQ(textOf(slot(*window, "slot_right"), "comfort"), "4");
    EXPECT_FALSE(child<UIButton>(*window, "btn_upgrade")->disableState());
    windows->closeAllWindows();
    play(1);

    lamp->record()->setLevel(1);
    window = show(std::make_shared<WindowDecorView>(lamp));
    EXPECT_EQ(textOf(slot(*window, "slot_left"), "label"), DecorWindowParts::text("decor/lamp/level_1"));
    EXPECT_EQ(textOf(slot(*window, "slot_right"), "comfort"), "8");
    auto* right = dynamic_cast<UIImage*>(slot(*window, "slot_right")->getChildByName("image"));
    ASSERT_TRUE(right);
    ASSERT_TRUE(until([&] { return right->filter() != nullptr; })) << "the locked level is grey";
    auto* button = child<UIButton>(*window, "btn_upgrade");
    EXPECT_TRUE(button->disableState());
    tap(*button);
    play(1);
    EXPECT_FALSE(lamp->isUpgradeInProgress());
    EXPECT_EQ(windows->topWindow(), window) << "no bank, no closing";
}

// While another piece is being upgraded the button leads there, whatever this piece's
// lock: it closes the window and shows the running upgrade 525 ms after the tap, or
// nothing when that upgrade has ended in between.
TEST_F(DecorWindowsTest, WhileAnotherPieceUpgradesTheButtonHandsOverToItsUpgradeWindow) {
    for (const bool endsMeanwhile : {false, true}) {
        SCOPED_TRACE(endsMeanwhile);
        setSoft(5000);
        const auto sofa = piece("sofa");
        ASSERT_TRUE(sofa->startUpgrade());
        const auto lamp = piece("lamp");
        lamp->record()->setLevel(1);
        const auto window = show(std::make_shared<WindowDecorView>(lamp));
        auto* button = child<UIButton>(*window, "btn_upgrade");
        EXPECT_FALSE(button->disableState());
        EXPECT_EQ(button->label(), DecorWindowParts::text(WindowDecorMediator::CHANGE_WINDOW_TEXT));
        EXPECT_FALSE(button->getChildByName("_soft")->visible());
        EXPECT_FALSE(button->getChildByName("_hard")->visible());
        const int clicks = played(BaseWindowMediator::CLICK_SOUND);
        tap(*button);
        EXPECT_EQ(played(BaseWindowMediator::CLICK_SOUND), clicks + 1);
        if (endsMeanwhile) sofa->speedUpByTutorial();
        play(0.5);
        EXPECT_FALSE(top<WindowDecorUpgradeView>()) << "not before 525 ms";
        play(0.1);
        const auto upgrade = top<WindowDecorUpgradeView>();
        if (endsMeanwhile) {
            EXPECT_FALSE(upgrade);
            EXPECT_TRUE(windows->windowQueue().empty());
        } else {
            ASSERT_TRUE(upgrade);
            EXPECT_EQ(upgrade->decor(), sofa);
            EXPECT_TRUE(loaded(*upgrade));
            sofa->speedUpByTutorial();
        }
        play(1);
        EXPECT_EQ(windows->topWindow(), nullptr);
        lamp->record()->setLevel(0);
    }
}

// The speed-up costs the price read at the tap: a balance equal to it finishes the upgrade
// and the window goes; one crystal short opens the bank on "hard" over the window, which
// keeps counting down. Once no time is left the price is 0 and the finish free; with one
// second left it costs 1.
TEST_F(DecorWindowsTest, TheSpeedUpCostsThePriceAtTheTapElseTheBankOpensOnHard) {
    struct Case {
        double leftMs;
        int32_t hard;
        bool finishes;
        std::string price;
    };
    for (const Case& c : {Case{300 * MINUTE, 30, true, "30"}, Case{300 * MINUTE, 29, false, "30"},
                          Case{1000, 1, true, "1"}, Case{0, 0, true, "0"}}) {
        SCOPED_TRACE(c.price + " with " + std::to_string(c.hard));
        setSoft(5000);
        const auto sofa = piece("sofa");
        sofa->record()->setLevel(1);
        ASSERT_TRUE(sofa->startUpgrade());
        sofa->record()->setUpgradeStartTime(static_cast<double>(clock.nowMs()) - 300 * MINUTE + c.leftMs);
        setHard(c.hard);
        const auto window = show(std::make_shared<WindowDecorUpgradeView>(sofa));
        // Set again once the window's slide has let the time run: the tap meets this time.
        sofa->record()->setUpgradeStartTime(static_cast<double>(clock.nowMs()) - 300 * MINUTE + c.leftMs);
        auto* button = child<UIButton>(*window, "btn_speed_up");
        ASSERT_TRUE(button);
        EXPECT_FALSE(child<pd::DisplayObject>(*window, "btn_ad_speed_up")->visible());
        tap(*button);
        if (c.finishes) {
            EXPECT_EQ(sofa->level(), 2);
            EXPECT_EQ(in.getInstance<UserHardCurrencyValue>()->hardCurrencyValue(), 0);
            play(1);
            EXPECT_FALSE(windows->windowActive(window));
        } else {
            EXPECT_TRUE(sofa->isUpgradeInProgress());
            ASSERT_TRUE(top<BankWindowView>());
            EXPECT_EQ(top<BankWindowView>()->currency(), "hard");
            auto* arrow = part(part(window->rootClip().get(), "panel_slots"), "arrow");
            const std::string before = textOf(arrow, "label");
            play(1.1);
            EXPECT_NE(textOf(arrow, "label"), before) << "it keeps counting under the bank";
            EXPECT_EQ(button->price(), c.price);
            // The upgrade ends under the bank: the window closes with the research sound.
            sofa->speedUpByTutorial();
            EXPECT_EQ(played(WindowDecorUpgradeMediator::COMPLETE_SOUND), 1);
            windows->closeAllWindows();
            play(1);
            EXPECT_FALSE(windows->windowActive(window));
        }
        sofa->record()->setLevel(0);
        sofa->record()->setChosen(-1);
    }
}

// At the tutorial's step 7 the price shows 0 while the time runs, and the tutorial's tap
// on the pointed button finishes the upgrade without spending.
TEST_F(DecorWindowsTest, TheTutorialsSpeedUpIsFree) {
    setSoft(5000);
    setHard(50);
    const auto sofa = piece("sofa");
    sofa->record()->setLevel(1);
    ASSERT_TRUE(sofa->startUpgrade());
    tutorials->tutorial->saved = 7;
    const auto window = show(std::make_shared<WindowDecorUpgradeView>(sofa));
    EXPECT_EQ(tutorials->tutorial->manualRuns, 1);
    auto* button = child<UIButton>(*window, "btn_speed_up");
    auto* arrow = part(part(window->rootClip().get(), "panel_slots"), "arrow");
    const std::string before = textOf(arrow, "label");
    play(1.1);
    EXPECT_NE(textOf(arrow, "label"), before);
    EXPECT_EQ(button->price(), "0");
    const std::string id = "window_decor_upgrade#btn_speed_up";
    in.getInstance<NtfTutorPointerRequest>()->dispatch(
        platform::core::Value::list({platform::core::Value(id)}), "");
    tutorials->target = id;
    std::vector<std::string> clicked;
    listening.push_back(in.getInstance<NtfConditionTargetCLicked>()->add(
        [&](const std::string& name) { clicked.push_back(name); }));
    const pd::Point inside = button->localToGlobal(pd::Point{5, 5});
    in.getInstance<NtfSendGlobalTutorPoint>()->dispatch(nullptr, inside);
    EXPECT_EQ(sofa->level(), 2);
    EXPECT_EQ(in.getInstance<UserHardCurrencyValue>()->hardCurrencyValue(), 50);
    EXPECT_EQ(clicked, std::vector<std::string>{id});
}

// A touch of the preview that moves five times drags the row and opens nothing; one of
// four moves is a tap: the window slides out and the piece's next level opens. A locked
// level answers with the hint 50 px to the right of the finger, gone after 2 s.
TEST_F(DecorWindowsTest, APreviewTapOpensTheNextWindowADragDoesNotALockedOneHints) {
    const auto lamp = piece("lamp");
    const auto window = show(std::make_shared<WindowDecorView>(lamp));
    const auto row = previews(*window);
    ASSERT_EQ(row.size(), 3U);
    for (auto* preview : row) ASSERT_TRUE(until([&] { return preview->rootClip() != nullptr; }));
    EXPECT_EQ(row[0]->name(), "item_slot_lamp_1");
    EXPECT_FLOAT_EQ(row[0]->width(), 193);
    auto* badge = part(row[1]->rootClip().get(), "icon_level");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->visible());
    EXPECT_EQ(textOf(badge, "level_text"), "3");
    EXPECT_FALSE(part(row[0]->rootClip().get(), "icon_level")->visible());

    touchPreview(*row[1], 0, 300, 400);
    ASSERT_EQ(hints(), 1);
    EXPECT_EQ(hint()->messageText(), DecorWindowParts::text(DecorUpgradePreviewMediator::LOCKED_HINT));
    EXPECT_FLOAT_EQ(hint()->positionX(), 350);
    EXPECT_FLOAT_EQ(hint()->positionY(), 400);
    play(1.9);
    EXPECT_EQ(hints(), 1) << "still there before 2 s";
    play(1.5);
    EXPECT_EQ(hints(), 0) << "faded out after 2 s";
    EXPECT_EQ(windows->topWindow(), window) << "a locked level opens nothing";

    touchPreview(*row[0], 5);
    play(1);
    EXPECT_EQ(windows->topWindow(), window) << "a drag opens nothing";
    touchPreview(*row[0], 4);
    play(1.5);
    const auto next = top<WindowDecorView>();
    ASSERT_TRUE(next);
    EXPECT_NE(next, window);
    EXPECT_FALSE(windows->windowActive(window));
}

// Where a piece or a preview leads.
TEST_F(DecorWindowsTest, TheRoutesOfPiecesAndPreviews) {
    const auto sofa = piece("sofa");
    const auto lamp = piece("lamp");
    const auto levelOf = [](const std::shared_ptr<Decor>& decor, const char* id) {
        for (const auto& entry : decor->asset()->upgrages())
            if (entry->id() == std::string(id)) return entry;
        return std::shared_ptr<DecorUpgaradeAsset>();
    };
    sofa->record()->setLevel(2);
    sofa->record()->setChosen(2);
    // A reached level that is not shown: the level choice for it.
    auto select =
        std::dynamic_pointer_cast<WindowDecorSelectView>(DecorRoutes::windowFor(sofa, levelOf(sofa, "1")));
    ASSERT_TRUE(select);
    EXPECT_EQ(select->upgradeAsset()->id(), std::string("1"));
    // The piece at its last level: the level choice for the other level.
    sofa->record()->setChosen(-1);
    select = std::dynamic_pointer_cast<WindowDecorSelectView>(DecorRoutes::windowFor(sofa));
    ASSERT_TRUE(select);
    EXPECT_EQ(select->upgradeAsset()->id(), std::string("1"));
    // A higher level than the reached one: the decor window (the next level).
    EXPECT_TRUE(std::dynamic_pointer_cast<WindowDecorView>(DecorRoutes::windowFor(lamp, levelOf(lamp, "3"))));
    // Being upgraded: its upgrade.
    setSoft(5000);
    ASSERT_TRUE(lamp->startUpgrade());
    EXPECT_TRUE(
        std::dynamic_pointer_cast<WindowDecorUpgradeView>(DecorRoutes::windowFor(lamp, levelOf(lamp, "2"))));
    lamp->dismissUpgrade();
}

// Choosing a level changes only the chosen one: the comfort stays that of the reached
// level, and the window closes.
TEST_F(DecorWindowsTest, ChoosingALevelChangesOnlyTheShownLevel) {
    const auto sofa = piece("sofa");
    sofa->record()->setLevel(2);
    const int32_t comfort = decor().currentComfort();
    const auto window = show(std::dynamic_pointer_cast<WindowDecorSelectView>(DecorRoutes::windowFor(sofa)));
    ASSERT_TRUE(window);
    auto* button = child<UIButton>(*window, "btn_upgrade");
    EXPECT_EQ(button->label(), DecorWindowParts::text(WindowDecorSelectMediator::BUTTON_TEXT));
    EXPECT_FALSE(button->getChildByName("_price")->visible());
    EXPECT_EQ(previews(*window).size(), 3U);
    tap(*button);
    play(1);
    EXPECT_EQ(sofa->chosen(), 1);
    EXPECT_EQ(sofa->level(), 2);
    EXPECT_EQ(decor().currentComfort(), comfort);
    EXPECT_FALSE(windows->windowActive(window));
}

// The list holds every piece, the locked shelf too with its unlock level; at the
// tutorial's step 4 the step runs 100 ms after filling, whether or not the curtains are
// there to centre.
TEST_F(DecorWindowsTest, TheListHoldsEveryPieceAndRunsTheTutorialsStep) {
    struct Scroll {
        int index;
        float width;
        float expected;
    };
    for (const Scroll& s : {Scroll{3, 1000, 175.5f}, Scroll{0, 1000, -403.5f}, Scroll{5, 600, 761.5f}})
        EXPECT_FLOAT_EQ(WindowDecorListMediator::centredScroll(s.index, s.width), s.expected);

    tutorials->tutorial->saved = 4;
    const auto window = show(std::make_shared<WindowDecorListView>());
    const auto row = previews(*window);
    ASSERT_EQ(row.size(), 4U);
    EXPECT_EQ(row[3]->name(), "item_slot_bookshelf");
    ASSERT_TRUE(until([&] { return row[3]->rootClip() != nullptr; }));
    EXPECT_EQ(textOf(part(row[3]->rootClip().get(), "icon_level"), "level_text"), "3");
    EXPECT_EQ(tutorials->tutorial->manualRuns, 1);
}

// The upgrade-complete window waits while the player is elsewhere and shows in the
// apartment; sharing only closes it.
TEST_F(DecorWindowsTest, TheCompleteWindowWaitsForTheApartmentAndShareCloses) {
    const auto lamp = piece("lamp");
    lamp->record()->setLevel(1);
    enter(LocationType::MAP);
    const auto window = std::make_shared<WindowDecorCompleteView>(lamp);
    windows->addWindow(window);
    EXPECT_EQ(windows->topWindow(), nullptr) << "not over the map";
    enter(LocationType::PLAYER_ROOM);
    ASSERT_EQ(windows->topWindow(), window);
    ASSERT_TRUE(loaded(*window));
    play(1);
    EXPECT_EQ(textOf(part(window->rootClip().get(), "slot"), "label"),
              DecorWindowParts::text("decor/lamp/level_1"));
    auto* share = child<pd::DisplayObject>(*window, "btn_share");
    ASSERT_TRUE(share);
    tap(*share);
    play(1);
    EXPECT_FALSE(windows->windowActive(window));
}

// An upgrade window taken from the queue after its upgrade has ended closes at once.
TEST_F(DecorWindowsTest, AnUpgradeWindowWhoseUpgradeEndedInTheQueueCloses) {
    setSoft(5000);
    const auto sofa = piece("sofa");
    ASSERT_TRUE(sofa->startUpgrade());
    const auto list = show(std::make_shared<WindowDecorListView>());
    const auto upgrade = std::make_shared<WindowDecorUpgradeView>(sofa);
    windows->addWindow(upgrade);
    EXPECT_EQ(windows->topWindow(), list) << "queued";
    sofa->speedUpByTutorial();
    windows->removeWindow(list);
    play(1.5);
    EXPECT_FALSE(windows->windowActive(upgrade));
    EXPECT_EQ(windows->topWindow(), nullptr);
}

}  // namespace
