/*
 * Drives the connection-check and confirm windows through a real window stack and checks what they
 * show, how they close and which callbacks they run. The window packs are built from the content
 * sources, so the layouts under test are the game's own. A test sets a window up first, then shows
 * it, looks its parts up by name, clicks through the button's signal and advances time until the
 * slide is over. The gift tests add a player profile on top, so that taking an item changes real
 * counts and writes cases to the change log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/profile/ProfileFixture.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/view/windows/CheckConnectWindowMediator.h"
#include "game/view/windows/CheckConnectWindowView.h"
#include "game/view/windows/ConfirmWindowMediator.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/WindowFixture.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"

using namespace game;
using namespace windowtest;

namespace {

// The game's own window packs, built from the content sources.
struct WindowViewsTest : WindowFixture {
    // The base fixture comes first, since the mediator map used here belongs to it. Mediators and
    // packs must both be in place before a window is added, as the window's behaviour and its clip
    // depend on them.
    void SetUp() override {
        WindowFixture::SetUp();
        mediators->map<CheckConnectWindowView>().toMediator<CheckConnectWindowMediator>();
        mediators->map<ConfirmWindowView>().toMediator<ConfirmWindowMediator>();
        for (const char* name : {"window_check_connect", "window_confirm"}) {
            std::ifstream file(testsupport::contentDir() + "/ui/common/x1/" + name + ".json");
            installPack(std::string("common/x1/") + name + ".zip", json::parse(file));
        }
    }

    // Set the window up before calling this: it comes back loaded and with its slide-in finished.
    // A failed load is only recorded, so the window is returned even then and the test goes on.
    template <class W>
    std::shared_ptr<W> show(std::shared_ptr<W> window) {
        windows->addWindow(window);
        EXPECT_TRUE(loaded(*window));
        advance(1);
        return window;
    }
    // Gives null both when no child has that name and when the child is of another type, since the
    // cast of a null pointer is null too. Only a window whose root clip is loaded may be passed.
    template <class T = platform::display::DisplayObject>
    static T* part(const BaseWindowView& window, const std::string& name) {
        return dynamic_cast<T*>(window.rootClip()->getChildByName(name));
    }
    static std::string text(const BaseWindowView& window, const std::string& name) {
        return part<UITextField>(window, name)->text();
    }
    // Fires the button's signal directly, without a touch, so this helper does not look at whether
    // the button is visible or touchable. The assertion leaves only this function; the calling
    // test carries on.
    static void click(const BaseWindowView& window, const std::string& name) {
        UIButton* button = part<UIButton>(window, name);
        ASSERT_NE(button, nullptr) << name;
        button->onClick().dispatch(button);
    }
};

// The common data of the gift tests: power-ups, a plain item, one without a picture and
// a chest that lists "bomb" twice.
const char* const GIFT_PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "bomb", "image": "items/bomb.png", "limit": 10},
    {"name": "laser", "image": "items/laser.png", "limit": 10},
    {"name": "lamp", "image": "items/lamp.png", "limit": 10},
    {"name": "plain", "limit": 10},
    {"name": "gift_chest", "type": "chest", "image": "items/chest.png",
     "dropItem": [{"name": "bomb", "count": 2, "chance": 50}, {"name": "lamp", "chance": 100},
                  {"name": "bomb", "count": 3, "weight": 1}]}
  ]
}})";

// The gift mode over the whole player profile: the common data read from the storage
// folder by the real loader, the profile started from it, the items controller and the
// change log in the store "rur3"; the gift's picture goes through the atlases.
struct ConfirmGiftTest : WindowViewsTest {
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    profiletest::ProfileWiring wiring;
    std::shared_ptr<ItemsController> items;

    void SetUp() override {
        WindowViewsTest::SetUp();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        // A plain pointer is installed, so the registry must outlive whatever still reaches the
        // store through it.
        platform::runtime::LocalStoreRegistry::install(registry.get());
        // The game timer of the profile ticks with the stage's frames.
        in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
            std::shared_ptr<platform::display::DisplayList>(), &display));
        wiring.wire(in, clock);
        in.map<NtfAtlasItemRemoved>().asSingleton();
        in.map<Atlases>().asSingleton();
        // The file has to be on disk before CommonAssets is first requested below, because the
        // loader reads it from there.
        write(dir / "storage" / "common" / "_project.json", GIFT_PROJECT);
        in.map<CommonAssets>().asSingleton();
        const auto common = in.getInstance<CommonAssets>();
        // An error ends the wait as well, so a broken project file fails at the next assertion
        // with its message instead of running into a timeout.
        ASSERT_TRUE(until([&] { return common->ready() || !common->error().empty(); }));
        ASSERT_TRUE(common->ready()) << common->error();
        // The items controller is looked up only after the common data is ready, as the profile
        // that provides it is started from that data.
        ASSERT_TRUE(in.hasMapping<ItemsController>());
        items = in.getInstance<ItemsController>();
        // Starts each test with an empty change log, so the tests can compare absolute numbers of
        // cases.
        Statistics::clearAllTasks();
    }
    // Works from the users down to what they use: the controller is let go, the profile unwired
    // and the window fixture taken down before the registry under them is destroyed.
    void TearDown() override {
        items.reset();
        wiring.unwire();
        WindowViewsTest::TearDown();
        registry.reset();
    }

    // The change log's pending cases: each one's context as JSON, then its actions.
    std::vector<std::string> cases() {
        std::vector<std::string> lines;
        // Before anything is logged there may be no list here, and the result is then empty rather
        // than a failure.
        const auto actions = registry->open("rur3")->get("statistic").get("actions");
        if (actions.isList())
            for (const platform::core::Value& entry : actions.asList())
                lines.push_back(entry.get("context").toJson() + " " + storagetest::describeCase(entry));
        return lines;
    }
    static bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

}  // namespace

TEST_F(WindowViewsTest, ACheckConnectWindowShowsItsTextsAndClosesBeforeItsAction) {
    int ran = 0;
    // The checks sit inside the callback because the order is the point: when it runs, the window
    // must already be off the stack and off the layer.
    auto w = std::make_shared<CheckConnectWindowView>([&] {
        EXPECT_FALSE(windows->windowActive(nullptr));
        EXPECT_EQ(layer->numChildren(), 0);
        ++ran;
    });
    w->setTitleText("ATTENTION");
    w->setMessageText("The server is undergoing maintenance.");
    w->setBtnText("PLAY");
    show(w);
    EXPECT_EQ(w->name(), "window_check_connect");
    EXPECT_EQ(text(*w, "name_txt"), "ATTENTION");
    EXPECT_EQ(text(*w, "info_txt"), "The server is undergoing maintenance.");
    // The background fills the pack's "bg_bounds": 740 x 420 inside the 760 x 440 window.
    platform::display::DisplayObject* bg = part(*w, "bg");
    const UIShape* shape = part<UIShape>(*w, "bg_bounds");
    ASSERT_TRUE(bg && shape);
    // Bounds are taken in the parent's space, so that they can be compared with the rectangle of
    // the sibling shape. The margin is 10 on each side: 10 + 740 + 10 = 760 across and 10 + 420 +
    // 10 = 440 down.
    const platform::display::Rect laid = bg->getBounds(bg->parent());
    const platform::display::Rect bounds = shape->rectangle();
    EXPECT_NEAR(bounds.x, 10, 0.5);
    EXPECT_NEAR(bounds.y, 10, 0.5);
    EXPECT_NEAR(bounds.width, 740, 0.5);
    EXPECT_NEAR(laid.x, bounds.x, 0.5);
    EXPECT_NEAR(laid.y, bounds.y, 0.5);
    EXPECT_NEAR(laid.width, bounds.width, 0.5);
    EXPECT_NEAR(laid.height, bounds.height, 0.5);
    EXPECT_EQ(part<UIButton>(*w, "btn_ok")->label(), "PLAY");
    // The close button leads to the same action as the main one. Nothing has run right after the
    // click, because the action waits for the slide-out, which advance(0.6) covers.
    click(*w, "btn_close");
    EXPECT_EQ(ran, 0);
    advance(0.6);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(sounds().at(1), BaseWindowMediator::CLICK_SOUND);
}

TEST_F(WindowViewsTest, ACheckConnectWindowThatCannotCloseHidesBothButtonsAndStays) {
    int ran = 0;
    auto w = std::make_shared<CheckConnectWindowView>([&] { ++ran; });
    w->setCanClose(false);
    show(w);
    EXPECT_FALSE(part(*w, "btn_ok")->visible());
    EXPECT_FALSE(part(*w, "btn_close")->visible());
    // The press is made in code because the button is hidden. The time advanced is longer than a
    // close takes, so a window that had started to close would be gone by the check.
    w->pressButton();
    advance(1);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(windows->windowActive(w));
}

TEST_F(WindowViewsTest, TheConfirmWindowsCurrencyIconsAndModes) {
    // A window of an item is a gift: showing it opens a statistics case in the store.
    platform::runtime::LocalStoreRegistry registry(dir / "storage", clock);
    platform::runtime::LocalStoreRegistry::install(&registry);
    // `shown` names every visible part among the five checked below; a part left out of it must be
    // hidden. `hard` and `soft` say which currency icon is visible.
    struct Case {
        std::string item;
        bool onlyInfo;
        std::string currency;
        std::vector<std::string> shown;
        bool hard, soft;
    };
    // An item outweighs the only-info flag: both "bomb" rows show the same parts. A currency other
    // than "soft" or "hard", such as "gold", shows no icon, just like an empty one.
    const Case cases[] = {
        {"", false, "soft", {"btn_confirm", "btn_cancel", "btn_close"}, false, true},
        {"", false, "hard", {"btn_confirm", "btn_cancel", "btn_close"}, true, false},
        {"", true, "gold", {"btn_ok"}, false, false},
        {"", true, "", {"btn_ok"}, false, false},
        {"bomb", false, "", {"btn_ok", "item_panel"}, false, false},
        {"bomb", true, "", {"btn_ok", "item_panel"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + " " + std::to_string(c.onlyInfo) + " " + c.currency);
        auto w = std::make_shared<ConfirmWindowView>(c.item);
        w->setOnlyInfo(c.onlyInfo);
        w->setCurrency(c.currency);
        w->setTitleText("Sure?");
        w->setMessageText("");
        show(w);
        EXPECT_EQ(w->name(), "window_confirm");
        if (c.item.empty()) {
            EXPECT_EQ(text(*w, "title_txt"), "Sure?");
        }
        EXPECT_EQ(text(*w, "description_txt"), "");
        for (const char* name : {"btn_confirm", "btn_cancel", "btn_close", "btn_ok", "item_panel"})
            EXPECT_EQ(part(*w, name)->visible(), std::count(c.shown.begin(), c.shown.end(), name) == 1)
                << name;
        // Icons are checked on both green buttons, including the one hidden in the current mode.
        // In the first row btn_ok is hidden, yet its "_soft" icon must still be switched on.
        for (const char* green : {"btn_confirm", "btn_ok"}) {
            auto* button = part<platform::display::DisplayObjectContainer>(*w, green);
            EXPECT_EQ(button->getChildByName("_hard")->visible(), c.hard) << green;
            EXPECT_EQ(button->getChildByName("_soft")->visible(), c.soft) << green;
        }
        // Takes the window off directly, without a button, so the next row starts without it and
        // no callback is involved.
        windows->removeWindow(w);
    }
}

TEST_F(WindowViewsTest, EveryConfirmButtonClosesAndRunsItsCallbackAtOnce) {
    std::vector<std::string> ran;
    const auto make = [&](bool onlyInfo) {
        auto w = std::make_shared<ConfirmWindowView>();
        w->setOnlyInfo(onlyInfo);
        w->setOnConfirmCallback([&] { ran.push_back("confirm"); });
        w->setOnCancelCallback([&] { ran.push_back("cancel"); });
        return show(w);
    };
    // Each button is pressed in the mode that shows it: btn_ok belongs to the only-info window,
    // the other three to the question.
    const std::pair<const char*, bool> presses[] = {
        {"btn_confirm", false}, {"btn_cancel", false}, {"btn_close", false}, {"btn_ok", true}};
    for (const auto& [button, onlyInfo] : presses) {
        const auto w = make(onlyInfo);
        click(*w, button);
        // A clicked window stays on the stack during its slide-out but no longer takes touches, so
        // it cannot be answered twice by touch.
        EXPECT_TRUE(windows->windowActive(w)) << button << ": still sliding out";
        EXPECT_FALSE(w->touchable());
        advance(0.6);
        EXPECT_FALSE(windows->windowActive(w)) << button;
    }
    // The close button counts as a cancel, hence two cancels in a row, and btn_ok counts as a
    // confirm. The list also proves that no press ran a second callback.
    EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "cancel", "cancel", "confirm"}));

    // Without a cancel callback, cancel only closes.
    const auto bare = show(std::make_shared<ConfirmWindowView>());
    click(*bare, "btn_cancel");
    advance(0.6);
    EXPECT_TRUE(windows->windowsStack().empty());
}

TEST_F(ConfirmGiftTest, AChestListingBombTwiceCountsBothWhenShownAndOkTakesTheChestInItsOwnCase) {
    int itemCalls = 0;
    int confirmCalls = 0;
    auto w = std::make_shared<ConfirmWindowView>("gift_chest");
    w->setOnItemCallback([&] {
        // The piece is in before the callback runs.
        EXPECT_EQ(items->getItemCount("gift_chest"), 1);
        ++itemCalls;
    });
    w->setOnConfirmCallback([&] { ++confirmCalls; });
    show(w);
    ASSERT_NE(part(*w, "item_panel"), nullptr) << "the window's clip has its children";
    EXPECT_TRUE(part(*w, "item_panel")->visible());

    // Showing the chest alone writes these cases, before any button is pressed. There is one per
    // "bomb" entry and none for the lamp, so three drop entries give two cases.
    const auto shown = cases();
    ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(shown);
    // The cases are expected in the order of the chest's drop list: the entry with count 2 first,
    // then the one with count 3.
    const char* const counts[] = {R"("count":2)", R"("count":3)"};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i]);
        for (const char* expected :
             {R"("@type":"powerup_statistic")", R"("item_id":"bomb")", R"("contex":"chest")", counts[i]})
            EXPECT_TRUE(contains(shown[i], expected)) << expected;
    }

    // The item is added during the click itself, not after the slide-out, so the count is checked
    // before time moves on. For a gift, OK runs the item callback in place of the confirm
    // callback.
    click(*w, "btn_ok");
    EXPECT_EQ(items->getItemCount("gift_chest"), 1);
    EXPECT_EQ(itemCalls, 1);
    EXPECT_EQ(confirmCalls, 0);
    // The two cases from showing remain at the front, so the taken chest is the third, at index 2.
    const auto after = cases();
    ASSERT_EQ(after.size(), 3u) << "no statistics on OK: " << ::testing::PrintToString(after);
    EXPECT_TRUE(contains(after[2], R"("@type":"item_taked")")) << after[2];
    EXPECT_TRUE(contains(after[2], R"("item_id":"gift_chest")")) << after[2];
    EXPECT_TRUE(contains(after[2], "item gift_chest amount=1"))
        << "the piece is written inside the case: " << after[2];
    advance(0.6);
    EXPECT_TRUE(windows->windowsStack().empty());
}

TEST_F(ConfirmGiftTest, OtherGiftsAnEmptyItemAndOnlyInfo) {
    struct Case {
        std::string item;
        bool onlyInfo;
        bool panel;         // the gift panel shows
        bool pictured;      // its image and glow show
        size_t statistics;  // written when shown
        int added;          // pieces added by OK
    };
    // "plain" has no image, so its panel shows without picture or glow. "laser" is only
    // information: its statistics case is still written when shown, but OK adds nothing.
    const Case table[] = {
        {"bomb", false, true, true, 1, 1},   {"lamp", false, true, true, 0, 1},
        {"plain", false, true, false, 0, 1}, {"laser", true, true, true, 1, 0},
        {"", false, false, false, 0, 0},     {"", true, false, false, 0, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE("'" + c.item + "'" + (c.onlyInfo ? " only info" : ""));
        // Cases from the previous row would otherwise be counted in this one.
        Statistics::clearAllTasks();
        // The count is taken before the window opens, so a row checks only what OK adds and does
        // not depend on the starting stock. An empty name is no item and is not looked up.
        const int before = c.item.empty() ? 0 : items->getItemCount(c.item);
        std::vector<std::string> ran;
        auto w = std::make_shared<ConfirmWindowView>(c.item);
        w->setOnlyInfo(c.onlyInfo);
        w->setOnItemCallback([&] { ran.push_back("item"); });
        w->setOnConfirmCallback([&] { ran.push_back("confirm"); });
        w->setOnCancelCallback([&] { ran.push_back("cancel"); });
        show(w);
        ASSERT_NE(part(*w, "item_panel"), nullptr);
        EXPECT_EQ(part(*w, "item_panel")->visible(), c.panel);
        if (c.panel) {
            auto* panel = part<platform::display::DisplayObjectContainer>(*w, "item_panel");
            EXPECT_EQ(panel->getChildByName("item_image")->visible(), c.pictured);
            const auto* glow =
                dynamic_cast<platform::display::DisplayObjectContainer*>(panel->getChildByName("glow"));
            ASSERT_NE(glow, nullptr);
            // The glow's movie holder comes over the pack's own glow picture.
            bool holder = false;
            // The holder is recognised by its type, as it is added at run time next to the pack's
            // own children. For "plain" none may be found.
            for (int i = 0; i < glow->numChildren(); ++i)
                holder = holder || dynamic_cast<AnimatedWindowView*>(glow->getChildAt(i).get()) != nullptr;
            EXPECT_EQ(holder, c.pictured);
        }
        EXPECT_EQ(cases().size(), c.statistics);

        // A question answers by confirm; every other mode by OK.
        click(*w, c.item.empty() && !c.onlyInfo ? "btn_confirm" : "btn_ok");
        if (!c.item.empty()) {
            EXPECT_EQ(items->getItemCount(c.item), before + c.added);
        }
        const bool gift = !c.item.empty() && !c.onlyInfo;
        // Exactly one callback runs per click. With "bomb" it is the item callback; with "laser",
        // which is only information, it is confirm.
        EXPECT_EQ(ran, std::vector<std::string>{gift ? "item" : "confirm"});
        // Taking a gift adds one case to those from showing: "bomb" goes from 1 to 2 and "lamp"
        // from 0 to 1, while "laser" stays at 1.
        EXPECT_EQ(cases().size(), c.statistics + (gift ? 1 : 0));
        advance(0.6);
        EXPECT_TRUE(windows->windowsStack().empty());
    }
}
