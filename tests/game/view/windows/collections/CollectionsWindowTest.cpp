#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CollectionsWindowFixture.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIGreenButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/uiElements/UITextInput.h"
#include "game/view/windows/collections/CollectionInfoWindowView.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

using namespace game;
using namespace collectionwindowtest;
using platform::display::DisplayObjectContainer;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

struct CollectionsWindowTest : CollectionsWindowFixture {
    std::shared_ptr<CollectionAsset> asset(const std::string& id) {
        return in.getInstance<Collections>()->getCollectionAsset(id);
    }
    void press(const std::string& name) {
        auto* button = part<UIButton>(name);
        ASSERT_NE(button, nullptr) << name;
        button->onClick().dispatch(button);
    }
    void search(const std::string& key) {
        auto* panel = part<DisplayObjectContainer>("search_panel");
        ASSERT_NE(panel, nullptr);
        for (int i = 0; i < panel->numChildren(); ++i)
            if (auto* input = dynamic_cast<UITextInput*>(panel->getChildAt(i).get())) input->setText(key);
        tap(panel->getChildByName("search_btn"));
    }
    static void tap(platform::display::DisplayObject* target) {
        ASSERT_NE(target, nullptr);
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            auto finger = std::make_shared<Touch>(1);
            finger->setPhase(phase);
            finger->setTapCount(1);
            finger->setTarget(target->sharedSelf());
            TouchEvent event({finger}, false, false);
            target->dispatchEvent(event);
        }
    }
    UIImage* slotImage(const std::string& id, const std::string& panel) {
        return child<UIImage>(cardPart(id, panel), "item");
    }
    std::string text(const std::string& id, const std::string& panel, const std::string& field) {
        const auto* found = child<UITextField>(cardPart(id, panel), field);
        return found ? found->text() : "(none)";
    }
    uint32_t color(const std::string& id, const std::string& panel, const std::string& field) {
        const auto* found = child<UITextField>(cardPart(id, panel), field);
        return found ? found->color() : 0;
    }
    static bool grey(const UIImage* image) {
        const auto filter =
            image ? std::dynamic_pointer_cast<platform::display::ColorMatrixFilter>(image->filter())
                  : nullptr;
        return filter && filter->matrix() == CollectionItemMediator::GREY;
    }
    // Turns the loop until the picture of that source is in.
    bool shows(const UIImage* image, const std::string& source) {
        return until([&] {
            return image && image->imageSrc() == source && image->imageContainer()->numChildren() == 1;
        });
    }
    size_t infoWindows() {
        size_t count = 0;
        for (const auto& open : windows->windowsStack())
            if (std::dynamic_pointer_cast<CollectionInfoWindowView>(open)) ++count;
        for (const auto& queued : windows->windowQueue())
            if (std::dynamic_pointer_cast<CollectionInfoWindowView>(queued)) ++count;
        return count;
    }
};

}  // namespace

TEST_F(CollectionsWindowTest, TheSortPutsHigherWeightsFirstAndStoryBeforeOtherOnATie) {
    struct Case {
        std::vector<std::pair<std::string, int>> list;
        std::vector<std::string> sorted;
    };
    for (const Case& c : {
             Case{{{"clocks", 30}, {"lamps", 40}}, {"lamps", "clocks"}},
             Case{{{"clocks", 30}, {"pearls", 30}}, {"pearls", "clocks"}},
             Case{{{"pearls", 30}, {"clocks", 30}}, {"pearls", "clocks"}},
             Case{{{"lamps", 10}, {"clocks", 10}, {"idol", 10}}, {"lamps", "clocks", "idol"}},
             Case{{{"lamps", 0}, {"maps", 100}, {"clocks", 100}}, {"maps", "clocks", "lamps"}},
         }) {
        CollectionWindowMediator::Entries entries;
        for (const auto& [id, weight] : c.list)
            entries.push_back(std::make_shared<CollectionWindowEntry>(asset(id), weight));
        CollectionWindowMediator::sortEntries(entries);
        std::vector<std::string> ids;
        for (const auto& entry : entries) ids.push_back(*entry->asset->id());
        EXPECT_EQ(ids, c.sorted);
    }
}

