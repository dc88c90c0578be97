/*
 * Adds the game-server client to the screens fixture and points it at a server started inside the
 * test. The server has to run first, because its address goes into the launch parameters and the
 * settings. Settings, launch parameters and API state are class-wide, so TearDown puts them back
 * before the base fixture ends.
 */
#include "ServerScreensFixture.h"

namespace screenstest {

ServerScreensFixture::ServerScreensFixture() = default;
ServerScreensFixture::~ServerScreensFixture() = default;

void ServerScreensFixture::SetUp() {
    server.start();
    // An address set by the test beforehand wins. The launch parameters below still name the
    // started server.
    if (gameServer.empty()) gameServer = server.url();
    platform::runtime::LaunchParameters::set({{"", server.url() + "/"}});
    ScreensFixture::SetUp();
    // Both entries get the same address, so it does not matter which of the two is chosen.
    game::ServerSettings::install(game::ServerSettings::fromOptions(
        {"fb_production=" + gameServer, "ru_production=" + gameServer}, ""));
    game::RequestBuilder::resetClassState();
    game::ServerAPI::resetClassState();
    // The client works on the fixture's loop, so answers arrive only while a test turns it.
    web = std::make_shared<platform::runtime::WebClient>(*loop);
    in.map<platform::mvc::Injector>().toValue(in);
    in.map<platform::runtime::WebClient>().toValue(web);
    in.map<platform::display::DisplayList>().toValue(displayList);
    in.map<game::ErrorReportSender>().toValue(
        std::make_shared<game::ErrorReportSender>(*web, reportContext, server.url()));
    in.map<game::SocialController>().asSingleton();
    in.map<game::NtfConnectionLost>().asSingleton();
    in.map<game::NtfSelectAccount>().asSingleton();
    in.map<game::NtfAddClaims>().asSingleton();
    in.map<game::NtfResetStorage>().asSingleton();
    in.map<game::NtfWriteProgressToStorage>().asSingleton();
    in.map<game::NtfPurchaseFail>().asSingleton();
    in.map<game::NtfAddInAppItem>().asSingleton();
    in.map<game::ServerAPI>().asSingleton();
    in.map<game::GlobalFaderFactory>().toValue(game::FaderEffectorView::factory());
}

void ServerScreensFixture::TearDown() {
    game::Statistics::disconnect();
    game::ServerAPI::resetClassState();
    game::RequestBuilder::resetClassState();
    game::ServerSettings::install(game::ServerSettings());
    platform::runtime::LaunchParameters::set({});
    // The base goes last, since it releases the store registry that everything above was built on.
    ScreensFixture::TearDown();
}

void ServerScreensFixture::turnUntil(const std::function<bool()>& done) {
    // The qualified name is needed because this method hides the free function. Running out of
    // turns marks the test as failed but does not stop it.
    EXPECT_TRUE(testsupport::turnUntil(*loop, done));
}

auto ServerScreensFixture::receivedAt(const std::string& path) const -> size_t {
    return server.received(path).size();
}

}  // namespace screenstest
