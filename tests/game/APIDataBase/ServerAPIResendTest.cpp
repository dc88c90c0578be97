#include "game/APIDataBase/ServerAPIFixture.h"

using game::RequestBuilder;
using game::ServerAPI;
using platform::core::Value;
using protocoltest::ServerAPIFixture;

namespace {

// A server that keeps connections open, as production servers do, so that requests
// go out on connections that earlier ones have used.
struct KeptAliveServerAPI : ServerAPIFixture {
    KeptAliveServerAPI() : ServerAPIFixture(true) {}
};

}  // namespace

// A connection that closes without an answer fails that request: the transport never
// sends it again on a fresh connection. Each kind of request meets a server that drops
// every request to its path, on connections the earlier requests have left open, and
// reaches it exactly once (the poll and the upload go again only after their own pause).
TEST_F(KeptAliveServerAPI, ADroppedConnectionFailsTheRequestWithoutASecondArrival) {
    struct Case {
        const char* path;
        std::function<void(KeptAliveServerAPI&)> send;
    };
    const Case cases[] = {
        {"/api/system.getVersion", [](KeptAliveServerAPI& f) { f.api->initAPI(); }},
        {"/api/account.getAccess", [](KeptAliveServerAPI& f) { f.api->initAPI(); }},
        {"/api/account.create",
         [](KeptAliveServerAPI& f) {
             // A network login on the other deployment makes a new device account there.
             f.socialLogin("vk_mobile", "vk-5");
             f.api->loginToServer();
         }},
        {"/api/account.connectTo",
         [](KeptAliveServerAPI& f) {
             f.socialLogin("fb_mobile", "fb-5");
             f.api->changeAttachment();
         }},
        {"/api/session.init", [](KeptAliveServerAPI& f) { f.api->sessionInit(); }},
        {"/api/storage.getData", [](KeptAliveServerAPI& f) { f.api->sessionInit(); }},
        {"/api/users.getData",
         [](KeptAliveServerAPI& f) {
             f.socialLogin("fb_mobile", "fb-6", {"fb-1"});
             f.api->sessionInit();
         }},
        {"/api/storage.applyChanges",
         [](KeptAliveServerAPI& f) {
             f.storePendingCases({"1"});
             f.api->applyChanges();
         }},
        {"/api/payments.applyPurchase", [](KeptAliveServerAPI& f) { f.api->applyPurchase(Value::object()); }},
        {"/api/users.sendGift",
         [](KeptAliveServerAPI& f) { f.api->sendPresentToFriend("fb-2", "lamp", "gift"); }},
        {"/api/session.getChanges", [](KeptAliveServerAPI&) {}},
        {"/api/payments.getOffers",
         [](KeptAliveServerAPI& f) {
             // A new context starts its own session, which asks for the offers.
             f.wire();
             f.api->checkServer();
             f.api->sessionInit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ServerAPI::resetClassState();
        RequestBuilder::resetClassState();
        store()->remove("server");
        store()->remove("serverUrl");
        store()->remove("social");
        server.clearFaults();
        wire();
        guestSession();
        server.clearReceived();
        addFault(c.path, [](devserver::Fault& f) {
            f.drop = true;
            f.count = 10;
        });
        c.send(*this);
        waitForRequests(c.path, 1);
        settle();
        EXPECT_EQ(received(c.path).size(), 1u);
    }
}