TEST_F(CollectionsWindowTest, TheQuestAndTheRequestedCollectionLeadTheCollectionsTabButNotTheArtefacts) {
    give({"lamp_1", "lamp_2", "lamp_3", "lamp_4"});
    quests->questCollection = "maps";
    open("clocks");
    ASSERT_TRUE(allCards(4));
    // clocks and maps weigh 100 (maps, the story one, first), lamps 40, pearls none.
    EXPECT_EQ(cardIds(), (std::vector<std::string>{"maps", "clocks", "lamps", "pearls"}));
    EXPECT_EQ(visibleIds(), (std::vector<std::string>{"maps", "clocks"}));

    quests->questCollection = "helmet";
    press("btn_artifacts");
    ASSERT_TRUE(allCards(4));
    EXPECT_EQ(cardIds(), (std::vector<std::string>{"idol", "mask", "crown", "helmet"}));
    EXPECT_TRUE(part<UIButton>("btn_artifacts")->checkedState());
    EXPECT_FALSE(part<UIButton>("btn_collections")->checkedState());
    EXPECT_EQ(sounds().back(), CollectionWindowMediator::TAB_SOUND);
}

TEST_F(CollectionsWindowTest, ASearchFiltersTheTabByNameAndATabSwitchShowsItWhole) {
    open();
    ASSERT_TRUE(allCards(4));
    search("LAM");
    ASSERT_TRUE(allCards(1));
    EXPECT_EQ(cardIds(), std::vector<std::string>{"lamps"});
    search("");
    ASSERT_TRUE(allCards(4));
    search("nothing like it");
    ASSERT_TRUE(allCards(0));
    EXPECT_EQ(container()->maxVerticalScrollPosition(), 0);
    search("lam");
    ASSERT_TRUE(allCards(1));
    press("btn_artifacts");
    ASSERT_TRUE(allCards(4));
    press("btn_collections");
    ASSERT_TRUE(allCards(4));
}

TEST_F(CollectionsWindowTest, AScrollEndShowsTheCardsOfItsPageInBothTabs) {
    open();
    for (bool artefacts : {false, true}) {
        SCOPED_TRACE(artefacts ? "artefacts" : "collections");
        if (artefacts) press("btn_artifacts");
        ASSERT_TRUE(allCards(4));
        const std::vector<std::string> ids = cardIds();
        EXPECT_EQ(visibleIds(), (std::vector<std::string>{ids[0], ids[1]}));
        container()->scrollToPageIndex(0, 2, 0.2);
        for (int i = 0; i < 30; ++i) advance(1.0 / 60);
        EXPECT_EQ(visibleIds(), (std::vector<std::string>{ids[2], ids[3]}));
    }
}

TEST_F(CollectionsWindowTest, ATapOnAPictureOpensTheInfoWindowOnlyWhenNoScrollRuns) {
    give({"lamp_1"});
    open();
    ASSERT_TRUE(allCards(4));
    auto* picture = slotImage("lamps", "itemSlot0");
    in.getInstance<NtfCollectionScroll>()->dispatch(true);
    tap(picture);
    EXPECT_EQ(infoWindows(), 0u);
    in.getInstance<NtfCollectionScroll>()->dispatch(false);
    tap(picture);
    EXPECT_EQ(infoWindows(), 1u);
    tap(slotImage("pearls", "activator0"));
    ASSERT_EQ(infoWindows(), 2u);
    const auto last = std::dynamic_pointer_cast<CollectionInfoWindowView>(
        windows->windowQueue().empty() ? windows->windowsStack().back() : windows->windowQueue().back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->type(), CollectionInfoWindowView::ACTIVATOR_ITEM);
    EXPECT_EQ(*last->asset()->id(), "salt");
}

