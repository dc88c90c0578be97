/*
 * Plays the game's side of the API against a DevServer: accounts, session starts, uploads, change
 * polls, gifts and purchases, followed by refusals and storage in a file. The tests follow one
 * flow, in which cases are uploaded with a session's tokens and their effect is read back through
 * storage.getData, another account or the server object. The access token identifies the account
 * and the synchronisation token the session, so tests that restart or take over a session must
 * carry the new token forward. The last test runs without the fixture, because it needs two
 * servers in turn on the same database.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "DevServerFixture.h"
#include "support/TempDir.h"

using json = nlohmann::json;

TEST_F(DevServerFixture, AccountAccessVersionAndSessionStart) {
    const Answer created = get("/api/account.create?platform=android");
    ASSERT_EQ(created.status, 200);
    const std::string authKey = created.body["data"]["auth_key"];
    const std::string sign = created.body["data"]["sign"];
    EXPECT_FALSE(authKey.empty());
    EXPECT_FALSE(sign.empty());

    // A wrong sign is refused with an error code in the JSON body. The same key with its real sign
    // is accepted right after, so the failed attempt does not lock the account.
    const Answer wrong = get("/api/account.getAccess?auth_key=" + authKey + "&sign=forged&platform=android");
    EXPECT_EQ(wrong.body["error"]["code"], "api.invalid_sign");
    const Answer granted = get("/api/account.getAccess?auth_key=" + authKey + "&sign=" + sign +
                               "&platform=android&device_info=Linux+6%3AKestrova");
    const std::string access = granted.body["data"]["access_token"];
    // The identifier is text, and the first account of the new server gets "1".
    EXPECT_EQ(granted.body["data"]["identifier"], "1");

    EXPECT_EQ(get("/api/system.getVersion").body["data"]["client_version"], "1.1.51");
    // The version can be changed while the server runs, and the next request already sees it.
    server.setClientVersion("1.2.0");
    EXPECT_EQ(get("/api/system.getVersion").body["data"]["client_version"], "1.2.0");

    const json body = {{"client_description", ""},
                       {"device_info", {{"platform", "Android"}, {"language", "english"}}},
                       {"friends", json::array()}};
    // No synchronisation header is sent, since this device has not had a session yet. With no
    // earlier progress the session is captured at once and nothing has to be reloaded.
    const Answer started = postJson("/api/session.init", body, {{"X-Authorization", access}});
    EXPECT_EQ(started.body["data"]["status"], "captured");
    EXPECT_EQ(started.body["data"]["need_reload_progress"], false);
    EXPECT_FALSE(started.body["data"]["synchronization_token"].get<std::string>().empty());

    // The two access requests did not create accounts of their own; the one from account.create is
    // the only one.
    const json accounts = server.accounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0]["platform"], "android");
}

TEST_F(DevServerFixture, UploadedCasesAreStoredAppliedAndAnsweredAsProcessed) {
    const Session s = login();
    json nested = levelCase("1", 4);
    // An action may itself hold a context and a list of actions. The inner item and wish rows must
    // be applied as if they stood at the top level.
    nested["actions"].push_back({{"context", {{"@type", "item_used"}}},
                                 {"actions",
                                  {{{"@type", "item"}, {"@pk", "case_1:lamp"}, {"amount", 2}},
                                   {{"@type", "wish"}, {"@pk", "lamp"}, {"item_id", "lamp"}}}}});
    // This id is a number where the other cases use text, and "@method" asks for the row to be
    // deleted instead of written.
    const json deleteWish = {{"id", 5},
                             {"timestamp", 2},
                             {"context", {{"@type", "wish_removed"}}},
                             {"actions", {{{"@type", "wish"}, {"@pk", "lamp"}, {"@method", "delete"}}}}};
    // Cases take effect in the order of the array, not of their ids: level 3 from case "3" is
    // followed by level 4 from case "1", so 4 remains. The wish made inside the second case is
    // deleted by the third.
    const Answer applied =
        postJson("/api/storage.applyChanges", json::array({levelCase("3", 3), nested, deleteWish}), auth(s));
    ASSERT_EQ(applied.status, 200) << applied.text;
    // The ids come back in upload order with their types kept, so 5 is still a number.
    EXPECT_EQ(applied.body["data"]["processed"], json::array({"3", "1", 5}));

    const Answer all = get("/api/storage.getData?data_types=all", auth(s));
    const json& data = all.body["data"];
    // Both profile actions name the same "@pk", so they end up in one row and not two.
    EXPECT_EQ(data["profile"], json::array({{{"@pk", "me"}, {"level", 4}}}));
    EXPECT_EQ(data["item"], json::array({{{"@pk", "case_1:lamp"}, {"amount", 2}}}));
    // A wish type whose last row was deleted is left out of the answer, while purchase is listed
    // even when it is empty.
    EXPECT_FALSE(data.contains("wish"));
    EXPECT_EQ(data["purchase"], json::array());
    // The nested actions count as part of their case, so three uploads give three stored cases.
    EXPECT_EQ(server.cases(s.identifier).size(), 3u);
}

TEST_F(DevServerFixture, AnotherDeviceIsAskedWhichProgressToKeep) {
    const Session first = login();
    // Level 7 is what the question to the second device must show as the existing progress.
    postJson("/api/storage.applyChanges", json::array({levelCase("0", 7)}), auth(first));

    // The same account from a device without a synchronisation token.
    Session second = first;
    const json body = {
        {"client_description", ""}, {"device_info", json::object()}, {"friends", json::array()}};
    // The access token is the same, but without a synchronisation header the server cannot match
    // the request to the running session, so it asks before handing over.
    const Answer asked = postJson("/api/session.init", body, auth(second, false));
    const json& data = asked.body["data"];
    ASSERT_EQ(data["status"], "need_confirm") << asked.text;
    EXPECT_EQ(data["progress"]["level"], 7);
    EXPECT_GE(data["progress"]["sinceLastOnline"].get<int64_t>(), 0);
    EXPECT_FALSE(data["confirm_key"].get<std::string>().empty());
    // The need_confirm answer already carries a synchronisation token, and the request with the
    // choice is sent with it.
    second.sync = data["synchronization_token"];

    json choice = body;
    choice["confirm_key"] = data["confirm_key"];
    // Choosing "their" keeps the progress held by the server, so the device is told to reload.
    choice["confirm_choice"] = "their";
    const Answer taken = postJson("/api/session.init", choice, auth(second));
    EXPECT_EQ(taken.body["data"]["status"], "captured");
    EXPECT_EQ(taken.body["data"]["need_reload_progress"], true);
    second.sync = taken.body["data"]["synchronization_token"];

    // A key is good once; the first device's session is gone.
    EXPECT_EQ(postJson("/api/session.init", choice, auth(second)).body["error"]["code"],
              "api.invalid_confirm_key");
    // The first device gets a different code for an upload than for a session start, although the
    // cause is the same token.
    EXPECT_EQ(postJson("/api/storage.applyChanges", json::array(), auth(first)).body["error"]["code"],
              "api.synchronization_locked");
    EXPECT_EQ(postJson("/api/session.init", body, auth(first)).body["error"]["code"],
              "api.invalid_synchronization_token");
    // The refused calls of the first device have not disturbed the session that replaced it.
    EXPECT_EQ(postJson("/api/storage.applyChanges", json::array(), auth(second)).status, 200);
}

TEST_F(DevServerFixture, ConnectingASocialAccountAttachesItOrOffersItsProgress) {
    const Session guest = login();
    const std::string connect = "/api/account.connectTo?auth_key=fb-100&sign=social-token&platform=fb";
    // The social account has no progress elsewhere yet, so it is joined to the guest's account and
    // the identifier stays the same.
    const Answer attached = get(connect, auth(guest, false));
    EXPECT_EQ(attached.body["data"]["status"], "connected");
    EXPECT_EQ(attached.body["data"]["identifier"], guest.identifier);
    Session owner = guest;
    // Connecting returns an access token, which is used here together with the synchronisation
    // token from the guest's login. Level 9 showing up in the question below proves that this
    // upload was accepted.
    owner.access = attached.body["data"]["access_token"];
    postJson("/api/storage.applyChanges", json::array({levelCase("0", 9)}), auth(owner));

    // A new device attaches the same social account, which holds progress elsewhere.
    const Session fresh = login();
    // The call is the same as the guest's, but the social account now belongs to another account,
    // so the server asks and changes nothing yet.
    const Answer asked = get(connect, auth(fresh, false));
    ASSERT_EQ(asked.body["data"]["status"], "need_confirm") << asked.text;
    EXPECT_EQ(asked.body["data"]["reason"], "after_attach");
    EXPECT_EQ(asked.body["data"]["progress"]["level"], 9);
    const std::string key = asked.body["data"]["confirm_key"];

    // Repeats the request with the key and the choice added. Taking "their" moves this device to
    // the guest's account, as the identifier shows.
    const Answer their = get(connect + "&confirm_key=" + key + "&confirm_choice=their", auth(fresh, false));
    EXPECT_EQ(their.body["data"]["status"], "connected");
    EXPECT_EQ(their.body["data"]["identifier"], guest.identifier) << "took the social account's own progress";
}

TEST_F(DevServerFixture, ChangePollIsHeldUntilSomethingIsQueued) {
    const Session s = login();
    // Nothing queued: held for the hold time, then answered with null data.
    const auto before = std::chrono::steady_clock::now();
    const Answer empty = get("/api/session.getChanges", auth(s));
    // The fixture holds polls for 300 ms; 250 leaves slack for timers and still tells a held poll
    // from one answered at once.
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(250));
    EXPECT_TRUE(empty.body["data"].is_null()) << empty.text;

    // Long enough that the poll is still waiting when the entries are queued.
    server.setPollHoldMs(5000);
    // The thread writes to this variable by reference, so it must not be read before the join.
    Answer held;
    std::thread poll([&] { held = get("/api/session.getChanges", auth(s)); });
    // Lets the poll reach the server first, so that the entry wakes a waiting request instead of
    // being found by a new one.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The claim is queued without a key. The server gives it one and returns the keys in a list,
    // which is how the later charge can name it.
    const json keys =
        server.queueEntries(s.identifier, "claim", json::array({{{"item_id", "coins"}, {"amount", 50}}}));
    // This entry brings its own "@pk", unlike the claim.
    server.queueEntries(s.identifier, "gift",
                        json::array({{{"@pk", "g1"},
                                      {"type", "gift"},
                                      {"item_id", "rose"},
                                      {"item_type", "item"},
                                      {"amount", 1},
                                      {"sender", "fb-7"}}}));
    poll.join();
    const json& storage = held.body["data"]["storage"];
    ASSERT_EQ(storage["claim"].size(), 1u) << held.text;
    EXPECT_EQ(storage["claim"][0]["@pk"], keys[0]);
    EXPECT_EQ(storage["claim"][0]["amount"], 50);
    // Both queued before the answer went out, or the gift waits for the next poll.
    const json gifts = storage.contains("gift")
                           ? storage["gift"]
                           : get("/api/session.getChanges", auth(s)).body["data"]["storage"]["gift"];
    ASSERT_EQ(gifts.size(), 1u);
    // The entry was queued without this member, so the server has added it.
    EXPECT_EQ(gifts[0]["charged"], false);
    EXPECT_EQ(gifts[0]["sender"], "fb-7");

    // Delivered but not charged: the session reads still list it, until the change log says it was charged.
    EXPECT_EQ(get("/api/storage.getData?data_types=purchase,claim", auth(s)).body["data"]["claim"].size(),
              1u);
    // Marks the claim as charged through an ordinary uploaded case: the action names the row by
    // the key returned from queueEntries.
    const json charged = {{"id", "0"},
                          {"timestamp", 3},
                          {"context", {{"@type", "claim_charge"}, {"claim_id", keys[0]}}},
                          {"actions", {{{"@type", "claim"}, {"@pk", keys[0]}, {"charged", true}}}}};
    postJson("/api/storage.applyChanges", json::array({charged}), auth(s));
    // A type that was asked for by name and has no open rows is answered with an empty list.
    EXPECT_EQ(get("/api/storage.getData?data_types=purchase,claim", auth(s)).body["data"]["claim"],
              json::array());
}

TEST_F(DevServerFixture, AGiftNotTakenIsDeliveredAgainAtEachSessionStartUntilCharged) {
    Session s = login();
    const json keys = server.queueEntries(
        s.identifier, "gift",
        json::array({{{"type", "gift"}, {"item_id", "coffee"}, {"amount", 2}, {"sender", "fb-7"}}}));
    // Captures the session by reference, so polls made after a restart use the token that the
    // restart stored.
    const auto poll = [&] { return get("/api/session.getChanges", auth(s)).body["data"]; };
    // Starts a new session for the same device and keeps its token. A failed ASSERT leaves just
    // this lambda, not the test around it.
    const auto restart = [&] {
        const Answer started = postJson(
            "/api/session.init",
            {{"client_description", ""}, {"device_info", json::object()}, {"friends", json::array()}},
            auth(s));
        ASSERT_EQ(started.body["data"]["status"], "captured") << started.text;
        s.sync = started.body["data"]["synchronization_token"];
    };
    ASSERT_EQ(poll()["storage"]["gift"].size(), 1u);
    // The gift is still uncharged, but this session has already been given it, so the poll runs
    // out its hold time and returns null.
    EXPECT_TRUE(poll().is_null()) << "delivered once in a session";

    // The device closed before the gift was taken: the next session is given it again.
    restart();
    const json again = poll()["storage"]["gift"];
    ASSERT_EQ(again.size(), 1u);
    // The same row is delivered again under the same key, so it is not a second gift.
    EXPECT_EQ(again[0]["@pk"], keys[0]);
    EXPECT_EQ(again[0]["charged"], false);

    const json charged = {{"id", "0"},
                          {"timestamp", 3},
                          {"context", {{"@type", "gift_charge"}, {"gift_id", keys[0]}}},
                          {"actions", {{{"@type", "gift"}, {"@pk", keys[0]}, {"charged", true}}}}};
    // The charge is uploaded before the restart, which is what keeps the next session from
    // receiving the gift.
    postJson("/api/storage.applyChanges", json::array({charged}), auth(s));
    restart();
    EXPECT_TRUE(poll().is_null()) << "a taken gift is not delivered again";
}

TEST_F(DevServerFixture, GiftsReachTheFriendAndFriendsAreRead) {
    // The sender goes on using the access token from login after connecting, while the friend
    // below switches to the new one. Both are accepted in the calls that follow.
    const Session sender = login();
    get("/api/account.connectTo?auth_key=vk-1&sign=t&platform=vk", auth(sender, false));
    Session friendOne = login();
    const Answer attached =
        get("/api/account.connectTo?auth_key=vk-2&sign=t&platform=vk", auth(friendOne, false));
    friendOne.access = attached.body["data"]["access_token"];
    // This level is what the sender should see later in the friend's profile.
    postJson("/api/storage.applyChanges", json::array({levelCase("0", 12)}), auth(friendOne));
    // vk-3 exists as a given record with a profile and wishes, without any login.
    server.setFriends(
        json::array({{{"auth_key", "vk-3"}, {"profile", {{"level", 2}}}, {"wish", json::array()}}}));

    // The auth_key in the form names the receiver; who is sending follows from the headers.
    const Answer sent = post("/api/users.sendGift", "auth_key=vk-2&type=gift&item_id=rose&amount=1",
                             "application/x-www-form-urlencoded; charset=utf-8", auth(sender));
    EXPECT_EQ(sent.body["data"]["success"], true) << sent.text;
    // An unknown receiver is not an error: the request is answered normally, with success set to
    // false.
    const Answer unknown = post("/api/users.sendGift", "auth_key=nobody&type=thank&item_id=rose&amount=1",
                                "application/x-www-form-urlencoded; charset=utf-8", auth(sender));
    EXPECT_EQ(unknown.body["data"]["success"], false);
    // A stand-in friend has no account, but the server knows it: the send succeeds.
    const Answer standIn = post("/api/users.sendGift", "auth_key=vk-3&type=gift&item_id=rose&amount=1",
                                "application/x-www-form-urlencoded; charset=utf-8", auth(sender));
    EXPECT_EQ(standIn.body["data"]["success"], true) << standIn.text;

    const json gifts = get("/api/session.getChanges", auth(friendOne)).body["data"]["storage"]["gift"];
    // One gift, although three were sent: the others went to nobody and to vk-3.
    ASSERT_EQ(gifts.size(), 1u);
    // The sender is given by the social key it connected with, not by its account identifier.
    EXPECT_EQ(gifts[0]["sender"], "vk-1");
    EXPECT_EQ(gifts[0]["item_id"], "rose");
    EXPECT_EQ(gifts[0]["amount"], 1);

    // %2C is an encoded comma, so three keys and four types are asked for. vk-9 is known to nobody
    // and is left out, which gives two entries in the order of the keys.
    const Answer friends =
        get("/api/users.getData?auth_keys=vk-2%2Cvk-3%2Cvk-9&data_types=profile%2Cwish%2Clocation%2Cdecor",
            auth(sender));
    const json& data = friends.body["data"];
    ASSERT_EQ(data.size(), 2u) << friends.text;
    EXPECT_EQ(data[0]["auth_key"], "vk-2");
    EXPECT_EQ(data[0]["profile"]["level"], 12);
    // The friend has stored no location, and the type is still answered as a list.
    EXPECT_TRUE(data[0]["location"].is_array());
    EXPECT_EQ(data[1]["profile"]["level"], 2);
}

TEST_F(DevServerFixture, PurchasesAreAppliedOnceAndQueuedForCrediting) {
    const Session buyer = login();
    const Session other = login();
    // The catalogue links a product to what it credits: buying gold_pack_1 gives 100 of "hard".
    server.setProducts(json::array({{{"product_id", "gold_pack_1"}, {"item_id", "hard"}, {"amount", 100}}}));
    const std::string form = "application/x-www-form-urlencoded; charset=utf-8";
    // Sends a purchase form for the given session and returns the data of the answer, a list with
    // one result per purchase.
    auto apply = [&](const Session& s, const std::string& body) {
        return post("/api/payments.applyPurchase", body, form, auth(s)).body["data"];
    };
    // On android the purchase token identifies the purchase and comes back as the transaction id.
    const json first = apply(buyer, "platform=android&purchase_token=tok-1&product_id=gold_pack_1");
    EXPECT_EQ(
        first,
        json::array({{{"status", "completed"}, {"transaction_id", "tok-1"}, {"product_id", "gold_pack_1"}}}));
    // Repeating a purchase reports completed again, so a client that lost the first answer can
    // retry. The count below shows that it is not credited twice.
    EXPECT_EQ(apply(buyer, "platform=android&purchase_token=tok-1&product_id=gold_pack_1")[0]["status"],
              "completed");
    // The token already belongs to the first buyer, so another account cannot claim it.
    EXPECT_EQ(apply(other, "platform=android&purchase_token=tok-1&product_id=gold_pack_1")[0]["status"],
              "wrong_account");
    EXPECT_EQ(apply(buyer, "platform=android&purchase_token=tok-2&product_id=nothing")[0]["status"],
              "product_not_found");
    // The ios form carries a receipt in place of a purchase token.
    EXPECT_EQ(apply(buyer, "platform=ios&receipt=r%2B1&product_id=gold_pack_1")[0]["status"], "completed");
    // With no purchase named, the standalone platform gets an empty list and not an error.
    EXPECT_EQ(apply(buyer, "platform=standalone"), json::array());

    const json purchases =
        get("/api/storage.getData?data_types=purchase,claim", auth(buyer)).body["data"]["purchase"];
    // Of the six calls, the first android purchase and the ios one are credited. The repeat, the
    // unknown product and the empty request add nothing.
    ASSERT_EQ(purchases.size(), 2u) << "one credit a purchase, not a second for the repeat";
    EXPECT_EQ(purchases[0]["item_id"], "hard");
    EXPECT_EQ(purchases[0]["amount"], 100);
    EXPECT_EQ(purchases[0]["product_id"], "gold_pack_1") << "the bank reads what was bought";
    EXPECT_FALSE(purchases[0]["payment_id"].get<std::string>().empty());

    server.setOffers(json::array(
        {{{"offer_id", "starter"}, {"reset_requirements", "all"}, {"reset_date", 1800000000000}}}));
    // Offers are read with the access token alone, without a synchronisation header.
    EXPECT_EQ(get("/api/payments.getOffers", auth(buyer, false)).body["data"][0]["offer_id"], "starter");
}

TEST_F(DevServerFixture, TokensItDidNotIssueAreRefused) {
    const Session s = login();
    // Each copy spoils one token and keeps the other valid, so the error code shows which of the
    // two was refused.
    Session forged = s;
    forged.access = "not-issued";
    Session stale = s;
    stale.sync = "not-issued";
    const std::string form = "application/x-www-form-urlencoded; charset=utf-8";
    struct Case {
        std::string method, target, body;
        // A reference, so the sessions must outlive the table; both are declared before it in this
        // test.
        const Session& session;
        std::string code;
    };
    // A bad access token gives the same code on each route tried here. A bad synchronisation token
    // gives a code that depends on the route: uploads report locked, a session start reports the
    // token as invalid, and the others report the session as lost.
    const Case cases[] = {
        {"GET", "/api/account.connectTo?auth_key=a&sign=b&platform=fb", "", forged,
         "api.access_token_expired"},
        {"POST", "/api/session.init", "{}", forged, "api.access_token_expired"},
        {"GET", "/api/payments.getOffers", "", forged, "api.access_token_expired"},
        {"GET", "/api/session.getChanges", "", stale, "api.synchronization_lost"},
        {"GET", "/api/storage.getData?data_types=all", "", stale, "api.synchronization_lost"},
        {"GET", "/api/users.getData?auth_keys=a&data_types=profile", "", stale, "api.synchronization_lost"},
        {"POST", "/api/storage.applyChanges", "[]", stale, "api.synchronization_locked"},
        {"POST", "/api/users.sendGift", "auth_key=a&type=gift&item_id=b&amount=1", stale,
         "api.synchronization_lost"},
        {"POST", "/api/payments.applyPurchase", "platform=standalone", stale, "api.synchronization_lost"},
        {"POST", "/api/session.init", "{}", stale, "api.invalid_synchronization_token"},
    };
    for (const auto& c : cases) {
        // Picks the content type from the first character: "{}" and "[]" go out as JSON, as does
        // an empty body, and "platform=standalone" goes out as a form.
        const std::string type =
            c.body.empty() || c.body[0] == '{' || c.body[0] == '[' ? "application/json" : form;
        const Answer answer = c.method == "GET" ? get(c.target, auth(c.session))
                                                : post(c.target, c.body, type, auth(c.session));
        // These refusals travel with HTTP status 200; the error code in the body is what tells
        // them from a success.
        EXPECT_EQ(answer.status, 200) << c.target;
        EXPECT_EQ(answer.body["error"]["code"], c.code) << c.target << ": " << answer.text;
    }
}

TEST_F(DevServerFixture, UnreadableInputIsAClean400) {
    const Session s = login();
    const std::string form = "application/x-www-form-urlencoded; charset=utf-8";
    struct Case {
        std::string method, target, body, type;
    };
    // The table mixes several kinds of bad input: an absent or unknown parameter, JSON that is cut
    // off, JSON of the wrong shape, an action without type and key, an amount of 0, an unknown
    // gift type, an unknown fault member and an unknown account. The tokens are valid, so the
    // input alone is the cause.
    const Case cases[] = {
        {"GET", "/api/account.create?platform=pc", "", ""},
        {"GET", "/api/account.create", "", ""},
        {"POST", "/api/session.init", "{\"friends\":", "application/json"},
        {"POST", "/api/session.init", "{\"friends\":[1]}", "application/json"},
        {"POST", "/api/storage.applyChanges", "{}", "application/json"},
        {"POST", "/api/storage.applyChanges", "[{\"timestamp\":1}]", "application/json"},
        {"POST", "/api/storage.applyChanges", "[{\"id\":\"0\",\"actions\":[{\"level\":3}]}]",
         "application/json"},
        {"POST", "/api/storage.applyChanges", "[{\"id\":[1]}]", "application/json"},
        {"GET", "/api/storage.getData?data_types=everything", "", ""},
        {"POST", "/api/users.sendGift", "auth_key=a&type=gift&item_id=b&amount=0", form},
        {"POST", "/api/users.sendGift", "auth_key=a&type=bribe&item_id=b&amount=1", form},
        {"POST", "/api/payments.applyPurchase", "platform=android&product_id=p", form},
        {"POST", "/control/fault", "{\"path\":\"/x\",\"sleep\":1}", "application/json"},
        {"POST", "/control/fault", "[", "application/json"},
        {"POST", "/control/entries", "{\"identifier\":\"99\",\"kind\":\"claim\",\"entries\":[]}",
         "application/json"},
    };
    for (const auto& c : cases) {
        const Answer answer =
            c.method == "GET" ? get(c.target, auth(s)) : post(c.target, c.body, c.type, auth(s));
        // Unlike a refused token, input that cannot be read gives HTTP status 400, with one shared
        // error code.
        EXPECT_EQ(answer.status, 400) << c.target << " " << c.body << ": " << answer.text;
        EXPECT_EQ(answer.body["error"]["code"], "api.bad_request") << c.target;
    }
    // A refused upload leaves nothing half-stored.
    post("/api/storage.applyChanges",
         R"([{"id":"7","actions":[{"@type":"profile","@pk":"me","level":2}]},{"id":[1]}])",
         "application/json", auth(s));
    // The first case of that upload was valid on its own and the second had a list as its id.
    // Neither the log nor the progress may show anything of the first.
    EXPECT_EQ(server.cases(s.identifier), json::array());
    EXPECT_EQ(server.progress(s.identifier), json::object());
}

TEST(DevServerStore, StateLastsInItsFileAndSecretsAreKeptHashed) {
    testsupport::TempDir dir;
    devserver::DevServer::Options options;
    // With a path the server keeps its database in this file, which the second server then opens.
    options.databasePath = (dir / "server.sqlite").string();
    // Declared outside the block because they are needed after the first server is gone.
    std::string authKey, sign, access;
    {
        // Lives until the end of the inner block, so it has been destroyed before the second
        // server opens the same file.
        devserver::DevServer server(options);
        server.start();
        httplib::Client client("127.0.0.1", server.port());
        const json created = json::parse(client.Get("/api/account.create?platform=ios")->body)["data"];
        authKey = created["auth_key"];
        sign = created["sign"];
        access = json::parse(
            client
                .Get(("/api/account.getAccess?auth_key=" + authKey + "&sign=" + sign + "&platform=ios")
                         .c_str())
                ->body)["data"]["access_token"];
    }
    devserver::DevServer again(options);
    again.start();
    httplib::Client client("127.0.0.1", again.port());
    // An access token issued by the first server must still be accepted by the second. An empty
    // offer list is the normal answer here; a refusal would carry an error instead.
    const json offers =
        json::parse(client.Get("/api/payments.getOffers", {{"X-Authorization", access}})->body);
    EXPECT_EQ(offers["data"], json::array()) << offers.dump();
    // The server is stopped before its files are read.
    again.stop();

    std::string file;
    // SQLite may keep recent changes in the "-wal" file beside the database, so both are searched.
    // If that file does not exist, the stream simply yields nothing.
    for (const char* suffix : {"", "-wal"}) {
        std::ifstream in(options.databasePath + suffix, std::ios::binary);
        file += std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Finding the key also proves that the search looks at the stored account data; without it,
    // the two checks that expect nothing could pass on an empty file.
    EXPECT_NE(file.find(authKey), std::string::npos) << "the account key is an id, kept as it is";
    // The sign and the access token were accepted above, yet neither may appear in the files as
    // plain text.
    EXPECT_EQ(file.find(sign), std::string::npos);
    EXPECT_EQ(file.find(access), std::string::npos);
}
