/*
 * Plays a player's visits to an exchange window that asks for gems and gives drops, and checks
 * texts, balances and purchase notes. open() sets the gems held, builds the point from JSON, puts
 * the window on the stage and waits until its cells have their clips. The tests then tap buttons
 * by path and read the result from the display tree, the item counts and the purchases counter.
 * The mappings made in SetUp have to be in place before open(), as the mediators do the window's
 * work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../standart/DialogFixture.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/notify/NtfCharacterReady.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/notify/NtfSnetchenItemPurchased.h"
#include "game/notify/NtfUpdateChangeCount.h"
#include "game/view/windows/snetchen/SnetchenDropItemMediator.h"
#include "game/view/windows/snetchen/SnetchenDropItemView.h"
#include "game/view/windows/snetchen/SnetchenRewardWindowMediator.h"
#include "game/view/windows/snetchen/SnetchenRewardWindowView.h"
#include "game/view/windows/standart/FindItemWindowView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "support/ContentDir.h"

using namespace game;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// The drops of the tests: a sure drop with a count, a chance drop and a weighted one.
const char* const THREE_DROPS =
    R"([{"name": "lamp", "count": 3, "chance": 100}, {"name": "coin_a", "chance": 50},
                                    {"name": "coin_b", "weight": 10}])";

// The game's exchange window over the dialogs' profile (soft 500, hard 20), on the stage
// as the windows layer shows it. "oleg" is no character the run knows.
struct SnetchenWindowTest : dialogtest::DialogFixture {
    std::shared_ptr<SnetchenRewardWindowView> window;
    int purchases = 0;
    platform::mvc::ScopedConnection heardPurchase;

    // The pack name is added before the base SetUp runs and the mappings after it, since the
    // injector and the mediator map are used here as the base leaves them.
    void SetUp() override {
        packs.push_back("window_snetchen");
        DialogFixture::SetUp();
        for (auto* mapped : {&in}) {
            mapped->map<NtfCharacterReady>().asSingleton();
            mapped->map<NtfUpdateChangeCount>().asSingleton();
            mapped->map<NtfSnetchenItemPurchased>().asSingleton();
            mapped->map<NtfClearRoomEffects>().asSingleton();
            // The base may have mapped this note already. The check keeps that mapping, so
            // listeners from before and after this line share one instance.
            if (!mapped->hasMapping<NtfShowItemInfo>()) mapped->map<NtfShowItemInfo>().asSingleton();
        }
        mediators->map<SnetchenRewardWindowView>().toMediator<SnetchenRewardWindowMediator>();
        mediators->map<SnetchenDropItemView>().toMediator<SnetchenDropItemMediator>();
        // Counts one for each note sent, so a trade made twice over is expected to give 2 and not
        // 1.
        heardPurchase = in.getInstance<NtfSnetchenItemPurchased>()->add(
            [this](const std::shared_ptr<SnetchenAsset>&) { ++purchases; });
    }
    // The connection goes first because its lambda holds this fixture. A test may have taken the
    // window off the stage itself, hence the look at parent(), and the stage is still needed here,
    // so the base is torn down last.
    void TearDown() override {
        heardPurchase.reset();
        if (window && window->parent()) display.stage().removeChild(window.get());
        window.reset();
        DialogFixture::TearDown();
    }

    // The window of the point asking 5 gems, with `have` gems held.
    void open(int have, const std::string& drops = THREE_DROPS) {
        // Adds the difference and not the amount, so a second open() in one test also ends at
        // exactly `have`: with 5 held, open(5) adds 0.
        items->addItem("gem", have - items->getItemCount("gem"));
        // The drops are pasted in as raw JSON, so the argument has to be a complete list, "[]"
        // included.
        const auto point = std::make_shared<SnetchenAsset>(
            std::make_shared<AssetEnvironment>("common", nullptr),
            platform::core::Value::fromJson(R"({"name": "stall", "char": "oleg",
                "interactItem": [{"name": "gem", "count": 5}], "dropItem": )" +
                                            drops + "}"));
        window = std::make_shared<SnetchenRewardWindowView>(point);
        display.stage().addChild(window);
        // A failed ASSERT leaves open() only; the calling test runs on with whatever window there
        // is.
        ASSERT_TRUE(loaded(*window));
        advance(1);
        // The cells get their clips later than the window does. With no drops, 0 equals 0 and the
        // wait is over at once.
        ASSERT_TRUE(until([&] { return cellsIn() == cells().size(); }));
    }
    // The row of cells is the first child of the scrolled content. The result is null when the
    // panel is missing or that child is no layout group, and cells() then comes back empty.
    platform::controls::LayoutGroup* list() const {
        auto* area = part<UIScrollArea>(*window, "drop_panel");
        return area ? dynamic_cast<platform::controls::LayoutGroup*>(
                          area->scroll()->content().getChildAt(0).get())
                    : nullptr;
    }
    // Gathers the cells afresh in row order on each call. The pointers do not own the cells, so
    // they must not be used once the window is released.
    std::vector<SnetchenDropItemView*> cells() const {
        std::vector<SnetchenDropItemView*> out;
        if (auto* row = list())
            for (int i = 0; i < row->numChildren(); ++i)
                if (auto* cell = dynamic_cast<SnetchenDropItemView*>(row->getChildAt(i).get()))
                    out.push_back(cell);
        return out;
    }
    size_t cellsIn() const {
        size_t ready = 0;
        for (auto* cell : cells()) ready += cell->rootClip() ? 1 : 0;
        return ready;
    }
    // Needs a cell whose clip has loaded, as rootClip() is used unchecked; the wait at the end of
    // open() provides for that.
    static UITextField* cellCount(SnetchenDropItemView* cell) {
        return dynamic_cast<UITextField*>(cell->rootClip()->getChildByName("count_txt"));
    }
    // False for a hidden object and for a missing one alike, so a false answer does not prove that
    // the path exists.
    bool shown(const std::string& path) const {
        const auto* object = part(*window, path);
        return object && object->visible();
    }
};

// One gem short of the 5 asked: the tap on OK must lead to another window and leave the balance
// and this window as they were.
TEST_F(SnetchenWindowTest, TooFewHeldShowsWhatIsAskedAndOkOpensTheFindOrBuyWindowInstead) {
    open(4);
    EXPECT_EQ(text(*window, "reward_panel/count_txt"), "4/5");
    EXPECT_FALSE(shown("count_panel"));
    click(*window, "btn_ok");
    const auto find = windows->getWindowByClass<FindItemWindowView>();
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->asset()->id(), "gem");
    EXPECT_TRUE(find->withoutShop());
    EXPECT_EQ(find->type(), "");
    EXPECT_EQ(items->getItemCount("gem"), 4) << "nothing is paid";
    EXPECT_EQ(purchases, 0);
    EXPECT_FALSE(window->closing()) << "the exchange window stays";
}

// 12 gems at 5 a trade pay for two trades with 2 left over, and being able to pay more than once
// is what brings up the count panel.
TEST_F(SnetchenWindowTest, TheMultiplierGoesUpToWhatThePlayerCanPayAndOkTradesThatManyTimes) {
    open(12);
    EXPECT_TRUE(shown("count_panel"));
    EXPECT_EQ(text(*window, "reward_panel/count_txt"), "12/5");
    EXPECT_EQ(text(*window, "count_panel/change_count_txt"), "1");
    // This pointer is used again after the taps, so the test also relies on the cell being kept,
    // not rebuilt, when the multiplier changes.
    auto* lamp = cells().at(0);
    EXPECT_EQ(cellCount(lamp)->text(), "3");
    click(*window, "count_panel/btn_up");
    EXPECT_EQ(text(*window, "reward_panel/count_txt"), "12/10");
    EXPECT_EQ(text(*window, "count_panel/change_count_txt"), "2");
    EXPECT_EQ(cellCount(lamp)->text(), "6") << "the sure drop's count follows the multiplier";
    // A third trade would ask for 15 with 12 held, so this tap must change nothing.
    click(*window, "count_panel/btn_up");
    EXPECT_EQ(text(*window, "count_panel/change_count_txt"), "2") << "12 pays twice only";
    // Taken before the trade because the player may own lamps already; only the gain of 2 times 3
    // is checked. The two coins are left out, as they are not sure drops.
    const int lamps = items->getItemCount("lamp");
    click(*window, "btn_ok");
    EXPECT_EQ(purchases, 2);
    EXPECT_EQ(items->getItemCount("gem"), 2) << "10 of 12 are paid";
    EXPECT_EQ(items->getItemCount("lamp"), lamps + 6) << "two draws of the sure drop";
    EXPECT_TRUE(window->closing());
    EXPECT_TRUE(std::find(sounds().begin(), sounds().end(), SnetchenRewardWindowMediator::END_SOUND) !=
                sounds().end());
    advance(1);
    // Gone from the screen, the window hears nothing more: a drop arriving now reaches
    // none of its texts or cells.
    display.stage().removeChild(window.get());
    // The fixture still holds the window, so these changes meet a live view that is off the stage.
    // No expectation follows: the test passes by getting through them.
    items->addItem("gem", 20);
    in.getInstance<NtfUpdateChangeCount>()->dispatch(3);
    advance(0.1);
}

// 7 gems pay for one trade, so there is nothing to multiply and the count panel stays hidden.
TEST_F(SnetchenWindowTest, WithoutAMultiplierTheRequestIsCentredInTheSpaceLeftAndOkTradesOnce) {
    open(7);
    EXPECT_FALSE(shown("count_panel"));
    auto* reward = part<DisplayObjectContainer>(*window, "reward_panel");
    auto* characters = part(*window, "character_panel");
    auto* count = part(*window, "count_panel");
    ASSERT_TRUE(reward && characters && count);
    // The space left begins 3.5 widths of the hidden count panel to the right of the characters.
    // With a start of 300, a request 100 wide and a background of 600, 200 remain free, and half
    // of that puts the request at 400.
    const float start = characters->x() + 3.5f * count->width();
    EXPECT_FLOAT_EQ(reward->x(), start + (window->backgroundWidth() - (start + reward->width())) / 2);
    click(*window, "btn_ok");
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(items->getItemCount("gem"), 2);
}

TEST_F(SnetchenWindowTest, OnlySureDropsShowACountAndTheArrowsComeFromFourCells) {
    open(5);
    auto shownCells = cells();
    ASSERT_EQ(shownCells.size(), 3u);
    EXPECT_TRUE(cellCount(shownCells[0])->visible()) << "chance 100";
    EXPECT_FALSE(cellCount(shownCells[1])->visible()) << "chance 50";
    EXPECT_FALSE(cellCount(shownCells[2])->visible()) << "weight only";
    EXPECT_FALSE(shown("btn_prev_drop"));
    EXPECT_FALSE(shown("btn_next_drop"));
    // open() merely replaces the pointer, so the first window has to be taken off the stage here
    // or it would stay there beside the second.
    display.stage().removeChild(window.get());
    window.reset();

    open(
        5,
        R"([{"name": "lamp", "chance": 100}, {"name": "coin_a", "chance": 50}, {"name": "coin_b", "weight": 10},
               {"name": "one_chest", "count": 1, "chance": 100}])");
    ASSERT_EQ(cells().size(), 4u);
    // The record does give this drop a count of 1, yet the cell must report 0.
    EXPECT_EQ(cells()[3]->count(), 0) << "a chest carries no count";
    EXPECT_FALSE(shown("btn_prev_drop"));
    EXPECT_TRUE(shown("btn_next_drop"));
    auto* area = part<UIScrollArea>(*window, "drop_panel");
    auto* prev = part(*window, "btn_prev_drop");
    // The position is set in code, without a finger, so an event with no touches is sent to the
    // area before the arrow is looked at. One arrow's width of scrolling is enough to show it.
    area->scroll()->setHorizontalScrollPosition(prev->width());
    platform::display::TouchEvent touch({}, false, false);
    area->dispatchEvent(touch);
    EXPECT_TRUE(shown("btn_prev_drop")) << "scrolled by its width";
}

TEST_F(SnetchenWindowTest, AnEmptyDropListPaysWithoutAddingAndAnUnknownCharacterLeavesNoFigure) {
    open(5, "[]");
    EXPECT_TRUE(cells().empty());
    // The total over the whole inventory would give away a drop of any kind: it must fall by
    // exactly the 5 gems paid.
    const int64_t total = items->inventoryTotal();
    click(*window, "btn_ok");
    EXPECT_EQ(items->getItemCount("gem"), 0);
    EXPECT_EQ(items->inventoryTotal(), total - 5);
    auto* characters = part<DisplayObjectContainer>(*window, "character_panel");
    ASSERT_NE(characters, nullptr);
    EXPECT_EQ(text(*window, "character_name"), "") << "no character, no name";
}

// The arguments multiply: 1 by 2 by 15 gives 30. A last argument of 0 counts as no factor, so 3 by
// 2 stays 6 and does not become 0. The last case passes the 32-bit range, so the product has to be
// made in a wider type.
TEST(SnetchenDropCount, TheEnergyPowerMultipliesTheShownCount) {
    EXPECT_EQ(SnetchenDropItemMediator::shownCount(1, 1, 15), 15);
    EXPECT_EQ(SnetchenDropItemMediator::shownCount(1, 2, 15), 30);
    EXPECT_EQ(SnetchenDropItemMediator::shownCount(3, 2, 0), 6);
    EXPECT_EQ(SnetchenDropItemMediator::shownCount(2000000000, 2, 0), 4000000000);
}

}  // namespace