TEST_F(CollectionsWindowTest, TheCardShowsCountsActivatorsPayAndItsButtonState) {
    give({"pearl_1", "pearl_2", "pearl_3", "salt", "lamp_1", "lamp_2", "lamp_3", "lamp_4", "map_1"});
    open();
    ASSERT_TRUE(allCards(4));
    EXPECT_EQ(child<UITextField>(card("pearls")->rootClip().get(), "collection_name_txt")->text(),
              asset("pearls")->valueToSearch());
    // Counts: x1 green; the own item none, red.
    EXPECT_EQ(text("pearls", "itemSlot0", "item_count"), "x1");
    EXPECT_EQ(color("pearls", "itemSlot0", "item_count"), CollectionMediator::OWNED_COLOR);
    EXPECT_EQ(text("pearls", "reward", "item_count"), "x0");
    EXPECT_EQ(color("pearls", "reward", "item_count"), CollectionMediator::NONE_COLOR);
    // One activator, 1 of 3: panels 1 to 3 go; a card without activators loses all four.
    EXPECT_EQ(text("pearls", "activator0", "activator_count_txt"), "1/3");
    EXPECT_EQ(color("pearls", "activator0", "activator_count_txt"), CollectionItemMediator::SHORT_COLOR);
    for (int n = 1; n < 4; ++n) EXPECT_EQ(cardPart("pearls", "activator" + std::to_string(n)), nullptr);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(cardPart("lamps", "activator" + std::to_string(n)), nullptr);
    // Three rewards: only the first two shown; a card without rewards loses both pairs.
    auto* pay = cardPart("pearls", "reward_panel");
    EXPECT_EQ(child<UITextField>(pay, "money_txt")->text(), "120");
    EXPECT_EQ(child<UIImage>(pay, "reward_image0")->imageSrc(), "app:/items/bomb.png");
    EXPECT_EQ(child<UITextField>(pay, "reward_image_txt0")->text(), "2");
    EXPECT_EQ(child<UIImage>(pay, "reward_image1")->imageSrc(), "app:/items/laser.png");
    EXPECT_EQ(child<UITextField>(pay, "reward_image_txt1")->text(), "1");
    auto* none = cardPart("lamps", "reward_panel");
    for (const char* name : {"reward_image0", "reward_image_txt0", "reward_image1", "reward_image_txt1"})
        EXPECT_EQ(child(none, name), nullptr) << name;
    // All owned with an activator short: enabled and animated. All owned, unlock quest open:
    // disabled, no animation.
    const auto* pearls = child<UIGreenButton>(card("pearls")->rootClip().get(), "btn_collect");
    EXPECT_FALSE(pearls->disableState());
    EXPECT_NE(pearls->getChildByName(CollectionMediator::BUTTON_ANIMATION_NAME), nullptr);
    const auto* maps = child<UIGreenButton>(card("maps")->rootClip().get(), "btn_collect");
    EXPECT_TRUE(maps->disableState());
    EXPECT_EQ(maps->getChildByName(CollectionMediator::BUTTON_ANIMATION_NAME), nullptr);
    const auto* clocks = child<UIGreenButton>(card("clocks")->rootClip().get(), "btn_collect");
    EXPECT_FALSE(clocks->disableState());
}

TEST_F(CollectionsWindowTest, ActivatorCountsReadEnoughInTheirOwnColour) {
    give({"salt", "salt", "salt"});
    open();
    ASSERT_TRUE(allCards(4));
    EXPECT_EQ(text("pearls", "activator0", "activator_count_txt"), "3/3");
    EXPECT_EQ(color("pearls", "activator0", "activator_count_txt"), CollectionItemMediator::ENOUGH_COLOR);
    EXPECT_EQ(text("lamps", "itemSlot0", "item_count"), "x0");
    EXPECT_EQ(color("lamps", "itemSlot0", "item_count"), CollectionMediator::NONE_COLOR);
    // A story collection's activator shows its own picture.
    EXPECT_TRUE(shows(slotImage("pearls", "activator0"), "app:/items/salt.png"));
}

