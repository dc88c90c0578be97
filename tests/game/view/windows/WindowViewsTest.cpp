#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "game/view/windows/CheckConnectWindowMediator.h"
#include "game/view/windows/CheckConnectWindowView.h"
#include "game/view/windows/ConfirmWindowMediator.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/InfoWindowMediator.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/WindowFixture.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

using namespace game;
using namespace windowtest;

namespace {

// The game's own window packs, built from the content sources.
struct WindowViewsTest : WindowFixture {
    void SetUp() override {
        WindowFixture::SetUp();
        mediators->map<CheckConnectWindowView>().toMediator<CheckConnectWindowMediator>();
        mediators->map<InfoWindowView>().toMediator<InfoWindowMediator>();
        mediators->map<ConfirmWindowView>().toMediator<ConfirmWindowMediator>();
        for (const char* name : {"window_check_connect", "window_info", "window_confirm"}) {
            std::ifstream file(std::string(KESTROVA_CONTENT_DIR) + "/ui/common/x1/" + name + ".json");
            installPack(std::string("common/x1/") + name + ".zip", json::parse(file));
        }
    }

    template <class W>
    std::shared_ptr<W> show(std::shared_ptr<W> window) {
        windows->addWindow(window);
        EXPECT_TRUE(loaded(*window));
        advance(1);
        return window;
    }
    template <class T = platform::display::DisplayObject>
    static T* part(const BaseWindowView& window, const std::string& name) {
        return dynamic_cast<T*>(window.rootClip()->getChildByName(name));
    }
    static std::string text(const BaseWindowView& window, const std::string& name) {
        return part<UITextField>(window, name)->text();
    }
    static void click(const BaseWindowView& window, const std::string& name) {
        UIButton* button = part<UIButton>(window, name);
        ASSERT_NE(button, nullptr) << name;
        button->onClick().dispatch(button);
    }
};

// The gift mode with the player's items in the data storage and the change log in the
// local store; no item records are loaded, so every gift counts as itself.
struct ConfirmGiftTest : WindowViewsTest {
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    std::shared_ptr<ItemsController> items;

    void SetUp() override {
        WindowViewsTest::SetUp();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        Statistics::init();
        in.map<NtfDataStorageRecordAdded>().asSingleton();
        in.map<NtfDataStorageRecordRemoved>().asSingleton();
        in.map<NtfDataStorageRecordUpdate>().asSingleton();
        in.map<DataStorage>().toSingleton<WebDataStorage>();
        std::static_pointer_cast<WebDataStorage>(in.getInstance<DataStorage>())->register_();
        platform::core::Random random(3);
        DataTableType::setUp(static_cast<double>(clock.nowMs()), random);
        in.map<CommonAssets>().asSingleton();
        in.map<ItemsController>().asSingleton();
        items = in.getInstance<ItemsController>();
        Statistics::clearAllTasks();
    }
    void TearDown() override {
        Statistics::disconnect();
        WindowViewsTest::TearDown();
        registry.reset();
    }

