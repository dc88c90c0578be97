/*
 * Opens the find-or-buy windows for single items and for a puzzle, and checks what they show and
 * what their buttons set off. SetUp installs the packs, maps the mediators and turns each buy
 * signal into one line of text in `heard`. The tests empty that list with takeHeard() just before
 * a press, so the next takeHeard() holds only what the press caused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/command/store/StandartBuyItem.h"
#include "game/model/ItemsFindWindows.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfStandartBuyItem.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "game/view/windows/standart/FindItemWindowMediator.h"
#include "game/view/windows/standart/FindItemWindowView.h"
#include "game/view/windows/standart/FindPuzzleWindowMediator.h"
#include "game/view/windows/standart/FindPuzzleWindowView.h"

using namespace game;
using Lines = std::vector<std::string>;
using platform::core::Value;
namespace pd = platform::display;

namespace {

// The finder's windows, as far as the test needs: what it says cannot be found.
struct NotFoundWindows final : ItemsFindWindows {
    // One line per call, in call order, so a test can compare the whole list at once.
    Lines opened;
    void openCollections() override { opened.push_back("collections"); }
    void openNotFound(const std::string& itemId) override { opened.push_back("not found " + itemId); }
    // Runs the follow-up at once, so nothing has to wait for a splash.
    void showSplash(std::function<void()> then) override { then(); }
    ScreenData pinPlacement(const GameLocation&) override { return ScreenData(Value()); }
};

// The find-or-buy windows over the demo's items: the sandwich costs 3 hard, the coffee 40
// soft, the tide chart nothing; the star map puzzle has four pieces at 4 hard each, the
// last of them locked.
struct FindBuyWindowsTest : roomflowtest::RoomFlowFixture {
    void SetUp() override {
        // The base comes first: the injector, the mediator map and the command map used below are
        // its members.
        RoomFlowFixture::SetUp();
        for (const char* name : {"window_find_buy", "window_store"}) {
            std::ifstream file(testsupport::contentDir() + "/ui/common/x1/" + name + ".json");
            installPack(std::string("common/x1/") + name + ".zip", windowtest::json::parse(file));
        }
        mediators->map<FindItemWindowView>().toMediator<FindItemWindowMediator>();
        mediators->map<FindPuzzleWindowView>().toMediator<FindPuzzleWindowMediator>();
        // Lets a test open the window by dispatching the request, as well as by adding the window
        // itself.
        commands->map<NtfStandartBuyItem, StandartBuyItem>();
        listening.push_back(in.getInstance<NtfBuyButtonClicked>()->add(
            [this](const auto& bought, bool ask, const auto& step, const Value& panel) {
                // One unit of sandwich at 3 with no flag reads "buy sandwich 3"; an empty purchase
                // with the ask flag reads "buy asking". As the tests compare whole lines, a
                // follow-up step or a panel that should not be there shows up as " with more".
                std::string line = "buy";
                for (const auto& item : bought)
                    line += " " + item->name() + " " + std::to_string(item->price());
                if (ask) line += " asking";
                if (step || !panel.isNullish()) line += " with more";
                heard.push_back(line);
            }));
    }
    std::shared_ptr<ItemsController> items() { return in.getInstance<ItemsController>(); }
    std::shared_ptr<FindItemWindowView> openItem(const std::string& id, const std::string& kind,
                                                 bool withoutShop = false) {
        windows->addWindow(
            std::make_shared<FindItemWindowView>(items()->getItemAsset(id), kind, withoutShop));
        // Gives back what is found on show, not the object made above, so callers assert it before
        // use.
        return shown<FindItemWindowView>();
    }
    static pd::DisplayObject* part(const BaseWindowView& window, const std::string& name) {
        // Looks among the root clip's direct children by plain name; unlike DialogFixture's
        // `part`, it takes no path.
        return window.rootClip()->getChildByName(name);
    }
    static UIButton* button(const BaseWindowView& window, const std::string& name) {
        // Null both when the child is missing and when it is something other than a button.
        return dynamic_cast<UIButton*>(part(window, name));
    }
    static pd::DisplayObject* moneyPart(const BaseWindowView& window, const std::string& name) {
        // The panel must exist and be a container, because the cast is used without a check.
        return dynamic_cast<pd::DisplayObjectContainer*>(part(window, "money_panel"))->getChildByName(name);
    }
    bool gone(const std::shared_ptr<IWindow>& window) {
        // Moves the time on before looking, so a window that slides out has time to leave.
        // Anything else that runs on time moves on as well.
        advance(1);
        return !windows->windowActive(window);
    }
};

}  // namespace

// The kind keeps one button at the anchor or both; the buy label carries the price (not a
// price of 0 when both show) and the money panel the item's currency, but not for find.
TEST_F(FindBuyWindowsTest, TheKindChoosesTheButtonsTheirPlacesAndTheMoneyPanel) {
    struct Case {
        const char* item;
        const char* kind;
        // `priced` says whether the buy label ends with the price, and `panel` whether the money
        // panel shows. `currency` names the one icon that may be visible; "none" matches neither
        // icon.
        bool buy, find, anchoredBuy, anchoredFind, priced, panel;
        const char* currency;
    };
    // The tide chart has both buttons and a price of 0, so its label must not end with " 0" and
    // neither currency icon shows, yet the money panel itself stays. In the find row `priced` and
    // `currency` are never read, since buy and the panel are both hidden.
    const Case cases[] = {
        {"sandwich", "buy", true, false, true, false, true, true, "hard"},
        {"coffee", "buy", true, false, true, false, true, true, "soft"},
        {"sandwich", "find", false, true, false, true, false, false, "hard"},
        {"sandwich", "", true, true, false, false, true, true, "hard"},
        {"tide_chart", "", true, true, false, false, false, true, "none"},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.item) + " '" + c.kind + "'";
        const auto window = openItem(c.item, c.kind);
        ASSERT_TRUE(window) << label;
        const auto record = items()->getItemAsset(c.item);
        EXPECT_EQ(dynamic_cast<UITextField*>(part(*window, "title_txt"))->text(), record->displayName());
        const float anchor = part(*window, "ancor_place")->x();
        UIButton* buy = button(*window, "btn_buy");
        UIButton* find = button(*window, "btn_find");
        EXPECT_EQ(buy->visible(), c.buy) << label;
        EXPECT_EQ(buy->touchable(), c.buy) << label;
        EXPECT_EQ(find->visible(), c.find) << label;
        EXPECT_EQ(find->touchable(), c.find) << label;
        // Compared exactly: an anchored button must take the anchor's very x, and with both
        // buttons shown neither may stand on it.
        EXPECT_EQ(buy->x() == anchor, c.anchoredBuy) << label;
        EXPECT_EQ(find->x() == anchor, c.anchoredFind) << label;
        // The leading space keeps a price of 3 from matching a label that ends in 13.
        const std::string price = " " + std::to_string(record->price());
        if (c.buy) {
            EXPECT_EQ(buy->label().ends_with(price), c.priced) << label << ": " << buy->label();
            EXPECT_EQ(buy->getChildByName("_hard")->visible(), std::string(c.currency) == "hard") << label;
            EXPECT_EQ(buy->getChildByName("_soft")->visible(), std::string(c.currency) == "soft") << label;
        }
        EXPECT_EQ(part(*window, "money_panel")->visible(), c.panel) << label;
        if (c.panel) {
            EXPECT_EQ(moneyPart(*window, "hard")->visible(), std::string(c.currency) == "hard") << label;
            EXPECT_EQ(moneyPart(*window, "soft")->visible(), std::string(c.currency) == "soft") << label;
        }
        click(button(*window, "btn_close"));
        // The window has to be gone before the next case opens another of the same type.
        EXPECT_TRUE(gone(window)) << label;
    }
}

// The item-buy request opens the item's window with both buttons and the store behind buy;
// without the store, buy buys one unit at once.
TEST_F(FindBuyWindowsTest, TheItemBuyRequestOpensTheWindowAndWithoutTheStoreBuyBuysOneUnit) {
    // The empty second argument is the kind, which the window gives back from type().
    in.getInstance<NtfStandartBuyItem>()->dispatch(items()->getItemAsset("sandwich"), "");
    auto offer = shown<FindItemWindowView>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->type(), "");
    EXPECT_FALSE(offer->withoutShop());
    click(button(*offer, "btn_close"));
    EXPECT_TRUE(gone(offer));

    offer = openItem("sandwich", "", true);
    ASSERT_TRUE(offer);
    takeHeard();
    click(button(*offer, "btn_buy"));
    EXPECT_EQ(takeHeard(), Lines{"buy sandwich 3"});
    EXPECT_TRUE(gone(offer));
}

// The pieces the player lacks, the locked one aside, are offered at the puzzle's piece
// price, which their records now carry; owning all but the locked one leaves a total of 0
// and an empty purchase.
TEST_F(FindBuyWindowsTest, ThePuzzleOffersEveryMissingPieceButTheLockedOne) {
    const auto puzzle = common->getPuzzleItemAsset("puzzle_2");
    ASSERT_TRUE(puzzle);
    // Owning pp_2_2 leaves pp_2_1 and pp_2_3 once the locked piece is set aside, so the total is 2
    // x 4 = 8.
    items()->addItem("pp_2_2", 1, true);
    windows->addWindow(std::make_shared<FindPuzzleWindowView>(puzzle));
    auto window = shown<FindPuzzleWindowView>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(button(*window, "btn_buy")->label().ends_with(" 8")) << button(*window, "btn_buy")->label();
    EXPECT_TRUE(button(*window, "btn_buy")->getChildByName("_hard")->visible());
    EXPECT_TRUE(button(*window, "btn_find")->visible());
    EXPECT_FALSE(moneyPart(*window, "soft")->visible());
    EXPECT_EQ(items()->getItemAsset("pp_2_1")->price(), 4);
    EXPECT_EQ(items()->getItemAsset("pp_2_1")->currency(), "hard");
    takeHeard();
    click(button(*window, "btn_buy"));
    // Both pieces go out in a single signal, in puzzle order and with the ask flag, which the
    // single item's purchase above does not set.
    EXPECT_EQ(takeHeard(), Lines{"buy pp_2_1 4 pp_2_3 4 asking"});
    EXPECT_TRUE(gone(window));

    items()->addItem("pp_2_1", 1, true);
    items()->addItem("pp_2_3", 1, true);
    windows->addWindow(std::make_shared<FindPuzzleWindowView>(puzzle));
    window = shown<FindPuzzleWindowView>();
    ASSERT_TRUE(window);
    // Here a total of 0 is written on the label, unlike the free item with both buttons, whose
    // label leaves it out.
    EXPECT_TRUE(button(*window, "btn_buy")->label().ends_with(" 0")) << button(*window, "btn_buy")->label();
    takeHeard();
    click(button(*window, "btn_buy"));
    EXPECT_EQ(takeHeard(), Lines{"buy asking"});
    EXPECT_TRUE(gone(window));
}

// Find closes the window, takes the collections window beneath it away too, and leads on
// to the finder (which here has no source of the item).
TEST_F(FindBuyWindowsTest, FindTakesTheCollectionsWindowAwayWithTheWindow) {
    const auto finds = std::make_shared<NotFoundWindows>();
    in.map<ItemsFindWindows>().toValue(std::static_pointer_cast<ItemsFindWindows>(finds));
    const auto collections = std::make_shared<CollectionWindowView>();
    // Added before the offer so that it lies beneath it.
    windows->addWindow(collections);
    const auto offer = openItem("sandwich", "find");
    ASSERT_TRUE(offer);
    click(button(*offer, "btn_find"));
    // Checked with no time passed since the click: the collections window must be inactive at
    // once, while the offer below is given time to leave.
    EXPECT_FALSE(windows->windowActive(collections));
    EXPECT_EQ(finds->opened, Lines{"not found sandwich"});
    EXPECT_TRUE(gone(offer));
}