TEST_F(CollectionsWindowTest, AStoryNeverHandedInHidesUnownedItemsAndAFindUncoversThem) {
    give({"pearl_1"});
    open();
    ASSERT_TRUE(allCards(4));
    auto* owned = slotImage("pearls", "itemSlot0");
    auto* hidden = slotImage("pearls", "itemSlot1");
    EXPECT_TRUE(shows(owned, "app:/items/pearl_1.png"));
    EXPECT_FALSE(grey(owned));
    EXPECT_TRUE(shows(hidden, CollectionItemMediator::UNKNOWN_ITEM));
    EXPECT_TRUE(grey(hidden));
    EXPECT_EQ(slotImage("pearls", "reward")->imageSrc(), CollectionItemMediator::UNKNOWN_ITEM);
    tap(hidden);
    EXPECT_EQ(infoWindows(), 0u) << "a hidden item opens nothing";
    // An "other" collection shows its own pictures, greyed.
    EXPECT_TRUE(shows(slotImage("lamps", "itemSlot0"), "app:/items/lamp_1.png"));
    EXPECT_TRUE(grey(slotImage("lamps", "itemSlot0")));

    give({"pearl_2"});
    EXPECT_TRUE(shows(hidden, "app:/items/pearl_2.png"));
    EXPECT_FALSE(grey(hidden));
    EXPECT_EQ(text("pearls", "itemSlot1", "item_count"), "x0") << "the count waits for the next fill";
}

TEST_F(CollectionsWindowTest, APictureThatCannotBeHadShowsTheUnknownItemAndTheCardStillCompletes) {
    give({"pearl_3"});
    open();
    // pearl_3's picture is missing: without the stand-in no card after the first is built.
    ASSERT_TRUE(allCards(4));
    EXPECT_TRUE(shows(slotImage("pearls", "itemSlot2"), CollectionItemMediator::UNKNOWN_ITEM));
    EXPECT_FALSE(grey(slotImage("pearls", "itemSlot2")));
}

TEST_F(CollectionsWindowTest, AHandInLocksTheWindowRefillsTheCardAndClosesAfterTheFlyIn) {
    give({"pearl_1", "pearl_2", "pearl_3", "salt", "salt", "salt", "lamp_1", "lamp_2", "lamp_3", "lamp_4"});
    open();
    ASSERT_TRUE(allCards(4));
    auto* collect = child<UIGreenButton>(card("pearls")->rootClip().get(), "btn_collect");
    collect->onClick().dispatch(collect);
    EXPECT_TRUE(in.getInstance<Collections>()->isCollected("pearls"));
    EXPECT_EQ(animations, std::vector<std::string>{"pearls pearls pearl_1 pearl_2 pearl_3"});
    // Every card's button is off; the handed-in card shows the counts after the hand-in.
    for (const auto& made : cards())
        EXPECT_TRUE(child<UIGreenButton>(made->rootClip().get(), "btn_collect")->disableState());
    EXPECT_EQ(text("pearls", "reward", "item_count"), "x1");
    EXPECT_EQ(text("pearls", "itemSlot0", "item_count"), "x0");
    const auto* reward = cardPart("pearls", "reward");
    int slots = 0;
    for (int i = 0; i < reward->numChildren(); ++i)
        if (dynamic_cast<CollectionItemView*>(reward->getChildAt(i).get())) ++slots;
    EXPECT_EQ(slots, 2) << "a further slot over the first";
    EXPECT_FALSE(grey(slotImage("pearls", "reward")));

    const size_t soundsBefore = sounds().size();
    press("btn_artifacts");
    press("btn_close");
    EXPECT_EQ(cardIds().front(), "pearls") << "the tabs no longer answer";
    EXPECT_EQ(sounds().size(), soundsBefore);
    EXPECT_EQ(windows->windowsStack().size(), 1u) << "the close button no longer answers";

    in.getInstance<NtfAnimateCollectComplete>()->dispatch("pearls");
    for (int i = 0; i < 120; ++i) advance(1.0 / 60);
    EXPECT_TRUE(until([&] { return windows->windowsStack().empty(); }));
    EXPECT_EQ(sounds().back(), BaseWindowMediator::CLOSE_SOUND);
    window.reset();
}

