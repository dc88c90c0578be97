/*
 * Hands in the "pearls" collection by pressing the button on its card, then moves time forward in
 * frames and checks the show at fixed moments. Each test begins with handIn(), which opens the
 * window, and then calls until() with absolute times counted from the press. Two listeners record
 * what the show sends out, and completedWindow() looks for the window that follows it. The
 * listeners live in the base fixture's `listening` list, which its TearDown clears first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CollectionsWindowFixture.h"
#include "game/asset/uiElements/UIGreenButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/command/collections/AnimateCollectionCollect.h"

using namespace game;
using namespace collectionwindowtest;
using platform::display::DisplayObjectContainer;

namespace {

// A hand-in of "pearls" (three items, three rewards) with the show's command mapped; the
// time runs in frames from the press.
struct CollectionCompletionTest : CollectionsWindowFixture {
    // One line per drop request, as "image count life"; the life is cut to a whole number, so
    // 1500.0 is written "1500".
    std::vector<std::string> drops;
    std::vector<std::string> ended;
    // Seconds since the press. The frames that open() runs beforehand are not counted, so it still
    // reads 0 when handIn() returns.
    double now = 0;

    // The base SetUp must come first: it creates the command map and maps both signals that are
    // used here.
    void SetUp() override {
        CollectionsWindowFixture::SetUp();
        wiring.commands->map<NtfAnimateCollectionCollect, AnimateCollectionCollect>();
        listening.push_back(in.getInstance<NtfGenerateDropItem>()->add(
            [this](const std::string& image, uint32_t count, double life) {
                drops.push_back(image + " " + std::to_string(count) + " " + std::to_string(static_cast<int>(life)));
            }));
        listening.push_back(in.getInstance<NtfAnimateCollectComplete>()->add(
            [this](const std::string& id) { ended.push_back(id); }));
        // give() adds one item per entry, so the repeated "salt" puts three of them in the
        // inventory.
        give({"pearl_1", "pearl_2", "pearl_3", "salt", "salt", "salt"});
    }
    // Waits until four cards stand in the list and the last has loaded, because the button is
    // looked up inside the card's clip. The click signal is dispatched directly, with no touch
    // involved.
    void handIn() {
        open();
        ASSERT_TRUE(allCards(4));
        auto* collect = child<UIGreenButton>(card("pearls")->rootClip().get(), "btn_collect");
        collect->onClick().dispatch(collect);
    }
    // Takes a moment, not a duration: a time already passed does nothing. The last step is
    // shortened to land on the moment, so until(0.02) from 0 runs 0.0167 and then 0.0033. The 1e-9
    // keeps a rounding remainder from adding one more tiny frame. This overload hides the base
    // until(), which takes a condition.
    void until(double seconds) {
        while (now + 1e-9 < seconds) {
            const double step = std::min(1 / 60.0, seconds - now);
            advance(step);
            now += step;
        }
    }
    UIImage* picture(const std::string& panel) { return child<UIImage>(cardPart("pearls", panel), "item"); }
    // Looks in the stack and in the queue, since the window waits in the queue while another is
    // leaving. Returns null when it is in neither.
    std::shared_ptr<CollectionCompletedWindowView> completedWindow() {
        for (const auto& list : {windows->windowsStack(), windows->windowQueue()})
            for (const auto& open : list)
                if (auto found = std::dynamic_pointer_cast<CollectionCompletedWindowView>(open)) return found;
        return nullptr;
    }
};

}  // namespace

TEST_F(CollectionCompletionTest, TheItemsFlyOneAfterAnotherAndTheRewardDropsWhenTheFirstArrives) {
    handIn();
    // Item p starts at 0.35 p and flies 1.2 - 0.25 p: arrivals at 1.2, 1.3, 1.4.
    const std::vector<double> arrivals{1.2, 1.3, 1.4};
    // The resting height is read before the show moves the picture; the later checks of the fall
    // measure against it.
    auto* reward = picture("reward");
    const float home = reward->y();
    // 0.05 s before the first arrival all three items are still on their way.
    until(1.15);
    for (int p = 0; p < 3; ++p) EXPECT_TRUE(picture("itemSlot" + std::to_string(p))->visible()) << p;
    EXPECT_NEAR(reward->scaleX(), 0.5, 0.02) << "shrunk by 1.15";
    for (int p = 0; p < 3; ++p) {
        // 0.02 s is a little more than one frame (0.0167 s), so the arrival has been handled, yet
        // the next item, due 0.1 s later, is still flying.
        until(arrivals[static_cast<size_t>(p)] + 0.02);
        EXPECT_FALSE(picture("itemSlot" + std::to_string(p))->visible()) << p;
        if (p < 2) {
            EXPECT_TRUE(picture("itemSlot" + std::to_string(p + 1))->visible()) << p + 1;
        }
    }
    // The drop started at 1.2 from 350 above, full size, inside its slot's mask.
    EXPECT_FLOAT_EQ(reward->scaleX(), 1);
    // The time is now 1.42, 0.22 s into the fall. Since y grows downwards, a smaller y means the
    // picture is still above its place.
    EXPECT_LT(reward->y(), home - 100);
    EXPECT_NE(reward->mask(), nullptr);
    until(2.02);
    EXPECT_NEAR(reward->y(), home, 0.5);
    EXPECT_TRUE(drops.empty());
    // The drops come between 2.02 and 2.52, after the reward has landed: the collection's own
    // picture first, then the three reward items, then cash and experience.
    until(2.52);
    EXPECT_EQ(drops, (std::vector<std::string>{"app:/items/pearls.png 1 1500", "app:/items/bomb.png 1 1500",
                                                "app:/items/laser.png 1 1500", "app:/items/tea.png 1 1500",
                                                "cash 1 1500", "exp 1 1500"}));
    // These two checks bracket the end of the show: nothing at 4.95, the window and the completion
    // signal by 5.05.
    until(4.95);
    EXPECT_EQ(completedWindow(), nullptr);
    EXPECT_TRUE(ended.empty());
    until(5.05);
    ASSERT_NE(completedWindow(), nullptr);
    EXPECT_EQ(completedWindow()->collectionID(), "pearls");
    EXPECT_EQ(ended, std::vector<std::string>{"pearls"});
}

TEST_F(CollectionCompletionTest, TheCompletedWindowOpensAfterTheCollectionsWindowAndListsEveryReward) {
    handIn();
    until(5.05);
    const auto done = completedWindow();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(windows->windowQueue().size(), 1u) << "waits while the collections window leaves";
    // Named in full because until(double) in the derived fixture hides the version that takes a
    // condition.
    ASSERT_TRUE(CollectionsWindowFixture::until([&] { return windows->windowsStack().size() == 1 &&
                                                             windows->windowsStack().front() == done; }));
    // The collections window has already left the stack; dropping the pointer keeps TearDown from
    // removing it a second time.
    window.reset();
    ASSERT_TRUE(loaded(*done));
    EXPECT_TRUE(CollectionsWindowFixture::until([&] { return done->isWindowReady() || done->visible(); }));
    auto* list = child<DisplayObjectContainer>(child<DisplayObjectContainer>(done->rootClip().get(), "drop_panel"),
                                               "drop_list");
    ASSERT_NE(list, nullptr);
    std::vector<std::string> lines;
    // The list may fill over several turns, so each poll collects it afresh; without the clear,
    // lines from earlier polls would pile up. A "?" marks a line whose count field does not exist
    // yet.
    ASSERT_TRUE(CollectionsWindowFixture::until([&] {
        lines.clear();
        // A std::function, so that the lambda can call itself: reward lines may lie at any depth.
        // The children of a reward line are not searched.
        std::function<void(const DisplayObjectContainer&)> walk = [&](const DisplayObjectContainer& node) {
            for (int i = 0; i < node.numChildren(); ++i) {
                const auto& childNode = node.getChildAt(i);
                if (const auto line = std::dynamic_pointer_cast<CollectionRewardView>(childNode)) {
                    const auto* count = line->rootClip()
                                            ? dynamic_cast<UITextField*>(line->rootClip()->getChildByName("item_count"))
                                            : nullptr;
                    lines.push_back(line->itemID() + " " + (count ? count->text() : "?"));
                } else if (const auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(childNode)) {
                    walk(*inner);
                }
            }
        };
        walk(*list);
        return lines.size() == 4 && lines.back().back() != '?';
    }));
    EXPECT_EQ(lines, (std::vector<std::string>{"soft 120", "bomb 2", "laser 1", "tea 4"}));
    EXPECT_EQ(sounds().back(), CollectionCompletedWindowMediator::SOUND);
    // TearDown removes only `window`, so this one has to be taken away here.
    windows->removeWindow(done);
}

TEST_F(CollectionCompletionTest, AShowWhoseCardHasGoneStillHandsTheCompletedWindowOver) {
    handIn();
    // At 0.5 s the show is half under way: items 0 and 1 have started (at 0 and 0.35), item 2
    // would start at 0.7.
    until(0.5);
    // The card goes with its list: a tab switch is locked, so the window is taken away.
    windows->removeWindow(window);
    window.reset();
    // The same moment as with the card in place: losing the card does not delay the handover.
    until(5.05);
    EXPECT_NE(completedWindow(), nullptr);
    EXPECT_EQ(ended, std::vector<std::string>{"pearls"});
    windows->removeWindow(completedWindow());
}
