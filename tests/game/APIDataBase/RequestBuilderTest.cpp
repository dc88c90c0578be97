/*
 * Checks how requests are framed and which deployment they go to. The framing tests build a
 * request by its path, send it to the loopback server and compare method, headers, query and body
 * as received. The deployment tests change the social network, the language or the stored address
 * and follow the effect on the chosen URL, the tokens and the local store. Tokens belong to one
 * deployment, so the choice of server and the headers are tested together.
 */
#include "game/APIDataBase/DeviceInfo.h"
#include "game/APIDataBase/ProtocolFixture.h"
#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerReportContext.h"
#include "platform/core/Error.h"

using game::RequestBuilder;
using protocoltest::ProtocolFixture;

namespace {

// The base SetUp goes first because it installs the settings and the store that setServer works
// with.
struct RequestBuilderTest : ProtocolFixture {
    void SetUp() override {
        ProtocolFixture::SetUp();
        RequestBuilder::setServer();
    }
};

}  // namespace

TEST_F(RequestBuilderTest, EveryRequestIsFramedWithItsMethodTypeAndTokens) {
    struct Case {
        const char* path;
        const char* method;
        bool form;
        bool authorization;
        bool synchronization;  // while the token is still empty
    };
    // The last column separates a header that is absent from one that is sent empty. With the
    // token still empty, session.getChanges carries `X-Synchronization` with empty text, while
    // session.init leaves the header out.
    const Case cases[] = {
        {RequestBuilder::SYSTEM_GET_VERSION, "GET", false, false, false},
        {RequestBuilder::ACCOUNT_CREATE, "GET", false, false, false},
        {RequestBuilder::ACCOUNT_GET_ACCESS, "GET", false, false, false},
        {RequestBuilder::ACCOUNT_CONNECT_TO, "GET", false, true, false},
        {RequestBuilder::SESSION_INIT, "POST", false, true, false},
        {RequestBuilder::SESSION_GET_CHANGES, "GET", false, true, true},
        {RequestBuilder::STORAGE_GET_DATA, "GET", false, true, true},
        {RequestBuilder::USERS_GET_DATA, "GET", false, true, true},
        {RequestBuilder::STORAGE_APPLY_CHANGES, "POST", false, true, true},
        {RequestBuilder::PAYMENTS_GET_OFFERS, "GET", false, true, false},
        {RequestBuilder::USERS_SEND_GIFT, "POST", true, true, true},
        {RequestBuilder::PAYMENTS_APPLY_PURCHASE, "POST", true, true, true},
    };
    // The access token is set and the synchronization token is not, so the rows with authorization
    // expect "access-1" and those with synchronization expect "".
    RequestBuilder::access_token("access-1");
    for (const Case& c : cases) {
        const auto seen = roundTrip(RequestBuilder::getRequest(c.path));
        SCOPED_TRACE(c.path);
        EXPECT_EQ(seen.path, c.path);
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.header("accept"), "application/json");
        EXPECT_EQ(seen.header("Content-Type"), c.form ? "application/x-www-form-urlencoded; charset=utf-8"
                                                      : "application/json; charset=utf-8");
        EXPECT_EQ(seen.header("X-Authorization"),
                  c.authorization ? std::optional<std::string>("access-1") : std::nullopt);
        EXPECT_EQ(seen.header("X-Synchronization"),
                  c.synchronization ? std::optional<std::string>("") : std::nullopt);
    }
    // Once the session gave a token, session.init carries it; the offers request never does.
    RequestBuilder::synchronization_token("sync-1");
    EXPECT_EQ(roundTrip(RequestBuilder::getRequest(RequestBuilder::SESSION_INIT)).header("X-Synchronization"),
              "sync-1");
    EXPECT_FALSE(roundTrip(RequestBuilder::getRequest(RequestBuilder::PAYMENTS_GET_OFFERS))
                     .header("X-Synchronization"));
    EXPECT_EQ(roundTrip(RequestBuilder::getRequest(RequestBuilder::SESSION_GET_CHANGES))
                  .header("X-Synchronization"),
              "sync-1");
    // Setting the token also writes it to the local store, where a later start can find it.
    EXPECT_EQ(store()->get("synchronization_token").asText(), "sync-1");
}

