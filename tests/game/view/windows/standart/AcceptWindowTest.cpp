/*
 * Checks the purchase confirmation dialog: how it shows a list of units, how its count buttons
 * change that list, and what it answers. A transaction is a plain list of units in which a
 * repeated item means a larger count, and the dialog groups it into slots. The tests show a dialog
 * through the fixture, wait for the slots' clips where they read slots, and tap buttons by path.
 * An answer shows up in `answers` as JSON text, while the info kind calls a callback instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ScrollContainer.h"

using namespace game;
using namespace dialogtest;

namespace {

struct AcceptWindowTest : DialogFixture {
    // The slots in the dialog's row, once each has its clip.
    std::vector<AcceptWindowItemView*> slots(const AcceptWindowView& dialog) {
        // Collects bare pointers owned by the dialog, so they hold only while it does. Children of
        // the content that are no layout group are passed over by the check on `row`.
        std::vector<AcceptWindowItemView*> out;
        auto* list = part<UIScrollArea>(dialog, "items_list");
        if (!list) return out;
        auto& content = list->scroll()->content();
        for (int i = 0; i < content.numChildren(); ++i) {
            auto* row = dynamic_cast<platform::controls::LayoutGroup*>(content.getChildAt(i).get());
            for (int j = 0; row && j < row->numChildren(); ++j)
                if (auto* slot = dynamic_cast<AcceptWindowItemView*>(row->getChildAt(j).get()))
                    out.push_back(slot);
        }
        return out;
    }
    bool slotsLoaded(const AcceptWindowView& dialog, size_t count) {
        // The slots are gathered again on each try, so ones added or replaced meanwhile are seen.
        // The number must match exactly: too many slots fail the wait just as too few do.
        return until([&] {
            const auto found = slots(dialog);
            if (found.size() != count) return false;
            for (auto* slot : found)
                if (!slot->rootClip()) return false;
            return true;
        });
    }
    // Tells an empty text from a field that is hidden or missing: the first gives "", the others
    // "<hidden>". The slot's clip must be there, so slotsLoaded() has to come first.
    static std::string slotText(const AcceptWindowItemView& slot, const char* name) {
        auto* field = dynamic_cast<UITextField*>(slot.rootClip()->getChildByName(name));
        return field && field->visible() ? field->text() : "<hidden>";
    }
    // The panel alone is not enough: there is a glow only when an animation sits inside it.
    static bool glowing(const AcceptWindowView& dialog) {
        auto* glow = part<platform::display::DisplayObjectContainer>(dialog, "glow");
        for (int i = 0; glow && i < glow->numChildren(); ++i)
            if (dynamic_cast<AnimatedWindowView*>(glow->getChildAt(i).get())) return true;
        return false;
    }
    static bool shown(const AcceptWindowView& dialog, const std::string& path) {
        auto* found = part(dialog, path);
        return found && found->visible();
    }
};

}  // namespace

TEST_F(AcceptWindowTest, ThreeUnitsOfOneItemShowOneCountedSlotTheItemsNameAndTheTotal) {
    const auto dialog = show(std::make_shared<AcceptWindowView>(units({{"lamp", 3}})));
    EXPECT_EQ(dialog->name(), "window_accept");
    ASSERT_TRUE(slotsLoaded(*dialog, 1));
    const auto* slot = slots(*dialog).front();
    // Three units fold into one slot, and with a single kind of item the name moves from the slot
    // to the dialog's label.
    EXPECT_EQ(slotText(*slot, "count_txt"), "3");
    EXPECT_EQ(slotText(*slot, "name_txt"), "<hidden>");
    EXPECT_EQ(text(*dialog, "label_txt"), "Lamp");
    EXPECT_EQ(text(*dialog, "info_txt"), "Lights the way.");
    // Three lamps at 50 each. The lamp costs soft money, so the soft signs show and the hard ones
    // do not.
    EXPECT_EQ(text(*dialog, "bt_accept/_price"), "150");
    EXPECT_FALSE(shown(*dialog, "bt_accept/_label_full"));
    EXPECT_TRUE(shown(*dialog, "bt_accept/_soft"));
    EXPECT_FALSE(shown(*dialog, "bt_accept/_hard"));
    EXPECT_TRUE(glowing(*dialog));
    EXPECT_TRUE(shown(*dialog, "money_panel/soft"));
    EXPECT_FALSE(shown(*dialog, "money_panel/hard"));
    EXPECT_FALSE(shown(*dialog, "countPanel")) << "not asked for";
}

TEST_F(AcceptWindowTest, AMixedTransactionIsAnExchangeWithNamedSlotsInNameOrder) {
    // The two units of "coin_b" stand apart in the list and out of order, so the result shows both
    // the grouping and the sorting.
    const auto dialog = show(
        std::make_shared<AcceptWindowView>(units({{"coin_b", 1}, {"coin_a", 2}, {"coin_b", 1}, {"lamp", 1}}),
                                           AcceptWindowView::BUY_ITEM, nullptr, true));
    ASSERT_TRUE(slotsLoaded(*dialog, 3));
    std::vector<std::string> seen;
    for (const auto* slot : slots(*dialog))
        seen.push_back(slot->asset()->id().value_or("") + " " + slotText(*slot, "count_txt") + " " +
                       slotText(*slot, "name_txt"));
    // The lamp's double space is an empty count between id and name: a single unit shows no
    // number, but its field stays visible, or "<hidden>" would stand there.
    EXPECT_EQ(seen, (std::vector<std::string>{"coin_a 2 First coin", "coin_b 2 Second coin", "lamp  Lamp"}));
    EXPECT_EQ(text(*dialog, "label_txt"), "Exchange");
    EXPECT_EQ(text(*dialog, "info_txt"), "");
    // The lamp makes up 50 of this, the four coins the other 40.
    EXPECT_EQ(text(*dialog, "bt_accept/_price"), "90");
    EXPECT_FALSE(glowing(*dialog));
    EXPECT_FALSE(shown(*dialog, "countPanel")) << "asked for, but a pack has none";
    EXPECT_FALSE(shown(*dialog, "bt_find")) << "more than one name";
    EXPECT_TRUE(shown(*dialog, "bt_reject"));
}

TEST_F(AcceptWindowTest, TheCountButtonsStayWithinTheBalanceAndOneUnit) {
    struct Case {
        // The item's name and, next, the units the dialog starts with.
        std::string item;
        int start;
        const char* button;
        int count;  // units after the tap
    };
    const Case cases[] = {
        {"lamp", 9, "countPanel/btn_push", 10},  // 500 soft cover ten lamps
        {"lamp", 10, "countPanel/btn_push", 10},
        {"gem", 4, "countPanel/btn_push", 4},  // 20 hard cover four gems
        {"gem", 3, "countPanel/btn_push", 4},
        {"lamp", 1, "countPanel/btn_pop", 1},
        {"lamp", 2, "countPanel/btn_pop", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + " " + std::to_string(c.start) + " " + c.button);
        const auto dialog = show(std::make_shared<AcceptWindowView>(
            units({{c.item, c.start}}), AcceptWindowView::BUY_ITEM, nullptr, true));
        ASSERT_TRUE(shown(*dialog, "countPanel"));
        click(*dialog, c.button);
        // The transaction itself must grow or shrink, not just the number shown, since it is what
        // accepting sends back.
        EXPECT_EQ(dialog->transaction().size(), static_cast<size_t>(c.count));
        EXPECT_EQ(text(*dialog, "countPanel/count_txt"), std::to_string(c.count));
        // Nothing is bought here, so each case starts from the same balance: 500 soft at 50 a lamp
        // allow 10, 20 hard at 5 a gem allow 4.
        EXPECT_EQ(text(*dialog, "bt_accept/_price"), std::to_string(c.count * (c.item == "lamp" ? 50 : 5)));
        // Taken away by hand, as the dialog was never answered and would otherwise still be open
        // in the next case.
        windows->removeWindow(dialog);
    }
}

TEST_F(AcceptWindowTest, EachButtonAnswersOnceAcceptWithTheEditedTransactionTheOthersEmpty) {
    const char* const buttons[] = {"bt_accept", "bt_reject", "btn_close", "bt_find"};
    for (const char* button : buttons) {
        SCOPED_TRACE(button);
        // The answers gather over the whole test, so they are emptied before each button.
        answers.clear();
        // "lamp" can be found: with the count panel its dialog offers find in place of reject.
        const bool find = std::string(button) == "bt_find";
        const auto dialog = show(std::make_shared<AcceptWindowView>(
            units({{"lamp", 1}}), AcceptWindowView::BUY_ITEM, nullptr, find));
        EXPECT_EQ(shown(*dialog, "bt_find"), find);
        EXPECT_EQ(shown(*dialog, "bt_reject"), !find);
        click(*dialog, button);
        // The second tap comes before the dialog has finished closing and must not add another
        // answer; the list compared below has exactly one entry.
        click(*dialog, button);
        const bool accept = std::string(button) == "bt_accept";
        EXPECT_EQ(answers, std::vector<std::string>{accept ? R"(["lamp"])" : "[]"});
        EXPECT_TRUE(clicked());
        // Time for the closing to finish, so that the dialog is gone before the next one is shown.
        advance(0.6);
        EXPECT_FALSE(windows->windowActive(dialog));
    }
}

TEST_F(AcceptWindowTest, AnItemThatCannotBeFoundNeverOffersFind) {
    // Asks for the count panel just as the lamp's dialog does above, so the missing find button is
    // due to the item alone, and reject takes its place.
    const auto dialog = show(
        std::make_shared<AcceptWindowView>(units({{"plain", 1}}), AcceptWindowView::BUY_ITEM, nullptr, true));
    EXPECT_FALSE(shown(*dialog, "bt_find"));
    EXPECT_TRUE(shown(*dialog, "bt_reject"));
    ASSERT_TRUE(slotsLoaded(*dialog, 1));
    auto* image = dynamic_cast<UIImage*>(slots(*dialog).front()->rootClip()->getChildByName("item_img"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->imageSrc(), AcceptWindowItemMediator::UNKNOWN_IMAGE) << "it has no picture";
}

// With no units the price reads "0", not blank, and accepting gives the same "[]" as rejecting
// would.
TEST_F(AcceptWindowTest, AnEmptyPurchaseShowsNoSlotsAndNoPriceAndAnswersEmpty) {
    const auto dialog = show(std::make_shared<AcceptWindowView>(AcceptWindowView::Transaction{}));
    EXPECT_TRUE(slots(*dialog).empty());
    EXPECT_EQ(text(*dialog, "bt_accept/_price"), "0");
    EXPECT_EQ(text(*dialog, "label_txt"), "");
    EXPECT_FALSE(glowing(*dialog));
    EXPECT_FALSE(shown(*dialog, "money_panel"));
    click(*dialog, "bt_accept");
    EXPECT_EQ(answers, std::vector<std::string>{"[]"});
}

TEST_F(AcceptWindowTest, TheInfoKindCallsItsCallbackAndSendsNothing) {
    int called = 0;
    const auto dialog = show(
        std::make_shared<AcceptWindowView>(units({{"lamp", 1}}), AcceptWindowView::INFO, [&] { ++called; }));
    // Blank, where an empty purchase shows "0": this kind has no price at all, and so no currency
    // sign or money panel either.
    EXPECT_EQ(text(*dialog, "bt_accept/_price"), "");
    EXPECT_FALSE(shown(*dialog, "bt_accept/_soft"));
    EXPECT_FALSE(shown(*dialog, "money_panel"));
    click(*dialog, "bt_accept");
    // The callback takes the place of the answer, so exactly one of the two channels may be used.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(answers.empty());
}
