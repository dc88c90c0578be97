/*
 * Tests the window shown while a store purchase awaits its confirmation: its text, its timed
 * changes, its turning circle and its removal, and also the message for a purchase that was not
 * applied. The fixture loads the English texts from the content directory and sets a social
 * service over fake payments; purchased opens the window through that service. Two kinds of time
 * are kept apart: wait moves the clock behind the text change and the closing, while advance plays
 * the frames that turn the circle. A test for another device kind sets it before opening the
 * window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/asset/uiElements/UITextField.h"
#include "game/command/store/PurchaseFail.h"
#include "game/model/social/SocialController.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfReadyPlayOffline.h"
#include "game/view/windows/CheckConnectWindowView.h"
#include "game/view/windows/WindowFixture.h"
#include "game/view/windows/waitingStore/WaitingStoreWindowMediator.h"
#include "game/view/windows/waitingStore/WaitingStoreWindowView.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/ContentDir.h"
#include "support/FakePayments.h"

using namespace game;
using platform::runtime::RuntimeInfo;

namespace {

controltest::json waitingPack() {
    std::ifstream file(testsupport::contentDir() + "/ui/common/x1/window_waiting_store.json");
    return controltest::json::parse(file);
}

// The game's waiting window and texts, opened through the social service as the store
// purchase flow does, on a device of the given kind.
struct WaitingStoreWindowTest : windowtest::WindowFixture {
    std::shared_ptr<SocialController> social;
    std::shared_ptr<LocalizationController> texts;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> stores;
    std::shared_ptr<testsupport::FakePayments> payments;

    void SetUp() override {
        WindowFixture::SetUp();
        RuntimeInfo::instance().setVersionText(RuntimeInfo::ANDROID_VERSION);
        stores = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(stores.get());
        LocalizationController::resetClassState();
        LocalizationController::currentLanguage("en");
        // The copy has to lie in the test's own storage before the texts are registered and waited
        // for below.
        const auto file = dir / "storage/localization/en/common.txt";
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(
            std::filesystem::path(testsupport::contentDir()) / "localization/en/common.txt", file);
        in.map<NtfReadyPlayOffline>().asSingleton();
        texts = std::make_shared<LocalizationController>();
        texts->inject(in);
        texts->register_();
        ASSERT_TRUE(until([&] { return texts->loaded(); }));

        installPack("common/x1/window_waiting_store.zip", waitingPack());
        mediators->map<WaitingStoreWindowView>().toMediator<WaitingStoreWindowMediator>();
        in.map<WaitingWindowFactory>().toValue(WaitingStoreWindowView::factory());
        in.map<NtfAddInAppItem>().asSingleton();
        payments = std::make_shared<testsupport::FakePayments>();
        payments->connect();
        in.map<IPayments>().toValue(std::static_pointer_cast<IPayments>(payments));
        in.map<SocialController>().asSingleton();
        social = in.getInstance<SocialController>();
        // Without this call the service opens no window, as the end of the one-window test shows
        // with a second service. The payments are mapped before the service is created, so they
        // are there for it to receive.
        social->initOnlyPayment();
    }
    void TearDown() override {
        // The device kind is held in a shared instance that outlives the test, so a choice of iOS
        // or desktop must not reach the next one. Windows close while the services are still held
        // here, and the base tears down last.
        RuntimeInfo::instance().setVersionText(RuntimeInfo::ANDROID_VERSION);
        windows->closeAllWindows();
        LocalizationController::resetClassState();
        social.reset();
        texts.reset();
        WindowFixture::TearDown();
    }

    std::shared_ptr<WaitingStoreWindowView> shown() const {
        return windows->getWindowByClass<WaitingStoreWindowView>();
    }
    // Opens the window as a finished purchase does and waits for its pack.
    std::shared_ptr<WaitingStoreWindowView> purchased() {
        social->addWaitingWindow();
        const auto window = shown();
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_TRUE(loaded(*window));
        }
        return window;
    }
    void wait(double ms) {
        // One jump of the clock and one turn of the loop, with no frames played.
        clock.advance(ms);
        loop->turn();
    }
    // The message field, held beyond the window's end.
    static std::shared_ptr<UITextField> infoOf(const WaitingStoreWindowView& window) {
        return std::static_pointer_cast<UITextField>(window.infoText()->sharedSelf());
    }
    static std::string info(const WaitingStoreWindowView& window) { return window.infoText()->text(); }
    bool closeSounded() const {
        return std::count(sounds().begin(), sounds().end(), BaseWindowMediator::CLOSE_SOUND) > 0;
    }
};

}  // namespace

TEST_F(WaitingStoreWindowTest, AConfirmationAfterFiveSecondsTakesTheWindowAwayAtOnceAndQuietly) {
    const auto window = purchased();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->displayParams().isPopUpWindow());
    EXPECT_TRUE(window->visible());
    // Read straight after opening, when a slide would still be on its way. A window 350 high, for
    // example, has to stand at 200 already.
    EXPECT_FLOAT_EQ(window->y(), (750 - window->displayBounds().height) / 2) << "no slide";
    EXPECT_EQ(info(*window), texts->getString(WaitingStoreWindowMediator::ANDROID_TEXT));
    const auto field = infoOf(*window);
    wait(5000);
    social->removeWaitingWindow();
    EXPECT_EQ(shown(), nullptr);
    // 5000 and 16000 make 21000 ms, past the 20000 at which an unconfirmed window changes its
    // text. The window is gone by now, which is why its field was held.
    wait(16000);
    EXPECT_EQ(field->text(), texts->getString(WaitingStoreWindowMediator::ANDROID_TEXT)) << "no error text";
    EXPECT_FALSE(closeSounded());

    // The old window's timers went with it: they neither touch nor close a later one.
    const auto next = purchased();
    // By the end of this wait the first window would be at least 26000 ms old, past its closing
    // time of 25000, while the new one is still short of its own 20000.
    wait(5000);
    EXPECT_EQ(shown(), next);
    EXPECT_EQ(info(*next), texts->getString(WaitingStoreWindowMediator::ANDROID_TEXT));
}

TEST_F(WaitingStoreWindowTest,
       WithoutAConfirmationTheTextTurnsAtTwentySecondsAndTheWindowLeavesAtTwentyFive) {
    RuntimeInfo::instance().setVersionText(RuntimeInfo::IOS_VERSION);
    const auto window = purchased();
    ASSERT_NE(window, nullptr);
    const std::string ios = texts->getString(WaitingStoreWindowMediator::IOS_TEXT);
    EXPECT_EQ(info(*window), ios);
    // Each limit is tested from both sides: 19999 and 20000 ms for the text, then 24999 and 25000
    // for the closing, all counted from the opening.
    wait(19999);
    EXPECT_EQ(info(*window), ios);
    wait(1);
    EXPECT_EQ(info(*window), texts->getString(WaitingStoreWindowMediator::ERROR_TEXT));
    wait(4999);
    EXPECT_EQ(shown(), window);
    wait(1);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(closeSounded());
}

TEST_F(WaitingStoreWindowTest, OneWindowAtATimeAndNoneBeforeThePaymentsStart) {
    RuntimeInfo::instance().setVersionText(RuntimeInfo::DESKTOP_VERSION);
    const auto window = purchased();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(info(*window), "Contacting the store…") << "elsewhere the pack's own text stays";
    social->addWaitingWindow();
    EXPECT_EQ(windows->windowsStack().size(), 1u);
    social->removeWaitingWindow();
    EXPECT_TRUE(windows->windowsStack().empty());
    social->removeWaitingWindow();

    // This service comes from the same injector but never has initOnlyPayment called, so its
    // request must leave the stack empty.
    const auto offline = std::make_shared<SocialController>();
    offline->inject(in);
    offline->addWaitingWindow();
    EXPECT_TRUE(windows->windowsStack().empty()) << "the store payments have not started";
}

TEST_F(WaitingStoreWindowTest, TheCircleTurnsAboutItsCentreNinetyRadiansInFiftySecondsForEver) {
    const auto window = purchased();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->loadCircle(), nullptr);
    const std::shared_ptr<platform::display::DisplayObject> circle = window->loadCircle()->sharedSelf();
    EXPECT_FLOAT_EQ(circle->pivotX(), 100);
    EXPECT_FLOAT_EQ(circle->pivotY(), 100);
    // The expected angle is folded before it is compared with the rotation, since 22.5 radians are
    // already more than three full turns.
    const auto turned = [&](double radians) {
        return std::abs(platform::display::geometry::normalizeAngle(static_cast<float>(radians)) -
                        circle->rotation());
    };
    // 90 radians in 50 s are 1.8 a second: 12.5 s give 22.5 and 25 s give 45. After 75 s the
    // second run is 25 s in, so the angle is that of 45 again.
    advance(12.5);
    EXPECT_LT(turned(22.5), 1e-3);
    advance(12.5);
    EXPECT_LT(turned(45), 1e-3);
    advance(50);
    EXPECT_LT(turned(45), 1e-3) << "each run of 50 s starts again from 0";
    social->removeWaitingWindow();
    // A tween still running would add 18 radians in the next ten seconds, which is no whole number
    // of turns, so the change would show.
    const float left = circle->rotation();
    advance(10);
    EXPECT_FLOAT_EQ(circle->rotation(), left) << "the tween left with the window";
}

TEST_F(WaitingStoreWindowTest, APurchaseNotAppliedSaysSoInTheCheckConnectionWindowWithOneOkButton) {
    // The command is run directly, with no waiting window open, so the message window must come
    // from the command itself.
    in.instantiate<PurchaseFail>()->execute();
    const auto window = windows->getWindowByClass<CheckConnectWindowView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleText(), "Purchase failed");
    EXPECT_EQ(window->messageText(), texts->getString(PurchaseFail::MESSAGE_KEY));
    EXPECT_EQ(window->btnText(), "OK");
    EXPECT_TRUE(window->canClose());
}
