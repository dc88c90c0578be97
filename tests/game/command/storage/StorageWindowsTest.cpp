/*
 * Runs the storage commands that talk to the player through a window, and checks the texts,
 * whether the window can be closed and what its confirmation triggers. Each command is
 * instantiated through the injector and executed, then its window is looked up by class.
 * `restarts` counts the restarts, so a test can tell showing a window from acting on it.
 */
#include <gtest/gtest.h>

#include "game/command/storage/NeedMoreSpace.h"
#include "game/command/storage/RequestDeferredAssets.h"
#include "game/command/storage/RestartUserSession.h"
#include "game/model/screens/ScreensFixture.h"
#include "game/view/windows/CheckConnectWindowView.h"
#include "game/view/windows/ConfirmWindowView.h"

using namespace game;
using namespace screenstest;

namespace {

struct StorageWindowsTest : ScreensFixture {
    void SetUp() override {
        ScreensFixture::SetUp();
        enter(LocationType::PRELOAD);
    }
};

}  // namespace

// A megabyte is 1048576 bytes and the fraction is cut, not rounded: 52428800 gives 50, 1048575
// gives 0 and 2.5 megabytes give 2. Russian has its own texts; the other languages tried share the
// English ones.
TEST(NeedMoreSpaceTexts, MegabytesAreWholeAndTheTextsFollowTheLanguage) {
    struct Case {
        double bytes;
        const char* language;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {52428800, "de", "ATTENTION", "Need 50MB"},
        {52428800, "ru", "Недостаточно свободного места", "Для загрузки игровых ресурсов требуется: 50MB"},
        {1048575, "en", "ATTENTION", "Need 0MB"},
        {2.5 * 1048576, "fr", "ATTENTION", "Need 2MB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NeedMoreSpace::title(c.language), c.title) << c.language;
        EXPECT_EQ(NeedMoreSpace::message(c.language, c.bytes), c.message) << c.bytes;
    }
}

TEST_F(StorageWindowsTest, TheSpaceWindowCannotBeClosed) {
    LocalizationController::currentLanguage("de");
    in.instantiate<NeedMoreSpace>()->execute(52428800);
    const auto window = windows->getWindowByClass<CheckConnectWindowView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleText(), "ATTENTION");
    EXPECT_EQ(window->messageText(), "Need 50MB");
    EXPECT_FALSE(window->canClose());
}

TEST_F(StorageWindowsTest, TheUserSessionRestartClosesEveryWindowAndRestartsOnConfirm) {
    // An unrelated window is open beforehand, so a stack of exactly one afterwards means it was
    // closed and replaced by the confirmation.
    windows->addWindow(window("open", std::make_shared<StandartWindowDisplayParams>()));
    in.instantiate<RestartUserSession>()->execute();
    ASSERT_EQ(windows->windowsStack().size(), 1u);
    const auto confirm = windows->getWindowByClass<ConfirmWindowView>();
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(confirm->onlyInfo());
    EXPECT_EQ(restarts, 0);
    confirm->pressOk();
    EXPECT_EQ(restarts, 1);
}

TEST_F(StorageWindowsTest, TheDeferredPacksFlagIsStoredBeforeThePlayerAnswers) {
    in.instantiate<RequestDeferredAssets>()->execute();
    {
        // A second registry over the same directory reads what is on disk, so the flag must have
        // been written out and not merely set in memory. No button has been pressed yet.
        platform::runtime::LocalStoreRegistry fresh(dir / "storage", clock);
        EXPECT_TRUE(fresh.open("rur3")->get("firstCaseFinished").asBoolean());
    }
    ASSERT_EQ(windows->windowsStack().size(), 1u);
    // Dismisses the question without an answer. The stored flag must not keep the second run from
    // asking again.
    windows->closeAllWindows();
    in.instantiate<RequestDeferredAssets>()->execute();
    EXPECT_EQ(windows->windowsStack().size(), 1u);
    EXPECT_TRUE(store()->get("firstCaseFinished").asBoolean());
    windows->getWindowByClass<ConfirmWindowView>()->pressOk();
    EXPECT_EQ(restarts, 1);
}
