/*
 * Sets up and clears the process-wide state that the request tests share: the installed store
 * registry, the server settings, and the static state of the request builder and the localization.
 * The helpers then send a request through the real web client and hand back what the loopback
 * server recorded.
 */
#include "ProtocolFixture.h"

namespace protocoltest {

auto ProtocolFixture::fbUrl() const -> std::string {
    return server.url();
}

auto ProtocolFixture::ruUrl() const -> std::string {
    return "http://localhost:" + std::to_string(server.port());
}

void ProtocolFixture::SetUp() {
    server.start();
    registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
    // The registry is installed as a raw pointer, while the fixture keeps the ownership until
    // TearDown.
    platform::runtime::LocalStoreRegistry::install(registry.get());
    game::ServerSettings::install(game::ServerSettings::fromOptions(
        {"fb_production=" + fbUrl(), "ru_production=" + ruUrl()}, server.url()));
    game::RequestBuilder::resetClassState();
    game::LocalizationController::resetClassState();
    game::LocalizationController::currentLanguage("en");
}

void ProtocolFixture::TearDown() {
    game::RequestBuilder::resetClassState();
    game::LocalizationController::resetClassState();
    game::ServerSettings::install(game::ServerSettings());
    // The version text sits in a singleton that outlives the test; `savedVersion` was read when
    // the fixture was constructed.
    platform::runtime::RuntimeInfo::instance().setVersionText(savedVersion);
    registry.reset();
}

auto ProtocolFixture::store() -> std::shared_ptr<platform::runtime::LocalStore> {
    return registry->open("rur3");
}

void ProtocolFixture::setNetwork(const std::string& network) {
    platform::core::Value social = platform::core::Value::object();
    social.set("newtwork", network);
    store()->set("social", social);
}

auto ProtocolFixture::roundTrip(const std::shared_ptr<platform::runtime::WebRequest>& request)
    -> devserver::ReceivedRequest {
    bool done = false;
    // A failure ends the wait as well, so a test of a failing request does not hang.
    request->onComplete([&](const auto&) { done = true; }).onFailure([&](const auto&) { done = true; });
    const size_t before = server.received().size();
    web.send(request);
    EXPECT_TRUE(testsupport::turnUntil(loop, [&] { return done; }));
    const auto received = server.received();
    EXPECT_GT(received.size(), before);
    // EXPECT does not leave the function, so an empty list can get here, and back() on it would be
    // undefined.
    return received.empty() ? devserver::ReceivedRequest{} : received.back();
}

void ProtocolFixture::turnUntil(const std::function<bool()>& done) {
    EXPECT_TRUE(testsupport::turnUntil(loop, done));
}

}  // namespace protocoltest
