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
    // A finger down and up on the object.
    static void tap(platform::display::DisplayObject* object) {
        ASSERT_NE(object, nullptr);
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            auto finger = std::make_shared<Touch>(1);
            finger->setPhase(phase);
            finger->setTarget(object->sharedSelf());
            TouchEvent event({finger}, false, false);
            object->dispatchEvent(event);
        }
    }
    // The picture of a slot panel of a card.
    UIImage* picture(const std::string& id, const std::string& panel) {
        return child<UIImage>(cardPart(id, panel), "item");
    }
    UITextField* text(const std::string& id, const std::string& panel, const std::string& name) {
        return child<UITextField>(cardPart(id, panel), name);
    }
    template <class W>
    std::shared_ptr<W> handed() {
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& shown : *list)
                if (auto found = std::dynamic_pointer_cast<W>(shown)) return found;
        return nullptr;
    }
    void turn(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            advance(1.0 / 60);
            loop->turn();
        }
    }
    // The search field holds `key` and its button is lifted.
    void search(const std::string& key) {
        auto* panel = part<DisplayObjectContainer>("search_panel");
        ASSERT_NE(panel, nullptr);
        UITextInput* input = nullptr;
        for (int i = 0; i < panel->numChildren() && !input; ++i)
            input = dynamic_cast<UITextInput*>(panel->getChildAt(i).get());
        ASSERT_NE(input, nullptr);
        input->setText(key);
        tap(panel->getChildByName("search_btn"));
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

TEST_F(CollectionsWindowTest, EveryCardIsBuiltAfterTheOneBeforeHasItsPicturesAndEverySlotShowsOne) {
    give({"pearl_1", "lamp_1", "lamp_2"});
    open();
    ASSERT_TRUE(allCards(4)) << cards().size() << " cards built";
    for (const auto& made : cards()) {
        SCOPED_TRACE(*made->collection()->id());
        EXPECT_TRUE(made->loaded());
        for (const char* name : {"itemSlot0", "reward", "activator0"}) {
            auto* panel = child<DisplayObjectContainer>(made->rootClip().get(), name);
            if (!panel) continue;
            auto* image = child<UIImage>(panel, "item");
            ASSERT_NE(image, nullptr) << name;
            ASSERT_NE(image->imageContainer(), nullptr) << name;
            EXPECT_EQ(image->imageContainer()->numChildren(), 1) << name << " shows " << image->imageSrc();
        }
    }
}

TEST_F(CollectionsWindowTest,
       TheCollectionsTabPutsTheQuestsAndTheRequestedCollectionFirstTheArtefactsTabDoesNot) {
    // Owned: clocks 3 items (30), lamps 3 (30, earlier in the list), idol 1, mask 1.
    give({"lamp_1", "lamp_2", "lamp_3"});
    quests->questCollection = "idol";
    open("maps");
    ASSERT_TRUE(allCards(4));
    EXPECT_EQ(cardIds(), (std::vector<std::string>{"maps", "lamps", "clocks", "pearls"}))
        << "the requested story collection weighs 100 with none owned";
    EXPECT_EQ(visibleIds(), (std::vector<std::string>{"maps", "lamps"}));

    tap(part("btn_artifacts"));
    ASSERT_TRUE(allCards(4));
    EXPECT_EQ(cardIds(), (std::vector<std::string>{"idol", "mask", "crown", "helmet"}))
        << "the quest's artefact gets no 100; equal weights keep the list order";
    EXPECT_TRUE(part<UIButton>("btn_artifacts")->checkedState());
    EXPECT_FALSE(part<UIButton>("btn_collections")->checkedState());
    EXPECT_NE(std::find(sounds().begin(), sounds().end(), CollectionWindowMediator::TAB_SOUND),
              sounds().end());
}

TEST_F(CollectionsWindowTest, ASearchShowsTheMatchesAndAnEmptyKeyOrATabSwitchShowsTheWholeTab) {
    open();
    ASSERT_TRUE(allCards(4));
    search("lamp");
    ASSERT_TRUE(allCards(1));
    EXPECT_EQ(cardIds(), std::vector<std::string>{"lamps"});
    search("no such thing");
    ASSERT_TRUE(allCards(0));
    EXPECT_FLOAT_EQ(container()->maxVerticalScrollPosition(), 0) << "an empty list has no scroll range";
    search("");
    EXPECT_TRUE(allCards(4));
    search("lamp");
    ASSERT_TRUE(allCards(1));
    tap(part("btn_artifacts"));
    EXPECT_TRUE(allCards(4)) << "the new tab whole, although the field still holds the key";
    tap(part("btn_collections"));
    EXPECT_TRUE(allCards(4));
}

TEST_F(CollectionsWindowTest, AScrollEndingOnTheThirdCardShowsTheThirdAndFourthInBothTabs) {
    open();
    for (const char* tab : {"btn_collections", "btn_artifacts"}) {
        SCOPED_TRACE(tab);
        tap(part(tab));
        ASSERT_TRUE(allCards(4));
        const auto ids = cardIds();
        EXPECT_EQ(visibleIds(), (std::vector<std::string>{ids[0], ids[1]}));
        container()->scrollToPageIndex(0, 2, 0.3);
        turn(0.6);
        EXPECT_EQ(visibleIds(), (std::vector<std::string>{ids[2], ids[3]}));
    }
}

TEST_F(CollectionsWindowTest, APictureTappedDuringAScrollOpensNothingAndAfterItOpensItsInfoWindow) {
    give({"lamp_1"});
    open();
    ASSERT_TRUE(allCards(4));
    container()->scrollToPageIndex(0, 1, 0.5);
    turn(0.1);
    tap(picture("lamps", "itemSlot0"));
    EXPECT_EQ(handed<CollectionInfoWindowView>(), nullptr);
    turn(0.6);
    tap(picture("lamps", "itemSlot0"));
    const auto info = handed<CollectionInfoWindowView>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(*info->asset()->id(), "lamp_1");
    EXPECT_EQ(info->type(), CollectionInfoWindowView::COLLECTION_ITEM);
}

TEST_F(CollectionsWindowTest, CountsActivatorsAndRewardsShowWhatIsOwnedAndWhatIsPaid) {
    give({"pearl_1", "pearl_1", "salt", "lamp_1", "salt", "salt", "tea", "tea", "tea"});
    items()->removeItem("salt", 2);
    open();
    ASSERT_TRUE(allCards(4));
    struct Count {
        std::string collection, panel, field, text;
        uint32_t color;
    };
    for (const Count& c : {
             Count{"pearls", "itemSlot0", "item_count", "x2", 0x188E1C},
             Count{"pearls", "itemSlot1", "item_count", "x0", 0xA8121C},
             Count{"pearls", "reward", "item_count", "x0", 0xA8121C},
             Count{"pearls", "activator0", "activator_count_txt", "1/3", 0xFF6666},
             Count{"clocks", "activator0", "activator_count_txt", "1/1", 0xC8CEC9},
             Count{"clocks", "activator1", "activator_count_txt", "3/2", 0xC8CEC9},
         }) {
        SCOPED_TRACE(c.collection + " " + c.panel);
        const auto* field = text(c.collection, c.panel, c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->color(), c.color);
    }
    struct Panels {
        std::string collection;
        std::vector<std::string> kept, removed;
    };
    for (const Panels& p : {
             Panels{"pearls",
                    {"activator0", "reward_image0", "reward_image1"},
                    {"activator1", "activator2", "activator3"}},
             Panels{"clocks",
                    {"activator0", "activator1", "reward_image0", "reward_image_txt0"},
                    {"activator2", "activator3", "reward_image1", "reward_image_txt1"}},
             Panels{"lamps", {}, {"activator0", "activator1", "activator2", "activator3", "reward_image0"}},
         }) {
        SCOPED_TRACE(p.collection);
        const auto* clip = card(p.collection)->rootClip().get();
        const auto* pay = child<DisplayObjectContainer>(clip, "reward_panel");
        const auto has = [&](const std::string& name) {
            return clip->getChildByName(name) != nullptr || pay->getChildByName(name) != nullptr;
        };
        for (const auto& name : p.kept) EXPECT_TRUE(has(name)) << name;
        for (const auto& name : p.removed) EXPECT_FALSE(has(name)) << name;
    }
    const auto* pay = cardPart("pearls", "reward_panel");
    EXPECT_EQ(child<UITextField>(pay, "money_txt")->text(), "120");
    EXPECT_EQ(child<UIImage>(pay, "reward_image0")->imageSrc(), "app:/items/bomb.png");
    EXPECT_EQ(child<UITextField>(pay, "reward_image_txt0")->text(), "2");
    EXPECT_EQ(child<UIImage>(pay, "reward_image1")->imageSrc(), "app:/items/laser.png");
    EXPECT_EQ(child<UITextField>(pay, "reward_image_txt1")->text(), "1");
}

TEST_F(CollectionsWindowTest, TheCollectButtonIsOffWhileTheUnlockQuestIsOpenOrAnItemIsMissing) {
    give({"pearl_1", "pearl_2", "pearl_3", "map_1", "lamp_1"});
    open();
    ASSERT_TRUE(allCards(4));
    struct Button {
        std::string collection;
        bool disabled;
    };
    for (const Button& b : {Button{"pearls", false}, Button{"maps", true}, Button{"lamps", true}}) {
        SCOPED_TRACE(b.collection);
        auto* button = cardPart<UIGreenButton>(b.collection, "btn_collect");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->disableState(), b.disabled) << "an activator short never disables it";
        EXPECT_EQ(button->getChildByName(CollectionMediator::BUTTON_ANIMATION_NAME) != nullptr, !b.disabled);
    }
}