TEST_F(RequestBuilderTest, DataGoesInTheQueryTheFormBodyOrAsJson) {
    const auto get = roundTrip(RequestBuilder::getRequest(
        RequestBuilder::ACCOUNT_GET_ACCESS, {{"auth_key", "k&1"}, {"device_info", "Linux 6:Maker"}}));
    // The `&` inside the value "k&1" becomes %26, otherwise the server would read it as the
    // separator of a further parameter. The space turns into a plus and the colon into %3A.
    EXPECT_EQ(get.query, "auth_key=k%261&device_info=Linux+6%3AMaker");
    EXPECT_EQ(get.body, "");

    const auto form = roundTrip(RequestBuilder::getRequest(
        RequestBuilder::USERS_SEND_GIFT, {{"auth_key", "f 1"}, {"type", "gift"}, {"amount", "1"}}));
    // The same kind of key and value list lands in the body here, because the path and not the
    // caller decides between query and form.
    EXPECT_EQ(form.query, "");
    EXPECT_EQ(form.body, "auth_key=f+1&type=gift&amount=1");

    // JsonText marks text that is JSON already; it has to arrive unchanged, without being quoted
    // or encoded again.
    const auto json = roundTrip(RequestBuilder::getRequest(RequestBuilder::STORAGE_APPLY_CHANGES,
                                                           RequestBuilder::JsonText{R"([{"id":"0"}])"}));
    EXPECT_EQ(json.body, R"([{"id":"0"}])");
    EXPECT_EQ(json.header("Content-Type"), "application/json; charset=utf-8");

    // An unknown path has no method or content type to frame it with, so building the request
    // throws before anything is sent.
    EXPECT_THROW(RequestBuilder::getRequest("/api/unknown"), platform::core::Error);
}

TEST_F(ProtocolFixture, TheServerIsChosenBySocialNetworkThenLanguage) {
    struct Case {
        const char* network;
        const char* language;
        const char* configuration;
    };
    // Without a network the language decides: "ru" gives ru_production, "de" and "en" give
    // fb_production. A network overrides the language: vk_mobile gives ru_production even in
    // English, and fb_mobile gives fb_production even in Russian.
    const Case cases[] = {
        {"", "de", "fb_production"},          {"", "ru", "ru_production"},
        {"", "en", "fb_production"},          {"vk_mobile", "en", "ru_production"},
        {"fb_mobile", "ru", "fb_production"},
    };
    for (const Case& c : cases) {
        setNetwork(c.network);
        game::LocalizationController::currentLanguage(c.language);
        RequestBuilder::setServer();
        EXPECT_EQ(RequestBuilder::configuration(), c.configuration) << c.network << " " << c.language;
        EXPECT_EQ(RequestBuilder::serverURL(),
                  std::string(c.configuration) == "fb_production" ? fbUrl() : ruUrl());
        // The chosen address is stored on each change, since fastInit reads it back at a later
        // start.
        EXPECT_EQ(store()->get("serverUrl").asText(), RequestBuilder::serverURL());
    }
    EXPECT_EQ(RequestBuilder::serverCheckURL(), fbUrl() + "/actuator/health");
}

TEST_F(ProtocolFixture, SwitchingDeploymentForgetsTheTokens) {
    // A guest in English plays on fb_production with a session...
    EXPECT_TRUE(RequestBuilder::setServer());
    // The result tells whether the deployment changed: true for the first choice, false for the
    // repeated one, and true again after the switch to vk_mobile.
    EXPECT_FALSE(RequestBuilder::setServer()) << "the same deployment again";
    RequestBuilder::access_token("a");
    RequestBuilder::synchronization_token("s");
    EXPECT_EQ(roundTrip(RequestBuilder::getRequest(RequestBuilder::SESSION_INIT)).header("X-Synchronization"),
              "s");
    // ...then logs in to vk_mobile.
    setNetwork("vk_mobile");
    EXPECT_TRUE(RequestBuilder::setServer());
    EXPECT_EQ(RequestBuilder::configuration(), "ru_production");
    const auto next = roundTrip(RequestBuilder::getRequest(RequestBuilder::SESSION_INIT));
    // The two emptied tokens show differently: session.init leaves out an empty synchronization
    // token but still sends `X-Authorization`, now with empty text.
    EXPECT_FALSE(next.header("X-Synchronization"));
    EXPECT_EQ(next.header("X-Authorization"), "");
    EXPECT_EQ(store()->get("synchronization_token").asText(), "");
}

