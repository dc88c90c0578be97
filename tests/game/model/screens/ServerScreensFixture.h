#pragma once

#include <memory>
#include <string>

#include "devserver/DevServer.h"
#include "game/APIDataBase/ErrorReportSender.h"
#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/APIDataBase/ServerReportContext.h"
#include "game/APIDataBase/ServerSettings.h"
#include "game/model/data/Statistics.h"
#include "game/model/screens/ScreensFixture.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfAddClaims.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/notify/NtfPurchaseFail.h"
#include "game/notify/NtfResetStorage.h"
#include "game/notify/NtfSelectAccount.h"
#include "game/notify/NtfWriteProgressToStorage.h"
#include "game/view/FaderEffectorView.h"
#include "platform/display/DisplayList.h"
#include "platform/runtime/LaunchParameters.h"
#include "platform/runtime/WebClient.h"
#include "support/TurnUntil.h"

namespace screenstest {

// The frame's services with the game-server client, against the loopback server: it is
// both deployments and the asset server (the maintenance file lies at its root).
struct ServerScreensFixture : ScreensFixture {
    devserver::DevServer server{[] {
        devserver::DevServer::Options options;
        options.pollHoldMs = 200;
        return options;
    }()};
    std::shared_ptr<platform::runtime::WebClient> web;
    game::ServerReportContext reportContext;
    std::shared_ptr<platform::display::DisplayList> displayList =
        std::make_shared<platform::display::DisplayList>(1334, 750);

    // The game server's address; a test may point it elsewhere before SetUp.
    std::string gameServer;

    void SetUp() override {
        server.start();
        if (gameServer.empty()) gameServer = server.url();
        platform::runtime::LaunchParameters::set({{"", server.url() + "/"}});
        ScreensFixture::SetUp();
        game::ServerSettings::install(game::ServerSettings::fromOptions(
            {"fb_production=" + gameServer, "ru_production=" + gameServer}, ""));
        game::RequestBuilder::resetClassState();
        game::ServerAPI::resetClassState();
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

    void TearDown() override {
        game::Statistics::disconnect();
        game::ServerAPI::resetClassState();
        game::RequestBuilder::resetClassState();
        game::ServerSettings::install(game::ServerSettings());
        platform::runtime::LaunchParameters::set({});
        ScreensFixture::TearDown();
    }

    void turnUntil(const std::function<bool()>& done) { EXPECT_TRUE(testsupport::turnUntil(*loop, done)); }
    size_t receivedAt(const std::string& path) const { return server.received(path).size(); }
};

}  // namespace screenstest
