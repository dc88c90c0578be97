/*
 * Opens the info window for one item and one kind, then checks which parts it shows and what its
 * buy and wish buttons do. openInfo() has to come first, because infoPart() and press() search the
 * window it stores in `info`. Tests whose button closes the window wait with closed() and then
 * drop `info`, so that TearDown does not remove it again. Buy requests are caught by a listener
 * that notes the item names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CollectionsWindowFixture.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/inventory/InventoryItemIml.h"

using namespace game;
using namespace collectionwindowtest;
using platform::display::DisplayObjectContainer;

namespace {

struct CollectionInfoWindowTest : CollectionsWindowFixture {
    // The window under test, or null. Whatever a test leaves here is removed by TearDown.
    std::shared_ptr<CollectionInfoWindowView> info;
    std::vector<std::string> purchases;

    void SetUp() override {
        CollectionsWindowFixture::SetUp();
        // The checks inside run on each buy request, but a request that never came would pass them
        // unnoticed; comparing `purchases` is what proves that one was sent.
        listening.push_back(in.getInstance<NtfBuyButtonClicked>()->add(
            [this](const std::vector<std::shared_ptr<InventoryItemIml>>& list, bool ask,
                   const std::shared_ptr<TutorialStep>& step, const platform::core::Value&) {
                EXPECT_TRUE(ask);
                EXPECT_EQ(step, nullptr);
                for (const auto& item : list) purchases.push_back(item->name());
            }));
    }
    void TearDown() override {
        // Before the base TearDown, which takes the wiring apart that an open window still uses.
        if (info) windows->removeWindow(info);
        info.reset();
        CollectionsWindowFixture::TearDown();
    }
    // Overwrites `info` without removing the former window, so that one must be closed or removed
    // beforehand. The wait for loading is needed because the parts are searched in the root clip.
    void openInfo(const std::string& item, const std::string& kind) {
        info = std::make_shared<CollectionInfoWindowView>(items()->getItemAsset(item), kind);
        windows->addWindow(info);
        ASSERT_TRUE(loaded(*info));
    }
    // The default type is enough for position and visibility; name a type to read text or to
    // press.
    template <class T = platform::display::DisplayObject>
    T* infoPart(const std::string& name) {
        return child<T>(info->rootClip().get(), name);
    }
    // Dispatches the click signal directly, so whether the button is visible or can be touched
    // plays no part.
    void press(const std::string& name) {
        auto* button = infoPart<UIButton>(name);
        ASSERT_NE(button, nullptr) << name;
        button->onClick().dispatch(button);
    }
    // Lets one second of frames pass (60 of 1/60 s) and then polls until the stack is empty. The
    // queue is not looked at.
    bool closed() {
        for (int i = 0; i < 60; ++i) advance(1.0 / 60);
        return until([&] { return windows->windowsStack().empty(); });
    }
};

}  // namespace

TEST_F(CollectionInfoWindowTest, WhatTheButtonsAndTheMoneyPanelShowByKindAndSource) {
    // `buy` and `money` are the expected visibility of the buy button and the money panel. The buy
    // button needs both an activator and an item that can be got; the money panel needs just the
    // activator.
    struct Case {
        const char* item;
        const char* kind;
        bool buy;
        bool money;
    };
    // "tea" is a collection's reward, so it can be got; "salt" comes from nowhere.
    for (const Case& c : {Case{"tea", CollectionInfoWindowView::COLLECTION_ITEM, false, false},
                          Case{"tea", CollectionInfoWindowView::ACTIVATOR_ITEM, true, true},
                          Case{"salt", CollectionInfoWindowView::ACTIVATOR_ITEM, false, true}}) {
        SCOPED_TRACE(std::string(c.item) + " " + c.kind);
        openInfo(c.item, c.kind);
        EXPECT_EQ(infoPart<UITextField>("title_txt")->text(), items()->getItemAsset(c.item)->displayName());
        EXPECT_EQ(infoPart("btn_buy")->visible(), c.buy);
        EXPECT_EQ(infoPart("money_panel")->visible(), c.money);
        // Without the buy button its place is free, and the wish button takes over its y.
        if (!c.buy) {
            EXPECT_FLOAT_EQ(infoPart("btn_wish")->y(), infoPart("btn_buy")->y()) << "the wish button moves up";
        }
        EXPECT_TRUE(infoPart("btn_find")->visible());
        // Each case starts with no info window left over from the one before.
        windows->removeWindow(info);
        info.reset();
    }
}

TEST_F(CollectionInfoWindowTest, TheMoneyPanelOfAnActivatorShowsItsCurrencyAndTheBalance) {
    openInfo("salt", CollectionInfoWindowView::ACTIVATOR_ITEM);
    auto* money = infoPart<DisplayObjectContainer>("money_panel");
    // The panel holds a part for each currency; "salt" shows the soft one alone.
    EXPECT_TRUE(child(money, "soft")->visible());
    EXPECT_FALSE(child(money, "hard")->visible());
    EXPECT_EQ(child<UITextField>(child<DisplayObjectContainer>(money, "soft"), "soft_txt")->text(), "500");
    // No frame runs between the change and the next check, so the label must follow the balance at
    // once: 500 + 25 = 525.
    in.getInstance<UserSoftCurrencyValue>()->appendSoftCurrencyValue(25);
    EXPECT_EQ(child<UITextField>(child<DisplayObjectContainer>(money, "soft"), "soft_txt")->text(), "525");
}

TEST_F(CollectionInfoWindowTest, BuyHandsOneItemToTheStoreAndCloses) {
    // "tea" as an activator is the combination for which the buy button is shown.
    openInfo("tea", CollectionInfoWindowView::ACTIVATOR_ITEM);
    press("btn_buy");
    EXPECT_EQ(purchases, std::vector<std::string>{"tea"});
    EXPECT_TRUE(closed());
    // The window has closed itself; a pointer kept here would make TearDown remove it again.
    info.reset();
}

TEST_F(CollectionInfoWindowTest, TheWishButtonAddsOrRemovesAndClosesAFullListAddsNothing) {
    const auto wishes = in.getInstance<UserWishes>();
    // The same press does opposite things: "salt" is not wished at first, so it is added, and the
    // second window finds it there and takes it out.
    openInfo("salt", CollectionInfoWindowView::COLLECTION_ITEM);
    press("btn_wish");
    EXPECT_TRUE(wishes->isItemInWishes("salt"));
    EXPECT_TRUE(closed());
    openInfo("salt", CollectionInfoWindowView::COLLECTION_ITEM);
    press("btn_wish");
    EXPECT_FALSE(wishes->isItemInWishes("salt"));
    EXPECT_TRUE(closed());

    // Five wishes fill the list, and each must be accepted, or the press below would not meet a
    // full list.
    for (const char* id : {"lamp_1", "lamp_2", "lamp_3", "lamp_4", "bomb"}) ASSERT_TRUE(wishes->addToWishes(id));
    openInfo("tea", CollectionInfoWindowView::COLLECTION_ITEM);
    press("btn_wish");
    EXPECT_FALSE(wishes->isItemInWishes("tea"));
    // Checking the size as well shows that no older wish was pushed out to make room for "tea".
    EXPECT_EQ(wishes->wishes().size(), 5u);
    EXPECT_TRUE(closed());
    info.reset();
}

TEST_F(CollectionInfoWindowTest, AnItemThatCannotBeFoundHasNoFindButton) {
    // This window stays open at the end of the test; TearDown removes it.
    openInfo("map_1", CollectionInfoWindowView::COLLECTION_ITEM);
    EXPECT_FALSE(infoPart("btn_find")->visible());
}
