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
    ServerScreensFixture();
    ~ServerScreensFixture() override;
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

    void SetUp() override;

    void TearDown() override;

    void turnUntil(const std::function<bool()>& done);
    size_t receivedAt(const std::string& path) const;
};

}  // namespace screenstest