TEST_F(CollectionsWindowTest, TheCloseButtonHidesTheListAndClosesWithItsOwnSound) {
    open();
    press("btn_close");
    EXPECT_FALSE(container()->visible());
    EXPECT_EQ(sounds().back(), CollectionWindowMediator::CLOSE_SOUND);
    for (int i = 0; i < 120; ++i) advance(1.0 / 60);
    EXPECT_TRUE(until([&] { return windows->windowsStack().empty(); }));
    window.reset();
}

struct WishPanelTest : CollectionsWindowTest {
    std::shared_ptr<UserWishes> wishes() { return in.getInstance<UserWishes>(); }
    DisplayObjectContainer* slot(int number) {
        return child<DisplayObjectContainer>(part<DisplayObjectContainer>("wish_panel"),
                                             "wish_item_" + std::to_string(number));
    }
    // Each slot's picture, "" when empty, and whether its delete button shows.
    std::vector<std::string> strip() {
        std::vector<std::string> out;
        for (int n = 1; n <= 5; ++n) {
            auto* panel = slot(n);
            const auto* image = child<UIImage>(panel, CollectionsWishPanelItemMediator::IMAGE);
            const auto* remove = child(panel, CollectionsWishPanelItemMediator::DELETE_BUTTON);
            out.push_back(image->imageSrc() + (remove->visible() ? "+" : ""));
        }
        return out;
    }
};

TEST_F(WishPanelTest, TheStripLaysTheWishesOutFromSlotOneAndNeverMovesThemUp) {
    open();
    EXPECT_EQ(strip(), (std::vector<std::string>{"", "", "", "", ""}));
    window.reset();
    windows->closeAllWindows();
    for (const char* id : {"lamp_1", "salt", "tea"}) ASSERT_TRUE(wishes()->addToWishes(id));
    open();
    EXPECT_EQ(strip(), (std::vector<std::string>{"app:/items/lamp_1.png+", "app:/items/salt.png+",
                                                 "app:/items/tea.png+", "", ""}));
    // Removed by a tap on its picture: slot 2 empties; the next wish takes it, not slot 4.
    tap(child(slot(2), CollectionsWishPanelItemMediator::IMAGE));
    EXPECT_FALSE(wishes()->isItemInWishes("salt"));
    EXPECT_EQ(sounds().back(), CollectionsWishPanelItemMediator::REMOVE_SOUND);
    EXPECT_EQ(strip(),
              (std::vector<std::string>{"app:/items/lamp_1.png+", "", "app:/items/tea.png+", "", ""}));
    ASSERT_TRUE(wishes()->addToWishes("bomb"));
    EXPECT_EQ(strip()[1], "app:/items/bomb.png+");
    // Removed elsewhere (the info window): its slot empties.
    ASSERT_TRUE(wishes()->removeFromWishes("tea"));
    EXPECT_EQ(strip()[2], "");
    // The delete button removes too.
    auto* remove = child<UIButton>(slot(1), CollectionsWishPanelItemMediator::DELETE_BUTTON);
    remove->onClick().dispatch(remove);
    EXPECT_EQ(strip(), (std::vector<std::string>{"", "app:/items/bomb.png+", "", "", ""}));
    EXPECT_EQ(wishes()->wishes().size(), 1u);
}

TEST_F(WishPanelTest, ASixthWishIsRefusedAndNoSlotChanges) {
    for (const char* id : {"lamp_1", "lamp_2", "lamp_3", "lamp_4", "salt"})
        ASSERT_TRUE(wishes()->addToWishes(id));
    open();
    const auto before = strip();
    EXPECT_FALSE(wishes()->addToWishes("tea"));
    EXPECT_EQ(strip(), before);
    EXPECT_EQ(before[4], "app:/items/salt.png+");
}