    // The change-log cases kept so far: each one's context, and its actions.
    std::vector<std::string> cases() {
        std::vector<std::string> out;
        for (const platform::core::Value& entry :
             registry->open("rur3")->get("statistic").get("actions").asList())
            out.push_back(entry.get("context").toJson() + " " + entry.get("actions").toJson());
        return out;
    }
    static bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

}  // namespace

TEST_F(WindowViewsTest, ACheckConnectWindowShowsItsTextsAndClosesBeforeItsAction) {
    int ran = 0;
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
    EXPECT_EQ(text(*w, "title_txt"), "ATTENTION");
    EXPECT_EQ(text(*w, "info_txt"), "The server is undergoing maintenance.");
    EXPECT_EQ(part<UIButton>(*w, "btn_ok")->label(), "PLAY");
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
    w->pressButton();
    advance(1);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(windows->windowActive(w));
}

TEST_F(WindowViewsTest, AnInfoWindowShowsItsItemAndCountOnlyWhenGiven) {
    auto w = std::make_shared<InfoWindowView>("magnifier");
    show(w);
    EXPECT_EQ(text(*w, "title_txt"), "magnifier");
    EXPECT_FALSE(part(*w, "count_txt")->visible());
    w->setItemCount(3);
    EXPECT_TRUE(part(*w, "count_txt")->visible());
    EXPECT_EQ(text(*w, "count_txt"), "x3");
    click(*w, "btn_ok");
    advance(0.6);
    EXPECT_TRUE(windows->windowsStack().empty());
}

TEST_F(WindowViewsTest, TheConfirmWindowsCurrencyIconsAndModes) {
    struct Case {
        std::string item;
        bool onlyInfo;
        std::string currency;
        std::vector<std::string> shown;
        bool hard, soft;
    };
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
        for (const char* green : {"btn_confirm", "btn_ok"}) {
            auto* button = part<platform::display::DisplayObjectContainer>(*w, green);
            EXPECT_EQ(button->getChildByName("_hard")->visible(), c.hard) << green;
            EXPECT_EQ(button->getChildByName("_soft")->visible(), c.soft) << green;
        }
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
    const std::pair<const char*, bool> presses[] = {
        {"btn_confirm", false}, {"btn_cancel", false}, {"btn_close", false}, {"btn_ok", true}};
    for (const auto& [button, onlyInfo] : presses) {
        const auto w = make(onlyInfo);
        click(*w, button);
        EXPECT_TRUE(windows->windowActive(w)) << button << ": still sliding out";
        EXPECT_FALSE(w->touchable());
        advance(0.6);
        EXPECT_FALSE(windows->windowActive(w)) << button;
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "cancel", "cancel", "confirm"}));

    // Without a cancel callback, cancel only closes.
    const auto bare = show(std::make_shared<ConfirmWindowView>());
    click(*bare, "btn_cancel");
    advance(0.6);
    EXPECT_TRUE(windows->windowsStack().empty());
}

TEST_F(ConfirmGiftTest, AGiftCountsAPowerUpWhenShownAndOkTakesOnePieceInItsOwnCase) {
    int itemCalls = 0;
    int confirmCalls = 0;
    auto w = std::make_shared<ConfirmWindowView>("bomb");
    w->setOnItemCallback([&] { ++itemCalls; });
    w->setOnConfirmCallback([&] { ++confirmCalls; });
    show(w);

    const auto shown = cases();
    ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
    for (const char* expected :
         {R"("@type":"powerup_statistic")", R"("item_id":"bomb")", R"("contex":"chest")", R"("count":1)"})
        EXPECT_TRUE(contains(shown[0], expected)) << shown[0];

    click(*w, "btn_ok");
    EXPECT_EQ(items->getItemCount("bomb"), 1);
    EXPECT_EQ(itemCalls, 1);
    EXPECT_EQ(confirmCalls, 0);
    const auto after = cases();
    ASSERT_EQ(after.size(), 2u) << "no further statistics on OK: " << ::testing::PrintToString(after);
    EXPECT_TRUE(contains(after[1], R"("@type":"item_taked")")) << after[1];
    EXPECT_TRUE(contains(after[1], R"("item_id":"bomb")")) << after[1];
    EXPECT_TRUE(contains(after[1], R"("@pk":"bomb")")) << "the added piece is logged inside the case";
    advance(0.6);
    EXPECT_TRUE(windows->windowsStack().empty());
}

TEST_F(ConfirmGiftTest, OtherGiftsAndOnlyInfo) {
    struct Case {
        std::string item;
        bool onlyInfo;
        size_t statistics;  // written when shown
        int added;          // pieces added by OK
    };
    const Case table[] = {
        {"lamp", false, 0, 1},
        {"laser", true, 1, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.item + (c.onlyInfo ? " only info" : ""));
        Statistics::clearAllTasks();
        int itemCalls = 0;
        int confirmCalls = 0;
        auto w = std::make_shared<ConfirmWindowView>(c.item);
        w->setOnlyInfo(c.onlyInfo);
        w->setOnItemCallback([&] { ++itemCalls; });
        w->setOnConfirmCallback([&] { ++confirmCalls; });
        show(w);
        EXPECT_TRUE(part(*w, "item_panel")->visible());
        EXPECT_EQ(cases().size(), c.statistics);

        click(*w, "btn_ok");
        EXPECT_EQ(items->getItemCount(c.item), c.added);
        EXPECT_EQ(itemCalls, c.onlyInfo ? 0 : 1);
        EXPECT_EQ(confirmCalls, c.onlyInfo ? 1 : 0);
        EXPECT_EQ(cases().size(), c.statistics + (c.onlyInfo ? 0 : 1));
        advance(0.6);
        EXPECT_TRUE(windows->windowsStack().empty());
    }
}
