#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/DevServer.h"
#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerSettings.h"
#include "game/model/text/LocalizationController.h"
#include "platform/core/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "platform/runtime/WebClient.h"
#include "support/TempDir.h"
#include "support/TurnUntil.h"

namespace protocoltest {

// The loopback game server as both deployments ("fb_production" at 127.0.0.1,
// "ru_production" at localhost, so that the two addresses differ), a fresh local
// store, a virtual clock and the web client, with the request layer's state reset.
struct ProtocolFixture : ::testing::Test {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::runtime::WebClient web{loop};
    devserver::DevServer server;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    std::string savedVersion = platform::runtime::RuntimeInfo::instance().versionText();

    // `keepAlive`: the server keeps connections open for further requests.
    explicit ProtocolFixture(bool keepAlive = false)
        : server([keepAlive] {
              devserver::DevServer::Options options;
              options.pollHoldMs = 200;
              options.keepAlive = keepAlive;
              return options;
          }()) {}

    std::string fbUrl() const;
    std::string ruUrl() const;

    void SetUp() override;

    void TearDown() override;

    std::shared_ptr<platform::runtime::LocalStore> store();

    void setNetwork(const std::string& network);

    // Sends the request and waits for its outcome; answers the request as the server saw it.
    devserver::ReceivedRequest roundTrip(const std::shared_ptr<platform::runtime::WebRequest>& request);

    void turnUntil(const std::function<bool()>& done);
};

}  // namespace protocoltest
