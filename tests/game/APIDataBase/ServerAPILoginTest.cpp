/*
 * Drives the client from its first request to a running game session and checks what it sends,
 * what it stores and what it tells the game. A test shapes the server's answers with faults,
 * starts the client, turns frames until a result shows, then compares the request log with the
 * recorded notifications. A restart is played by resetting the static state of RequestBuilder and
 * ServerAPI and calling wire() again, while the local store keeps the account, the deployment
 * address and the synchronization token. Tests that loop over cases therefore remove stored keys
 * and clear counters themselves, or one row would leak into the next. Faults are added just before
 * the request they are meant to meet.
 */
#include "game/APIDataBase/ServerAPIFixture.h"
#include "platform/runtime/LocalStoreRegistry.h"

using game::RequestBuilder;
using game::ServerAPI;
using platform::core::Value;
using protocoltest::ServerAPIFixture;

TEST_F(ServerAPIFixture, AFirstStartAsAGuestRunsTheWholeRoadInOrder) {
    int loggedIn = 0;
    bool playable = false;
    api->checkServer();
    EXPECT_EQ(RequestBuilder::configuration(), "fb_production") << "no account yet: the deployment is chosen";
    api->initAPI();
    api->addOnGetVersionCallback([&](bool available) { playable = available; });
    // Both conditions are needed, because the account and the version are answered independently
    // and either can come first.
    turnUntil(
        [&] { return !RequestBuilder::user_id().empty() && !ServerAPI::requiredClientUpdate().empty(); });
    EXPECT_TRUE(playable);
    closeCase("profile_init");  // before the session: stays pending

    api->loginToServer([&] { ++loggedIn; });
    turnUntil([&] { return ServerAPI::playerReady(); });
    // Readiness does not mean that these two requests have arrived; without the waits their index
    // below could still be -1.
    waitForRequests("/api/payments.getOffers", 1);
    waitForRequests("/api/session.getChanges", 1);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(ServerAPI::offline());

    // Account, access, session, purchases-and-claims read, then the poll and the offers;
    // the version goes beside the account without waiting for it.
    const long create = firstIndex("/api/account.create");
    // A request that never came has index -1, so this check anchors the chain: each later step
    // must lie above a real position.
    EXPECT_GE(create, 0);
    const long access = firstIndex("/api/account.getAccess");
    EXPECT_GT(access, create);
    const long session = firstIndex("/api/session.init");
    EXPECT_GT(session, access);
    // The version goes out beside the account on its own connection, so it may land after
    // the account's requests; it is answered before the session starts.
    const long version = firstIndex("/api/system.getVersion");
    // Without this check a version request that never came would pass the next line, as -1 is
    // below the session's index.
    EXPECT_GE(version, 0);
    EXPECT_LT(version, session);
    const long read = firstIndex("/api/storage.getData");
    EXPECT_GT(read, session);
    EXPECT_GT(firstIndex("/api/session.getChanges"), read);
    EXPECT_GT(firstIndex("/api/payments.getOffers"), read);
    // The list is sent URL-encoded, %2C being the comma between the two types.
    EXPECT_EQ(received("/api/storage.getData")[0].query, "data_types=purchase%2Cclaim");
    EXPECT_EQ(received("/api/account.create")[0].query, "platform=android");
    const auto sessionStart = received("/api/session.init")[0];
    EXPECT_FALSE(sessionStart.header("X-Synchronization"));
    const Value body = Value::fromJson(sessionStart.body);
    // Comparing the JSON text tells an empty string and an empty list apart from a missing field.
    EXPECT_EQ(body.get("client_description").toJson(), "\"\"");
    EXPECT_EQ(body.get("friends").toJson(), "[]");
    EXPECT_EQ(body.get("device_info").get("language").toText(), "english");

    // The device account is stored and flushed: another opener of the file sees it.
    const auto accounts = server.accounts();
    ASSERT_EQ(accounts.size(), 1u);
    {
        // A second registry over the same directory sees what has reached the file, not what the
        // client merely holds in memory. The block ends its life before the fixture's registry is
        // installed again below.
        platform::runtime::LocalStoreRegistry other(dir / "storage", clock);
        const Value stored = other.open("rur3")->get("server");
        EXPECT_EQ(stored.get("auth_key").toText(), accounts[0]["auth_key"].get<std::string>());
        EXPECT_TRUE(stored.get("sign").isText());
        EXPECT_FALSE(other.open("rur3")->get("synchronization_token").toText().empty());
    }
    platform::runtime::LocalStoreRegistry::install(registry.get());
    // The games-services and attribution SDKs know the player by the device account.
    const std::string authKey = accounts[0]["auth_key"];
    // Both texts must stand in the same journal line, so the key is tied to that very event and
    // not just present somewhere.
    const auto journalHas = [&](const std::string& a, const std::string& b) {
        return std::any_of(journal.lines().begin(), journal.lines().end(), [&](const std::string& line) {
            return line.find(a) != std::string::npos && line.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(journalHas("\"set_user_id\"", authKey));
    EXPECT_TRUE(journalHas("\"register_user\"", authKey));

    // Once the player is ready, the case logged before the session goes at once; a case
    // closed later goes in an upload of its own; the server keeps each once.
    turnUntil([&] { return pendingIds().empty(); });
    EXPECT_EQ(received("/api/storage.applyChanges").size(), 1u);
    EXPECT_EQ(server.cases(RequestBuilder::user_id()).size(), 1u);
    closeCase("level_up");
    turnUntil([&] { return pendingIds().empty(); });
    EXPECT_EQ(received("/api/storage.applyChanges").size(), 2u);
    EXPECT_EQ(server.cases(RequestBuilder::user_id()).size(), 2u);
}

// Resetting both classes and wiring again stands for a new process over the same store. The
// account, its address and the token must all come from that store, so the second start creates no
// account and chooses no deployment.
TEST_F(ServerAPIFixture, AStoredAccountAsksForAccessAndReusesItsDeployment) {
    guestSession();
    const std::string firstUser = RequestBuilder::user_id();
    RequestBuilder::resetClassState();
    ServerAPI::resetClassState();
    wire();
    // The first run's requests are dropped, so an empty account.create list below speaks for the
    // second start alone.
    server.clearReceived();

    startUp();
    EXPECT_EQ(RequestBuilder::configuration(), "") << "the stored address was reused";
    EXPECT_EQ(RequestBuilder::user_id(), firstUser);
    EXPECT_TRUE(received("/api/account.create").empty());
    const auto access = received("/api/account.getAccess");
    ASSERT_EQ(access.size(), 1u);
    // The query is searched and not compared whole, because the part before the platform differs
    // with each account.
    EXPECT_NE(access[0].query.find("&platform=android&device_info="), std::string::npos) << access[0].query;
    api->loginToServer();
    turnUntil([&] { return ServerAPI::playerReady(); });
    EXPECT_TRUE(received("/api/session.init")[0].header("X-Synchronization"))
        << "the stored token goes along";
    EXPECT_TRUE(choices.empty());
}

TEST(ServerAPIVersion, EachPlaceIsComparedByItself) {
    struct Case {
        const char* server;
        bool update;
    };
    // The client is 1.1.51, and one greater place is enough. 1.0.60 asks for an update because 60
    // is above 51, although its second place is lower; 1.1.50 has no greater place. A place the
    // server leaves out asks for nothing, so "2" is decided by 2 against 1, while "1.1" and an
    // empty version need no update.
    const Case cases[] = {
        {"1.2.0", true},  {"1.0.60", true}, {"1.1.50", false}, {"1.1.51", false},
        {"1.1.52", true}, {"2", true},      {"1.1", false},    {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServerAPI::requiresUpdate("1.1.51", c.server), c.update) << c.server;
}

// A place with an exponent past a long's range is as large or as small as it says.
TEST(ServerAPIVersion, HugeExponentPlacesSaturate) {
    // The first server place is far above 1, so an update is due. In the second line it is
    // practically zero, and the other places, 1 against 1 and 1 against 51, ask for nothing
    // either. In the third line the client's own first place is the huge one, so the server's 9
    // does not exceed it.
    EXPECT_TRUE(ServerAPI::requiresUpdate("1.1.51", "1e9223372036854775807.1.1"));
    EXPECT_FALSE(ServerAPI::requiresUpdate("1.1.51", "1e-9223372036854775808.1.1"));
    EXPECT_FALSE(ServerAPI::requiresUpdate("1e9223372036854775807.1.1", "9.1.1"));
}

// The same kind of version as above, now taken through the whole request: the callback must hear
// false, and hear it once.
TEST_F(ServerAPIFixture, AServerVersionWithAHugeExponentAsksForAnUpdate) {
    wire();
    server.setClientVersion("1e9223372036854775807.1.1");
    std::vector<bool> heard;
    api->checkServer();
    api->addOnGetVersionCallback([&](bool available) { heard.push_back(available); });
    api->initAPI();
    turnUntil([&] { return !heard.empty(); });
    EXPECT_EQ(heard, std::vector<bool>{false});
    server.setClientVersion("1.1.51");
}

// Only a newer server version makes the game unavailable. An error, an unreadable body or no
// answer lets the player in, and of these the missing answer alone also sets the offline flag.
TEST_F(ServerAPIFixture, VersionCallbacksHearTheResultLastQueuedFirst) {
    struct Case {
        const char* name;
        std::function<void(ServerAPIFixture&)> shape;
        bool available;
        bool offline;
    };
    const Case cases[] = {
        {"newer server", [](ServerAPIFixture& f) { f.server.setClientVersion("1.2.0"); }, false, false},
        {"older server", [](ServerAPIFixture& f) { f.server.setClientVersion("1.1.50"); }, true, false},
        {"refused",
         [](ServerAPIFixture& f) {
             f.addFault("/api/system.getVersion", [](devserver::Fault& x) { x.error = "api.internal"; });
         },
         true, false},
        {"unreadable",
         [](ServerAPIFixture& f) {
             f.addFault("/api/system.getVersion", [](devserver::Fault& x) {
                 x.httpStatus = 200;
                 x.body = "<html>";
             });
         },
         true, false},
        {"no answer",
         [](ServerAPIFixture& f) {
             f.addFault("/api/system.getVersion", [](devserver::Fault& x) { x.drop = true; });
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerAPI::resetClassState();
        RequestBuilder::resetClassState();
        wire();
        // The answer is shaped before initAPI(), so the version request of this row already meets
        // it.
        c.shape(*this);
        std::vector<std::string> heard;
        api->checkServer();
        api->addOnGetVersionCallback(
            [&](bool a) { heard.push_back(std::string("first:") + (a ? "yes" : "no")); });
        api->addOnGetVersionCallback(
            [&](bool a) { heard.push_back(std::string("second:") + (a ? "yes" : "no")); });
        api->initAPI();
        turnUntil([&] { return heard.size() == 2; });
        const std::string word = c.available ? "yes" : "no";
        EXPECT_EQ(heard, (std::vector<std::string>{"second:" + word, "first:" + word}));
        // No frame is turned between adding this callback and the check, so it must have been
        // called inside addOnGetVersionCallback() with the result already known.
        api->addOnGetVersionCallback(
            [&](bool a) { heard.push_back(std::string("late:") + (a ? "yes" : "no")); });
        EXPECT_EQ(heard.back(), "late:" + word) << "a late callback is called at once";
        EXPECT_EQ(ServerAPI::offline(), c.offline);
        // The server outlives the row, so a leftover fault or version would decide the next one.
        server.clearFaults();
        server.setClientVersion("1.1.51");
    }
}

// Each refused, unreadable or unknown answer to the account, access, connect and
// session-start requests is that request's failure: the game goes on offline, and a
// player waiting at the login is let in.
TEST_F(ServerAPIFixture, RefusedOrUnreadableLoginAnswersFailThatRequest) {
    // A row names the request that fails, how it fails and when the fault is set. With atStartUp
    // it is set before startUp(); otherwise start-up succeeds first and the fault meets the login.
    struct Case {
        const char* name;
        const char* path;
        std::function<void(devserver::Fault&)> fault;
        bool atStartUp;  // the fault meets the start-up's own request
        bool social;     // a vk login on the other deployment: the connect waits for access
    };
    // Four ways to fail: an error code, a body that is no JSON under status 200, a status the
    // client does not know, and a connection closed without an answer.
    const auto refused = [](devserver::Fault& f) { f.error = "api.internal"; };
    const auto unreadable = [](devserver::Fault& f) {
        f.httpStatus = 200;
        f.body = "Service Unavailable";
    };
    const auto unknownStatus = [](devserver::Fault& f) { f.status = "banned"; };
    const auto dropped = [](devserver::Fault& f) { f.drop = true; };
    const Case cases[] = {
        {"account refused at start-up", "/api/account.create", refused, true, false},
        {"access refused at start-up", "/api/account.getAccess", refused, true, false},
        {"account refused, connect waiting", "/api/account.create", refused, false, true},
        {"access refused, connect waiting", "/api/account.getAccess", refused, false, true},
        {"access unreadable, connect waiting", "/api/account.getAccess", unreadable, false, true},
        {"access not answered, connect waiting", "/api/account.getAccess", dropped, false, true},
        {"connect refused", "/api/account.connectTo", refused, false, true},
        {"connect status unknown", "/api/account.connectTo", unknownStatus, false, true},
        {"session status unknown", "/api/session.init", unknownStatus, false, false},
        {"session unreadable", "/api/session.init", unreadable, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerAPI::resetClassState();
        RequestBuilder::resetClassState();
        // Without the stored account, address and network each row is a first start. A kept
        // account would skip account.create, and the fault set on it would never be met.
        store()->remove("server");
        store()->remove("serverUrl");
        store()->remove("social");
        server.clearFaults();
        wire();
        // wire() leaves the counters alone, so a ready from the row before would end the wait
        // below at once.
        ready = 0;
        lost.clear();
        if (c.atStartUp) addFault(c.path, c.fault);
        startUp();
        // This also shows that a fault meant for the login has not been met by start-up.
        EXPECT_EQ(ServerAPI::offline(), c.atStartUp);
        // The network login comes after start-up as a guest and moves the client to another
        // deployment. Account and access are then requested once more, which is how a fault on
        // account.create can still be met during the login.
        if (c.social) socialLogin("vk_mobile", "vk-7");
        if (!c.atStartUp) addFault(c.path, c.fault);
        api->loginToServer();
        turnUntil([&] { return ready >= 1; });
        EXPECT_TRUE(ServerAPI::offline());
        EXPECT_TRUE(lost.empty()) << "the player goes on without a window";
    }
}

// Each of the three codes says that the stored session is of no use. The client must reset the
// storage once, drop the token and start the session again without asking the player or showing a
// window.
TEST_F(ServerAPIFixture, ResetCodesOfTheSessionStartResetAndStartAgainWithoutToken) {
    guestSession();
    for (const char* code :
         {"savepoint.not_owned", "savepoint.not_found", "api.invalid_synchronization_token"}) {
        SCOPED_TRACE(code);
        // Each round needs a token to lose. From the second round on it is the one stored by the
        // restarted session of the round before.
        ASSERT_FALSE(store()->get("synchronization_token").toText().empty());
        server.clearReceived();
        resets = 0;
        // The counter runs on through the rounds, so the wait compares with its value before this
        // login.
        const int readyBefore = ready;
        // The lambda may capture by reference, because addFault() runs it before it returns.
        addFault("/api/session.init", [&](devserver::Fault& f) { f.error = code; });

        api->loginToServer();
        turnUntil([&] { return ready > readyBefore; });
        const auto starts = received("/api/session.init");
        // The first start is refused with the code and the second succeeds, so the player becomes
        // ready after exactly two.
        ASSERT_EQ(starts.size(), 2u);
        EXPECT_TRUE(starts[0].header("X-Synchronization"));
        EXPECT_FALSE(starts[1].header("X-Synchronization"));
        EXPECT_FALSE(Value::fromJson(starts[1].body).has("confirm_key"));
        EXPECT_EQ(resets, 1);
        EXPECT_TRUE(lost.empty());
    }
}

TEST_F(ServerAPIFixture, ASecondResetCodeInOneLoginIsAServerError) {
    guestSession();
    server.clearReceived();
    // Five refusals outlast the four session starts of this test: two in the first login and two
    // in the next.
    addFault("/api/session.init", [](devserver::Fault& f) {
        f.error = "savepoint.not_found";
        f.count = 5;
    });
    api->loginToServer();
    turnUntil([&] { return !lost.empty(); });
    // The extra frames give a client that keeps restarting the time to show a third request.
    settle();
    EXPECT_EQ(received("/api/session.init").size(), 2u) << "one reset and one new start, not a loop";
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(lost, std::vector<std::string>{"server_error"});

    // The next login may reset once again.
    api->loginToServer();
    // The log was cleared before the first login, so the count of 4 covers both logins. The second
    // one resets again, which makes 2 resets in all: the limit of one reset holds for a login and
    // not for the run.
    waitForRequests("/api/session.init", 4);
    settle();
    EXPECT_EQ(resets, 2);
}

// The same refusal has two outcomes. Online it is reported as a server error and the offline flag
// stays off; offline the player is already in the game, so no window may appear.
TEST_F(ServerAPIFixture, OtherSessionRefusalsShowTheConnectionLossOrGoOnOffline) {
    guestSession();
    addFault("/api/session.init", [](devserver::Fault& f) { f.error = "api.internal"; });
    api->sessionInit();
    turnUntil([&] { return !lost.empty(); });
    EXPECT_EQ(lost, std::vector<std::string>{"server_error"});
    EXPECT_FALSE(ServerAPI::offline());

    // Offline the game session starts at once, and a refusal starts it once more.
    goOffline();
    const int readyBefore = ready;
    // The earlier fault was used up by the first session start, so this one needs its own.
    addFault("/api/session.init", [](devserver::Fault& f) { f.error = "api.internal"; });
    api->sessionInit();
    // No frame is turned after sessionInit(), so this start cannot depend on the server's answer.
    // The refusal arrives later and brings the second one.
    EXPECT_EQ(ready, readyBefore + 1) << "at once";
    turnUntil([&] { return ready == readyBefore + 2; });
    // goOffline() cleared the list, so an entry here could only come from this session start.
    EXPECT_TRUE(lost.empty());
}

TEST_F(ServerAPIFixture, ServerProgressIsReloadedExceptOnDesktop) {
    struct Case {
        const char* runtime;
        const char* dataTypes;
        int resets;
        size_t pendingAfter;
    };
    // On Android the server's progress replaces the local one: everything is read, the storage is
    // reset once and the pending case is dropped. On desktop the same answer changes nothing:
    // purchases and claims are read as usual and the case stays.
    const Case cases[] = {
        {platform::runtime::RuntimeInfo::ANDROID_VERSION, "data_types=all", 1, 0},
        {platform::runtime::RuntimeInfo::DESKTOP_VERSION, "data_types=purchase%2Cclaim", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runtime);
        platform::runtime::RuntimeInfo::instance().setVersionText(c.runtime);
        ServerAPI::resetClassState();
        RequestBuilder::resetClassState();
        store()->remove("server");
        wire();
        resets = 0;
        progressWrites.clear();
        storePendingCases({"7"});
        // The log was written straight to the store, so Statistics is initialised again to start
        // from it.
        game::Statistics::init();
        startUp();
        server.clearReceived();
        // The field is merged into the normal answer, so the session start itself still succeeds.
        addFault("/api/session.init", [](devserver::Fault& f) {
            f.merge = nlohmann::json{{"need_reload_progress", true}};
        });
        api->loginToServer();
        turnUntil([&] { return ServerAPI::playerReady(); });
        const auto reads = received("/api/storage.getData");
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].query, c.dataTypes);
        EXPECT_EQ(resets, c.resets);
        // The server's progress is written once for a reset and not at all without one.
        EXPECT_EQ(progressWrites.size(), static_cast<size_t>(c.resets));
        // Checked with no frame turned since the player became ready, because later frames could
        // upload the desktop's case and empty the log there too.
        EXPECT_EQ(pendingIds().size(), c.pendingAfter)
            << "the local log is dropped when the server's progress wins";
        storePendingCases({});
    }
}

// The same lost answer weighs differently. Purchases and claims can be missing, so the session
// starts and stays online. Without the full progress there is nothing to play with, so the client
// goes offline, reports the loss and does not make the player ready.
TEST_F(ServerAPIFixture, AFailedStorageReadStartsTheSessionUnlessItWasTheFullProgress) {
    for (const bool reload : {false, true}) {
        SCOPED_TRACE(reload ? "full progress" : "purchases and claims");
        ServerAPI::resetClassState();
        RequestBuilder::resetClassState();
        store()->remove("server");
        wire();
        lost.clear();
        startUp();
        if (reload)
            addFault("/api/session.init", [](devserver::Fault& f) {
                f.merge = nlohmann::json{{"need_reload_progress", true}};
            });
        // Set after startUp() and before the login, as the storage is read once the session has
        // started.
        addFault("/api/storage.getData", [](devserver::Fault& f) { f.drop = true; });
        api->loginToServer();
        if (reload) {
            turnUntil([&] { return !lost.empty(); });
            EXPECT_TRUE(ServerAPI::offline());
            EXPECT_FALSE(ServerAPI::playerReady()) << "the connection-loss window restarts instead";
        } else {
            turnUntil([&] { return ServerAPI::playerReady(); });
            EXPECT_TRUE(lost.empty());
            EXPECT_FALSE(ServerAPI::offline());
        }
    }
}

// The session is held back until the player has chosen. The notification carries what the choice
// needs: the other progress to show and the key that must be sent back with the answer.
TEST_F(ServerAPIFixture, TheServerAsksWhichProgressToKeep) {
    guestSession();
    addFault("/api/session.init", [](devserver::Fault& f) { f.status = "need_confirm"; });
    api->sessionInit();
    turnUntil([&] { return choices.size() == 1; });
    EXPECT_EQ(choices[0].get("reason").toText(), "another_progress");
    EXPECT_TRUE(choices[0].get("progress").has("level"));
    EXPECT_TRUE(choices[0].get("progress").has("sinceLastOnline"));
    EXPECT_FALSE(choices[0].get("confirm_key").toText().empty());
    EXPECT_FALSE(choices[0].get("sync_token").toText().empty());

    // The choice goes back with its key; "mine" keeps the device's progress.
    api->sessionInit(choices[0].get("confirm_key").toText(), "mine");
    // Three session starts by now: the guest's, the one answered with the question and the one
    // that carries the choice.
    waitForRequests("/api/session.init", 3);
    const Value sent = Value::fromJson(received("/api/session.init").back().body);
    EXPECT_EQ(sent.get("confirm_key").toText(), choices[0].get("confirm_key").toText());
    EXPECT_EQ(sent.get("confirm_choice").toText(), "mine");
    // The question itself must not make the player ready, so the count is 2: the guest's start and
    // the confirmed one.
    turnUntil([&] { return ready == 2; });
}

TEST_F(ServerAPIFixture, ANetworkLoginMovesDeploymentConnectsAndReadsFriends) {
    // A guest in English on fb_production logs in to vk: a new account on ru_production.
    guestSession();
    const std::string guestSync = store()->get("synchronization_token").toText();
    // Cleared after the guest's session, so the order checked below is that of the network login
    // alone.
    server.clearReceived();
    socialLogin("vk_mobile", "vk-42", {"vk-1", "vk-2"});
    int loggedIn = 0;
    api->loginToServer([&] { ++loggedIn; });
    turnUntil([&] { return loggedIn == 1; });
    EXPECT_EQ(RequestBuilder::configuration(), "ru_production");
    waitForRequests("/api/users.getData", 1);

    EXPECT_GT(firstIndex("/api/account.getAccess"), firstIndex("/api/account.create"));
    EXPECT_GT(firstIndex("/api/account.connectTo"), firstIndex("/api/account.getAccess"));
    const auto connect = received("/api/account.connectTo")[0];
    // The sign is the token socialLogin() gives the adapter, and vk_mobile is sent to the server
    // as vk.
    EXPECT_EQ(connect.query, "auth_key=vk-42&sign=network-token-vk-42&platform=vk");
    const auto start = received("/api/session.init")[0];
    EXPECT_FALSE(start.header("X-Synchronization")) << "the new deployment has no session yet";
    EXPECT_EQ(Value::fromJson(start.body).get("friends").toJson(), R"(["vk-1","vk-2"])");
    EXPECT_EQ(received("/api/users.getData")[0].query,
              "auth_keys=vk-1%2Cvk-2&data_types=profile%2Cwish%2Clocation%2Cdecor");
    EXPECT_EQ(get<game::FriendsController>()->friendsAuthKeys, (std::vector<std::string>{"vk-1", "vk-2"}));
    EXPECT_NE(store()->get("synchronization_token").toText(), guestSync);
    // The guest's account stays beside the new one; both are on this server, which answers for
    // both deployments.
    EXPECT_EQ(server.accounts().size(), 2u);
}

// The first-start flag decides what happens when the attached network already has progress. With
// the flag off the player is asked; with it on the client connects a second time and chooses the
// network's progress itself.
TEST_F(ServerAPIFixture, AttachingANetworkThatHasProgress) {
    guestSession();
    socialLogin("fb_mobile", "fb-9");
    addFault("/api/account.connectTo", [](devserver::Fault& f) { f.status = "need_confirm"; });
    api->changeAttachment();
    turnUntil([&] { return choices.size() == 1; });
    EXPECT_EQ(choices[0].get("reason").toText(), "after_attach");
    // The question comes from the connect and not from a session start, so unlike there it has no
    // synchronization token.
    EXPECT_FALSE(choices[0].has("sync_token"));
    EXPECT_EQ(restarts, 0);

    // A new player takes that progress without being asked, and the game restarts.
    metrics->setValueFromServer("first_start", true);
    // Both logs are emptied, so the checks below see the second attachment alone.
    choices.clear();
    server.clearReceived();
    addFault("/api/account.connectTo", [](devserver::Fault& f) { f.status = "need_confirm"; });
    api->changeAttachment();
    turnUntil([&] { return restarts == 1; });
    const auto connects = received("/api/account.connectTo");
    // The first connect gets the question and the second answers it with "their".
    ASSERT_EQ(connects.size(), 2u);
    EXPECT_NE(connects[1].query.find("&confirm_choice=their"), std::string::npos);
    EXPECT_TRUE(choices.empty());
    EXPECT_TRUE(received("/api/session.init").empty()) << "the restart comes instead of a session";
}

// The stored address is of a deployment that is no longer configured: the one chosen
// now does not know the device account, makes a new one once, and the device plays
// online with its local progress; the next start reuses that account.
TEST_F(ServerAPIFixture, ADeploymentThatDoesNotKnowTheAccountGetsANewOneOnce) {
    guestSession();
    // The options are built in a lambda that is called on the spot, so the server is constructed
    // with its poll hold already set to 200 ms.
    devserver::DevServer other{[] {
        devserver::DevServer::Options options;
        options.pollHoldMs = 200;
        return options;
    }()};
    other.start();
    // The settings are installed before wire() and startUp(), so the new client finds them in
    // place. Both deployments point to the same address, so it does not matter which one is
    // chosen.
    const auto startAgainst = [&](const std::string& url) {
        api.reset();
        RequestBuilder::resetClassState();
        ServerAPI::resetClassState();
        game::ServerSettings::install(
            game::ServerSettings::fromOptions({"fb_production=" + url, "ru_production=" + url}, url));
        wire();
        startUp();
    };
    storePendingCases({"40", "41"});
    game::Statistics::init();
    // Start 1 asks for access with the old account and is refused, creates an account and asks
    // again: 1 create and 2 accesses. Start 2 finds the new account in the store: no create and 1
    // access.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        other.clearReceived();
        startAgainst(other.url());
        EXPECT_FALSE(ServerAPI::offline());
        EXPECT_EQ(other.received("/api/account.create").size(), start == 1 ? 1u : 0u);
        EXPECT_EQ(other.received("/api/account.getAccess").size(), start == 1 ? 2u : 1u);
        ASSERT_EQ(other.accounts().size(), 1u);
        EXPECT_EQ(store()->get("server").get("auth_key").toText(),
                  other.accounts()[0]["auth_key"].get<std::string>());
    }
    api->loginToServer();
    turnUntil([&] { return ServerAPI::playerReady(); });
    // The earlier log goes as the session starts; a later case follows it.
    turnUntil([&] { return pendingIds().empty(); });
    // The two cases are 40 and 41, stored before the account was replaced; they go to the new
    // account and are not lost with the old one.
    EXPECT_EQ(other.cases(RequestBuilder::user_id()).size(), 2u) << "the earlier log went at the start";
    closeCase("level_up");
    turnUntil([&] { return pendingIds().empty(); });
    EXPECT_EQ(other.cases(RequestBuilder::user_id()).size(), 3u);
    // The client goes before the local server it talks to, which is destroyed at the end of this
    // body and so before TearDown().
    api.reset();
}

// A new account is tried once in a run. The first refusal leads to a new account, the second to
// offline play and not to another account.
TEST_F(ServerAPIFixture, AnAccessRefusedForTheAccountTwiceInARunGoesOffline) {
    guestSession();
    RequestBuilder::resetClassState();
    ServerAPI::resetClassState();
    wire();
    addFault("/api/account.getAccess", [](devserver::Fault& f) {
        f.error = "api.invalid_sign";
        f.count = 2;
    });
    startUp();
    EXPECT_TRUE(ServerAPI::offline());
    // The log is not cleared here, so the guest's own start counts too: creates are 1 + 1, and
    // accesses are the guest's, the refused one for the stored account and the refused one for the
    // new account.
    EXPECT_EQ(received("/api/account.create").size(), 2u) << "the first start's and one new account";
    EXPECT_EQ(received("/api/account.getAccess").size(), 3u);
}
