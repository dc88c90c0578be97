/*
 * Checks the special offer's window from opening to closing: its contents and countdown, the
 * castle's looping animation, and which touches or credits buy, close or do nothing. Each test
 * opens a running offer through the fixture and then moves one of two times: the clock with the
 * event loop for the countdown, or the display list for tweens and closing. Outcomes are read from
 * the fake store's started purchases, the reported window states, the window list and the count of
 * requests for the next offer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SpecialOfferWindowFixture.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/specialOffer/SpecialOffer.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/view/windows/specialOffer/SpecialOfferItemView.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowView.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/runtime/EventLoop.h"

namespace {

using namespace game;
using offerwindowtest::SpecialOfferWindowFixture;

// Until the window has left the list, the display list's tweens running meanwhile.
bool gone(SpecialOfferWindowFixture& fixture, const std::shared_ptr<SpecialOfferWindowView>& window) {
    // The tween time has to move inside the wait: a window that closes with an animation leaves
    // the list only after it.
    return fixture.until([&] {
        fixture.advance(0.05);
        return !fixture.windows->windowActive(window);
    });
}

// Goes two levels down, from content to row to slot, and returns the slots in display order. A
// window without a list gives an empty result, the same as a list without slots.
std::vector<std::shared_ptr<SpecialOfferItemView>> slots(const SpecialOfferWindowView& window) {
    std::vector<std::shared_ptr<SpecialOfferItemView>> found;
    auto* list = window.itemsList();
    if (!list) return found;
    // The row is the scroll area's one container.
    auto& content = list->scroll()->content();
    for (int i = 0; i < content.numChildren(); ++i)
        if (auto* row = dynamic_cast<platform::display::DisplayObjectContainer*>(content.getChildAt(i).get()))
            for (int j = 0; j < row->numChildren(); ++j)
                if (auto slot = std::dynamic_pointer_cast<SpecialOfferItemView>(row->getChildAt(j)))
                    found.push_back(slot);
    return found;
}

TEST_F(SpecialOfferWindowFixture, TheWindowShowsTheChestsEntriesThePricesAndACountdownThatTicks) {
    // Started 24 hours less 3725 seconds ago, which leaves 1 hour, 2 minutes and 5 seconds.
    const auto offer = running("harbour", 24 * 3600000.0 - (3600 + 2 * 60 + 5) * 1000.0);
    const auto window = open(offer);
    ASSERT_TRUE(window->rootClip());
    EXPECT_TRUE(offer->showedInSession());
    EXPECT_EQ(windowCases(), (std::vector<std::string>{"opened"}));
    EXPECT_EQ(text(*window, "background_panel/timer_text"), "Ends in    01:02:05");
    // The countdown follows the test's clock but is redrawn by the event loop, so both have to
    // move before the text can change.
    clock.advance(1000);
    loop->turn();
    EXPECT_EQ(text(*window, "background_panel/timer_text"), "Ends in    01:02:04");
    EXPECT_EQ(text(*window, "price_panel/price"), "149");
    // The old price is the store's 149 times the discount of 2.
    EXPECT_EQ(text(*window, "price_panel/old_price"), "298");
    EXPECT_EQ(text(*window, "price_panel/currency"), "RUB");
    EXPECT_EQ(text(*window, "price_panel/old_currency"), "RUB");
    EXPECT_TRUE(window->pricePanel()->visible());
    const auto shown = slots(*window);
    ASSERT_EQ(shown.size(), 3u);
    std::vector<std::string> ids;
    std::vector<int> counts;
    for (const auto& slot : shown) {
        ids.push_back(slot->asset() ? slot->asset()->id().value_or("") : "");
        counts.push_back(slot->count());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"lamp", "gem", "coin_a"}));
    // All three entries get a slot, but the gem's comes out as 0 although the chest gives it a
    // count of 2, because its chance is 0. The chances of 50 and 20 leave the other counts alone.
    EXPECT_EQ(counts, (std::vector<int>{3, 0, 5}));
    const auto countOf = [](const SpecialOfferItemView& slot) {
        auto* field =
            slot.rootClip() ? dynamic_cast<UITextField*>(slot.rootClip()->getChildByName("count")) : nullptr;
        return field ? field->text() : std::string("none");
    };
    // The slots' own clips load after the window, so the last slot's text is awaited before the
    // three are compared.
    ASSERT_TRUE(until([&] { return countOf(*shown[2]) != "none" && !countOf(*shown[2]).empty(); }));
    EXPECT_EQ(countOf(*shown[0]), "x3");
    EXPECT_EQ(countOf(*shown[1]), "x0");
    EXPECT_EQ(countOf(*shown[2]), "x5");
}

// Missing data must not keep the window shut: it still opens and reports so, with the price panel
// hidden and no slots.
TEST_F(SpecialOfferWindowFixture, WithoutTheProductOrTheChestTheWindowOpensWithoutPricesOrContents) {
    const auto window = open(running("nameless"));
    ASSERT_TRUE(window->rootClip());
    EXPECT_FALSE(window->pricePanel()->visible());
    EXPECT_TRUE(slots(*window).empty());
    EXPECT_EQ(windowCases(), (std::vector<std::string>{"opened"}));
}

TEST_F(SpecialOfferWindowFixture, TheCastleRestsFourSecondsAtNinetyDegreesThenTurnsBackAndRests) {
    const auto window = open(running("harbour"));
    auto* castle = window->scenePart("castle");
    ASSERT_NE(castle, nullptr);
    // Rounded to whole degrees, as the angle is kept in radians and would seldom compare equal to
    // 90 exactly.
    const auto degrees = [&] { return std::round(castle->rotation() * 180 / std::numbers::pi); };
    // The display list's frames, 10 ms apart.
    const auto play = [&](double seconds) {
        // The small margin keeps the summed steps of 0.01 from adding a frame through rounding.
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.01) advance(0.01);
    };
    // Steps 1 to 3: 1.5 + 1, 1 + 0.75, 0.7 + 1.2 seconds; the window's opening took 1.
    play(1.5 + 1 + 1 + 0.75 + 0.7 + 1.2 - 1 + 0.02);
    // The steps take 6.15 seconds, of which 1 has passed on opening; with 0.02 on top, 5.17 are
    // played and the rest at 90 degrees has just begun.
    EXPECT_EQ(degrees(), 90);
    play(3.9);
    // 3.92 seconds into the four of the rest. The next stretch covers its end and the half second
    // of turning back, with 0.04 to spare.
    EXPECT_EQ(degrees(), 90);
    play(0.1 + 0.5 + 0.02);
    EXPECT_EQ(degrees(), 0);
    play(1.4);
    // About 1.44 seconds after the turn back the castle still stands at 0; 0.6 seconds later it
    // must have left it.
    EXPECT_EQ(degrees(), 0);
    // Then step 1 again: towards 120 degrees.
    play(0.1 + 0.5);
    EXPECT_GT(degrees(), 0);
}

TEST_F(SpecialOfferWindowFixture, TheScenesPixelsBuyATapElsewhereClosesQuietlyAndTheButtonClosesWithItsCase) {
    const auto offer = running("harbour");
    const auto window = open(offer);
    auto* pillow = window->scenePart("pillow");
    ASSERT_NE(pillow, nullptr);
    // width() includes the scale, while localToGlobal() takes unscaled coordinates. At a scale of
    // 0.5 a width of 100 is 200 locally, so the middle is at 100.
    const auto middle = pillow->localToGlobal(
        {pillow->width() / pillow->scaleX() / 2, pillow->height() / pillow->scaleY() / 2});
    tapAt(*window, middle.x, middle.y);
    EXPECT_EQ(payments->started, (std::vector<std::string>{"sku.harbour"}));
    EXPECT_TRUE(windows->windowActive(window));
    // The scene's rounded corner is transparent.
    auto* bg = window->scenePart("bg");
    const auto corner = bg->localToGlobal({1, 1});
    tapAt(*window, corner.x, corner.y);
    ASSERT_TRUE(gone(*this, window));
    // Closing by a tap beside the scene adds no "closed" state and does not ask for the next
    // offer, unlike the button below.
    EXPECT_EQ(windowCases(), (std::vector<std::string>{"opened"}));
    EXPECT_EQ(nextShown, 0);

    // The first opening set this flag on the offer. It is cleared so that the same offer opens as
    // a fresh one and reports "opened" again.
    offer->setShowedInSession(false);
    const auto again = open(offer);
    click(*again, "btn_close");
    ASSERT_TRUE(gone(*this, again));
    EXPECT_EQ(windowCases(), (std::vector<std::string>{"opened", "opened", "closed"}));
    EXPECT_EQ(nextShown, 1);
}

// A drag of the map that begins on the scene is no tap: it neither buys nor closes, even
// when it comes back to end where it began; a touch that wobbles within a few points is.
TEST_F(SpecialOfferWindowFixture, ADragThatBeginsOnTheSceneNeitherBuysNorCloses) {
    const auto window = open(running("harbour"));
    auto* pillow = window->scenePart("pillow");
    ASSERT_NE(pillow, nullptr);
    const auto middle = pillow->localToGlobal(
        {pillow->width() / pillow->scaleX() / 2, pillow->height() / pillow->scaleY() / 2});
    const platform::display::Point away{middle.x - 120, middle.y - 40};
    // The first path has no Moved phase, so the distance must be noticed at the end of the touch.
    // The second ends where it began, so there the distance must be noticed on the way.
    touchPath(*window, {middle, away});
    touchPath(*window, {middle, away, middle});
    // The corner of the scene is transparent: a tap there would close the window.
    auto* bg = window->scenePart("bg");
    const auto corner = bg->localToGlobal({1, 1});
    touchPath(*window, {corner, {corner.x + 200, corner.y + 150}});
    // Gives a wrongly started closing the time to take the window off the list before it is looked
    // for.
    advance(0.5);
    EXPECT_TRUE(payments->started.empty());
    EXPECT_TRUE(windows->windowActive(window));

    // The farthest point is 6 across and 5 up, under 8 points from the start, so this still counts
    // as a tap and buys.
    touchPath(*window, {middle, {middle.x + 6, middle.y - 5}, {middle.x + 3, middle.y}});
    EXPECT_EQ(payments->started, (std::vector<std::string>{"sku.harbour"}));
}

// Any credit arrives by the same note. The first names another item and must leave the window
// open, even after a second of display time; the second names the offer's own item.
TEST_F(SpecialOfferWindowFixture, OnlyTheCreditOfTheOffersChestClosesTheWindow) {
    const auto window = open(running("harbour"));
    in.getInstance<NtfAddInAppItem>()->dispatch(
        platform::core::Value::fromJson(R"({"payment_id": "p1", "item_id": "hard", "amount": 5})"));
    advance(1);
    EXPECT_TRUE(windows->windowActive(window));
    in.getInstance<NtfAddInAppItem>()->dispatch(
        platform::core::Value::fromJson(R"({"payment_id": "p2", "item_id": "offer_chest", "amount": 1})"));
    ASSERT_TRUE(gone(*this, window));
}

}  // namespace