TEST_F(CollectionsWindowTest, AStoryNeverHandedInHidesItsUnownedItemsUntilFoundOrHandedIn) {
    give({"pearl_1"});
    open();
    ASSERT_TRUE(allCards(4));
    EXPECT_EQ(picture("pearls", "itemSlot0")->imageSrc(), "app:/items/pearl_1.png");
    EXPECT_EQ(picture("pearls", "itemSlot0")->filter(), nullptr);
    for (const char* panel : {"itemSlot1", "reward"}) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(picture("pearls", panel)->imageSrc(), CollectionItemMediator::UNKNOWN_ITEM);
        EXPECT_NE(picture("pearls", panel)->filter(), nullptr);
    }
    EXPECT_EQ(picture("pearls", "activator0")->imageSrc(), "app:/items/salt.png")
        << "activators show themselves";
    EXPECT_EQ(picture("lamps", "itemSlot0")->imageSrc(), "app:/items/lamp_1.png") << "not a story";
    EXPECT_NE(picture("lamps", "itemSlot0")->filter(), nullptr);
    tap(picture("pearls", "itemSlot1"));
    EXPECT_EQ(handed<CollectionInfoWindowView>(), nullptr) << "a hidden item opens nothing";

    // Found while the window is open: its own picture, ungreyed; the count keeps the old number.
    give({"pearl_2"});
    EXPECT_EQ(picture("pearls", "itemSlot1")->imageSrc(), "app:/items/pearl_2.png");
    EXPECT_EQ(picture("pearls", "itemSlot1")->filter(), nullptr);
    EXPECT_EQ(text("pearls", "itemSlot1", "item_count")->text(), "x0");
}

TEST_F(CollectionsWindowTest, APictureThatCannotBeHadShowsTheUnknownItemAndItsCardStillCompletes) {
    give({"pearl_1", "pearl_2", "pearl_3"});
    open();
    ASSERT_TRUE(allCards(4));
    ASSERT_TRUE(until([&] { return picture("pearls", "itemSlot2")->filter() == nullptr; }));
    const auto* image = picture("pearls", "itemSlot2");
    EXPECT_EQ(image->imageSrc(), CollectionItemMediator::UNKNOWN_ITEM) << "pearl_3's picture is missing";
    EXPECT_EQ(image->imageContainer()->numChildren(), 1);
}
