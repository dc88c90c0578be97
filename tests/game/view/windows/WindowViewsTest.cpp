#include <gtest/gtest.h>

#include "game/model/ScreenSize.h"
#include "game/model/screens/ScreensFixture.h"
#include "game/notify/NtfScreenResized.h"
#include "game/view/windows/BaseWindowMediator.h"
#include "game/view/windows/CheckConnectWindowView.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/WindowsLayerMediator.h"
#include "game/view/windows/WindowsLayerView.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "platform/display/DisplayList.h"

using namespace game;
using namespace screenstest;

namespace {

// Windows shown through the windows list on a layer, each closed by its own mediator.
struct WindowViewsTest : ScreensFixture {
    std::shared_ptr<platform::display::DisplayList> displayList =
        std::make_shared<platform::display::DisplayList>(1334, 750);
    std::shared_ptr<WindowsLayerView> layer = std::make_shared<WindowsLayerView>();
    std::shared_ptr<WindowsLayerMediator> layerMediator;

    void SetUp() override {
        ScreensFixture::SetUp();
        in.map<platform::display::DisplayList>().toValue(displayList);
        in.map<NtfScreenResized>().asSingleton();
        in.map<ScreenSize>().asSingleton();
        in.getInstance<ScreenSize>()->register_();
        platform::mvc::ScopedValues scoped{{typeid(WindowsLayerView), layer}};
        layerMediator = in.instantiateWith<WindowsLayerMediator>(&scoped);
        layerMediator->initialize();
        enter(LocationType::PRELOAD);
    }
    void TearDown() override {
        layerMediator->destroy();
        ScreensFixture::TearDown();
    }

    template <class W>
    std::shared_ptr<W> open(std::shared_ptr<W> window) {
        windows->addWindow(window);
        return window;
    }
};

}  // namespace

TEST_F(WindowViewsTest, ACheckConnectWindowClosesThenRunsItsAction) {
    int ran = 0;
    auto w = std::make_shared<CheckConnectWindowView>([&] {
        EXPECT_FALSE(windows->windowActive(nullptr));
        EXPECT_EQ(layer->numChildren(), 0);
        ++ran;
    });
    w->setTitleText("ATTENTION");
    w->setBtnText("PLAY");
    open(w);
    EXPECT_EQ(w->parent(), layer.get());
    EXPECT_EQ(w->btnText(), "PLAY");
    w->button().click();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(windows->windowsStack().empty());
}

TEST_F(WindowViewsTest, ACheckConnectWindowThatCannotCloseShowsNoButtonsAndStays) {
    int ran = 0;
    auto w = open(std::make_shared<CheckConnectWindowView>([&] { ++ran; }));
    w->setCanClose(false);
    EXPECT_FALSE(w->button().visible());
    EXPECT_FALSE(w->closeButton().visible());
    w->button().click();
    w->closeButton().click();
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(windows->windowActive(w));
}

TEST_F(WindowViewsTest, AConfirmWindowRunsConfirmOrCancelAfterClosing) {
    std::vector<std::string> ran;
    auto confirm = std::make_shared<ConfirmWindowView>();
    confirm->setOnConfirmCallback([&] { ran.push_back("confirm"); });
    confirm->setOnCancelCallback([&] { ran.push_back("cancel"); });
    open(confirm)->closeButton().click();
    auto again = std::make_shared<ConfirmWindowView>();
    again->setOnConfirmCallback([&] { ran.push_back("confirm"); });
    open(again)->confirmButton().click();
    EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "confirm"}));

    auto info = std::make_shared<ConfirmWindowView>();
    info->setOnlyInfo(true);
    EXPECT_TRUE(info->confirmButton().visible());
    EXPECT_FALSE(info->cancelButton().visible());
    EXPECT_FALSE(info->closeButton().visible());
    open(info)->cancelButton().click();  // hidden: a stray cancel without a callback just closes
    EXPECT_TRUE(windows->windowsStack().empty());
}

TEST_F(WindowViewsTest, AnInfoWindowShowsItsCountOnlyWhenGiven) {
    auto w = std::make_shared<InfoWindowView>("magnifier", "claim_added");
    EXPECT_EQ(w->itemCount(), -1);
    w->setItemCount(3);
    EXPECT_EQ(w->itemCount(), 3);
    open(w)->okButton().click();
    EXPECT_TRUE(windows->windowsStack().empty());
}

TEST_F(WindowViewsTest, ABankWindowIsTitledByItsCurrencyAndClosesByItsCross) {
    auto w = open(std::make_shared<BankWindowView>("hard"));
    EXPECT_EQ(w->currency(), "hard");
    EXPECT_EQ(w->titleText(), "hard");
    EXPECT_EQ(w->windowName(), "BankWindow");
    EXPECT_EQ(w->parent(), layer.get());
    w->closeButton().click();
    EXPECT_TRUE(windows->windowsStack().empty());
}

TEST_F(WindowViewsTest, TheLayerHandsEveryStageResizeToTheWindowsList) {
    const auto w = open(std::make_shared<CheckConnectWindowView>());
    displayList->stage().setSize(2668, 1500);
    EXPECT_FLOAT_EQ(w->scaleX(), 2.0f);
    EXPECT_FLOAT_EQ(w->x(), (2668 - 2 * BaseWindowView::WIDTH) / 2);
    EXPECT_FLOAT_EQ(w->y(), (1500 - 2 * BaseWindowView::HEIGHT) / 2);
}
