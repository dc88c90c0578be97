/*
 * Covers how a reason for losing the connection becomes a message window, and what its button then
 * does. The first tests call the static texts() for wording, language and download size; the
 * others run the whole command through lose() and press the button of the window it returns. An
 * effect comes only after the window has slid out, so slideOut() has to follow pressButton()
 * before restarts or downloads are counted.
 */
#include <gtest/gtest.h>

#include "game/command/connection/ConnectionLost.h"
#include "game/model/screens/ScreensFixture.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/view/windows/CheckConnectWindowView.h"

using namespace game;
using namespace screenstest;

namespace {

struct ConnectionLostTest : ScreensFixture {
    void SetUp() override {
        ScreensFixture::SetUp();
        enter(LocationType::PRELOAD);
    }
    // Runs the command and looks the window up by class, so the result is null when the reason
    // opened none. Action and size matter for a download request; the other tests may leave them
    // out.
    std::shared_ptr<CheckConnectWindowView> lose(const std::string& reason,
                                                 const std::function<void()>& action = {},
                                                 std::optional<double> size = std::nullopt) {
        in.instantiate<ConnectionLost>()->execute(reason, action, size);
        return windows->getWindowByClass<CheckConnectWindowView>();
    }
};

}  // namespace

TEST(ConnectionLostTexts, EveryReasonHasItsTextsInEachLanguage) {
    struct Case {
        const char* reason;
        const char* language;
        const char* title;
        const char* message;
        const char* button;
    };
    const Case cases[] = {
        {"server_error", "en", "ATTENTION", "Server access error. Please try again later.", "OK"},
        {"server_error", "ru", "ВНИМАНИЕ",
         "Ошибка при обращении к игровому серверу. Пожалуйста попробуйте позднее", "OK"},
        {"connection_lost", "fr", "ATTENTION",
         "La connexion internet est perdue. Merci de vérifier la connexion et appuyer sur  \"JOUER\"",
         "JOUER"},
        {"connection_lost", "de", "ACHTUNG",
         "Internetanschluss ist verloren. Prüfen Sie den Anschluss und klicken Sie auf  \"SPIELEN\"",
         "SPIELEN"},
        {"tech_stop", "en", "ATTENTION", "The server is undergoing maintenance.", "OK"},
        {"tech_stop", "de", "ACHTUNG", "Auf dem Server erfolgen Wartungsarbeiten.", "OK"},
    };
    // The reason and language in each message tell which row failed. The ASSERT stops before an
    // empty result is dereferenced.
    for (const Case& c : cases) {
        const auto texts = ConnectionLost::texts(c.reason, c.language, std::nullopt);
        ASSERT_TRUE(texts) << c.reason;
        EXPECT_EQ(texts->title, c.title) << c.reason << " " << c.language;
        EXPECT_EQ(texts->message, c.message) << c.reason << " " << c.language;
        EXPECT_EQ(texts->button, c.button) << c.reason << " " << c.language;
    }
    // An unlisted reason gives an empty optional, not a default text.
    EXPECT_FALSE(ConnectionLost::texts("network_down", "en", std::nullopt));
}

TEST(ConnectionLostTexts, TheDownloadSizeIsInWholeMegabytes) {
    // The size is cut down, not rounded: 2.5 megabytes show as 2, and 1048575 bytes, one short of
    // a megabyte, show as 0.
    EXPECT_EQ(ConnectionLost::texts("need_download", "en", 2.5 * 1048576)->message,
              "We want the game to look pretty! Allow the app download 2 mb of additional assets.");
    EXPECT_EQ(ConnectionLost::texts("need_download", "fr", 1048575)->message,
              "Merci de permettre à l'application d'installer  0mb de ressources supplémentaires.");
}

TEST_F(ConnectionLostTest, TheMaintenanceMessageHasNoWayOut) {
    const auto window = lose(NtfConnectionLost::TECH_STOP);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->messageText(), "The server is undergoing maintenance.");
    EXPECT_FALSE(window->canClose());
    // The press must have no effect even after the time a closing window needs, hence slideOut()
    // before the window is found still active.
    window->pressButton();
    slideOut();
    EXPECT_TRUE(windows->windowActive(window));
    EXPECT_EQ(restarts, 0);
}

TEST_F(ConnectionLostTest, ALostConnectionAndAServerErrorRestartFromEitherButton) {
    // The action handed over here fails the test if it is ever run: a server error restarts the
    // game whatever callback came along.
    lose(NtfConnectionLost::SERVER_ERROR, [] {
        FAIL() << "the payload's action is not the server error's";
    })->pressButton();
    EXPECT_EQ(restarts, 0) << "not before the window has slid out";
    slideOut();
    EXPECT_EQ(restarts, 1);
    const auto lost = lose(NtfConnectionLost::CONNECTION_LOST);
    EXPECT_EQ(lost->btnText(), "PLAY");
    lost->pressButton();
    slideOut();
    // The counter runs on from the first half of the test, so 2 means one restart for each window.
    EXPECT_EQ(restarts, 2);
    EXPECT_TRUE(windows->windowsStack().empty());
}

// The window comes once the fader is up; without a fader set up, at once.
TEST_F(ConnectionLostTest, ADownloadRequestRunsItsAction) {
    int downloads = 0;
    const auto window = lose(
        NtfConnectionLost::NEED_DOWNLOAD, [&] { ++downloads; }, 3.0 * 1048576);
    ASSERT_TRUE(window);
    window->pressButton();
    slideOut();
    // The passed action replaces the restart here: it runs once and restarts stays 0.
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(restarts, 0);
}

TEST_F(ConnectionLostTest, AnUnknownReasonShowsNothing) {
    EXPECT_EQ(lose("network_down"), nullptr);
}