TEST_F(ProtocolFixture, AStoredAddressIsReusedOnlyWhenItIsAConfiguredDeployment) {
    // With English and no network a fresh choice would give fb_production, so getting the ru
    // address proves that the stored one was used. The stored token is kept along with it.
    store()->set("serverUrl", ruUrl());
    store()->set("synchronization_token", "kept");
    RequestBuilder::fastInit();
    EXPECT_EQ(RequestBuilder::serverURL(), ruUrl());
    EXPECT_EQ(RequestBuilder::configuration(), "") << "nothing was chosen in this run";
    EXPECT_EQ(roundTrip(RequestBuilder::getRequest(RequestBuilder::SESSION_INIT)).header("X-Synchronization"),
              "kept");

    RequestBuilder::resetClassState();
    // This address is not among the configured deployments, so fastInit makes the normal choice,
    // which is fb_production here, and writes it over the stored one.
    store()->set("serverUrl", "https://elsewhere.example");
    RequestBuilder::fastInit();
    EXPECT_EQ(RequestBuilder::serverURL(), fbUrl());
    EXPECT_EQ(RequestBuilder::configuration(), "fb_production");
    EXPECT_EQ(store()->get("serverUrl").asText(), fbUrl());
    EXPECT_EQ(store()->get("synchronization_token").asText(), "") << "a token for another server is dropped";
}

TEST_F(ProtocolFixture, TheDeviceDescriptionAndTheReportContext) {
    auto& runtime = platform::runtime::RuntimeInfo::instance();
    // TearDown restores the version text but not the OS description, so this test keeps the old
    // value and puts it back itself. The checks in between are EXPECTs, which let the run go on to
    // that line.
    const std::string savedOs = runtime.osDescription();
    runtime.setOsDescription("Linux 6.1.0-18-amd64");
    struct Case {
        const char* version;
        const char* language;
        const char* json;
        const char* platformKey;
    };
    // The start of the version text picks the platform: AND gives "Android" and the key "android",
    // WIN gives "Web" and the key "standalone". The OS description is split at its first space, so
    // "Linux 6.1.0-18-amd64" becomes the name "Linux" and the version "6.1.0-18-amd64". The
    // language is given by its own name in lower case.
    const Case cases[] = {
        {"AND 1,1,51 linux", "ru",
         R"({"platform":"Android","os_name":"Linux","os_version":"6.1.0-18-amd64","language":"русский"})",
         "android"},
        {"IOS 1,1,51 linux", "fr",
         R"({"platform":"iOS","os_name":"Linux","os_version":"6.1.0-18-amd64","language":"français"})",
         "ios"},
        {"WIN 1,1,51 linux", "de",
         R"({"platform":"Web","os_name":"Linux","os_version":"6.1.0-18-amd64","language":"deutsch"})",
         "standalone"},
    };
    for (const Case& c : cases) {
        runtime.setVersionText(c.version);
        game::LocalizationController::currentLanguage(c.language);
        EXPECT_EQ(game::DeviceInfo::getDeviceInfo().toJson(), c.json);
        EXPECT_EQ(RequestBuilder::platformKey(), c.platformKey);
    }
    runtime.setOsDescription(savedOs);

    // One context object serves both halves: it answers empty texts first and the new values after
    // setServer and user_id, so it reads the current state at each call instead of keeping a copy.
    game::ServerReportContext context;
    EXPECT_EQ(context.configuration(), "");
    EXPECT_EQ(context.socialNetwork(), "");
    setNetwork("fb_mobile");
    RequestBuilder::setServer();
    RequestBuilder::user_id("1042");
    EXPECT_EQ(context.configuration(), "fb_production");
    EXPECT_EQ(context.userId(), "1042");
    EXPECT_EQ(context.socialNetwork(), "fb_mobile");
}
