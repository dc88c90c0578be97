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

    std::string fbUrl() const { return server.url(); }
    std::string ruUrl() const { return "http://localhost:" + std::to_string(server.port()); }

    void SetUp() override {
        server.start();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        game::ServerSettings::install(game::ServerSettings::fromOptions(
            {"fb_production=" + fbUrl(), "ru_production=" + ruUrl()}, server.url()));
        game::RequestBuilder::resetClassState();
        game::LocalizationController::resetClassState();
        game::LocalizationController::currentLanguage("en");
    }

    void TearDown() override {
        game::RequestBuilder::resetClassState();
        game::LocalizationController::resetClassState();
        game::ServerSettings::install(game::ServerSettings());
        platform::runtime::RuntimeInfo::instance().setVersionText(savedVersion);
        registry.reset();
    }

    std::shared_ptr<platform::runtime::LocalStore> store() { return registry->open("rur3"); }

    void setNetwork(const std::string& network) {
        platform::core::Value social = platform::core::Value::object();
        social.set("newtwork", network);
        store()->set("social", social);
    }

    // Sends the request and waits for its outcome; answers the request as the server saw it.
    devserver::ReceivedRequest roundTrip(const std::shared_ptr<platform::runtime::WebRequest>& request) {
        bool done = false;
        request->onComplete([&](const auto&) { done = true; }).onFailure([&](const auto&) { done = true; });
        const size_t before = server.received().size();
        web.send(request);
        EXPECT_TRUE(testsupport::turnUntil(loop, [&] { return done; }));
        const auto received = server.received();
        EXPECT_GT(received.size(), before);
        return received.empty() ? devserver::ReceivedRequest{} : received.back();
    }

    void turnUntil(const std::function<bool()>& done) { EXPECT_TRUE(testsupport::turnUntil(loop, done)); }
};

}  // namespace protocoltest
