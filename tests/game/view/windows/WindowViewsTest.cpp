#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/windows/CheckConnectWindowMediator.h"
#include "game/view/windows/CheckConnectWindowView.h"
#include "game/view/windows/ConfirmWindowMediator.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/InfoWindowMediator.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/WindowFixture.h"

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
