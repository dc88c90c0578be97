// The two networks' adapters over the desktop stand-ins of their SDKs: the login chains,
// the profiles and friend lists they give, the VK chain's second authorisation, and what
// the SDKs hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "game/model/social/SocialSdkFixture.h"
#include "game/model/social/implementation/fb/FBMobileAdapter.h"
#include "game/model/social/implementation/vk/VKMobileAdapter.h"
#include "game/model/social/struct/userProfile/SNUserProfile.h"
#include "platform/core/Value.h"

using namespace game;
using platform::core::Value;
using Strings = std::vector<std::string>;

namespace {

// Records the two ways a login reports its end. The signal gives true or false to results, while
// the callback passed to login() only adds to callbacks when the login succeeded. The connections
// are kept in listening because a scoped connection ends when it is destroyed.
struct SocialAdaptersTest : socialtest::SocialSdkFixture {
    std::vector<bool> results;
    int callbacks = 0;
    std::vector<platform::mvc::ScopedConnection> listening;

    template <class Adapter>
    void login(const std::shared_ptr<Adapter>& adapter) {
        // Connected before login() so that an outcome reported within the call is not missed.
        // Outcomes are appended, so two logins in one test give two values.
        listening.push_back(adapter->loginSignal().add([this](bool success) { results.push_back(success); }));
        adapter->login([this] { ++callbacks; });
        turns();
    }
    std::shared_ptr<FBMobileAdapter> fb() { return std::make_shared<FBMobileAdapter>(*facebook); }
    std::shared_ptr<VKMobileAdapter> vkAdapter() { return std::make_shared<VKMobileAdapter>(*vk, "app-7"); }

    // Writes each friend as the id followed by "+" if invitable and "-" if not, so one comparison
    // checks order, ids and flags: "201+" is friend 201, who can be invited.
    static Strings ids(const ISocial& adapter) {
        Strings out;
        for (const auto& profile : adapter.friendsInfo())
            out.push_back(profile->vid() + (profile->canInvite() ? "+" : "-"));
        return out;
    }
};

}  // namespace

TEST_F(SocialAdaptersTest, FacebookAsksTheGraphOnceAndEveryFriendIsInvitable) {
    const auto adapter = fb();
    login(adapter);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(callbacks, 1);
    const auto graph = heard("facebook");
    // The dialog and one query: the player and the friends come in the same graph answer, so there
    // is no separate request for the friends.
    ASSERT_EQ(graph.size(), 2u);
    EXPECT_EQ(graph[0].get("permissions").toText(), "public_profile,user_friends");
    EXPECT_EQ(graph[1].get("event").toText(), "graph");
    EXPECT_EQ(graph[1].get("node").toText(), "me");
    EXPECT_EQ(graph[1].get("version").toText(), "v2.12");
    EXPECT_EQ(graph[1].get("method").toText(), "POST");
    EXPECT_EQ(graph[1].get("fields").toText(),
              "name,first_name,last_name,picture.type(normal),link,"
              "friends.limit(1000){picture.type(normal),first_name,last_name,link}");

    EXPECT_EQ(adapter->playerId(), "101");
    EXPECT_EQ(adapter->platformKey(), "fb");
    // The loop at the end relies on this too: an empty text is found at position 0 of every line.
    EXPECT_FALSE(adapter->token().empty());
    EXPECT_EQ(adapter->profile()->nameFull(), "Vera Lind");
    EXPECT_EQ(adapter->profile()->photo(), "https://graph.test/101.jpg");
    EXPECT_EQ(adapter->profile()->link(), "") << "the player's own profile has no link";
    EXPECT_EQ(adapter->friends(), (Strings{"201", "202"}));
    EXPECT_EQ(ids(*adapter), (Strings{"201+", "202+"}));
    EXPECT_EQ(adapter->friendsInfo()[0]->link(), "https://fb.test/201");
    // A friend without a photo is still listed and still invitable.
    EXPECT_FALSE(adapter->friendsInfo()[1]->hasPhoto());
    for (const std::string& line : journal.lines())
        EXPECT_EQ(line.find(adapter->token()), std::string::npos)
            << "the token is never journalled: " << line;
}

TEST_F(SocialAdaptersTest, AFacebookTokenStillHeldShowsNoDialogAndAnAnswerWithoutFriendsGivesNone) {
    // This adapter is gone once the call returns, but the fixture's SDK goes on holding the token.
    // That is why the next adapter goes straight to the graph.
    login(fb());
    // Replaces the first answer with one that has no "friends" field at all, which must read as an
    // empty list and not as a failed login.
    answer("fb_graph_me", R"({"id": "101", "first_name": "Vera", "last_name": "Lind"})");
    const auto again = fb();
    login(again);
    EXPECT_EQ(events("facebook"), (Strings{"login", "graph POST", "graph POST"})) << "no second dialog";
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_TRUE(again->friends().empty());
    EXPECT_TRUE(again->friendsInfo().empty());
    EXPECT_EQ(again->profile()->nameFull(), "Vera Lind");
}

TEST_F(SocialAdaptersTest, AFacebookLoginThatCannotFinishEndsFalseWithoutTheCallback) {
    // The first two cases have a good graph answer ready, so only the dialog can end them. The
    // other three get through the dialog and fail on the answer: missing, cut off, or valid JSON
    // without the player's id. The last one names a friend, to show that no friend is kept when
    // the player is unknown.
    const struct {
        const char* what;
        const char* loginAnswer;
        const char* graph;  // null: no answer file
    } cases[] = {
        {"dialog cancelled", "cancel", socialtest::GRAPH_ME},
        {"dialog failed", "fail", socialtest::GRAPH_ME},
        {"no answer", "", nullptr},
        {"broken answer", "", "{\"id\": "},
        {"no player id", "", R"({"first_name": "Vera", "friends": {"data": [{"id": "201"}]}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        results.clear();
        callbacks = 0;
        // New SDKs for each case, since the dialog's answer is fixed when they are made.
        makeSdks({c.loginAnswer}, {});
        // Removed in every case, so that "no answer" does not find the file of the case before it.
        std::filesystem::remove(dir / "app" / "social" / "fb_graph_me.json");
        if (c.graph) answer("fb_graph_me", c.graph);
        const auto adapter = fb();
        login(adapter);
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(adapter->profile(), nullptr);
        EXPECT_TRUE(adapter->friends().empty());
    }
}

TEST_F(SocialAdaptersTest, AFacebookLogoutAndInvitationReachTheSdk) {
    const auto adapter = fb();
    login(adapter);
    int logouts = 0;
    listening.push_back(adapter->logoutSignal().add([&] { ++logouts; }));
    // This text does not reach the request: the Facebook adapter sends its own wording, as the
    // message below shows.
    adapter->sendInvite("202", "Localised text");
    const auto request = heard("facebook").back();
    EXPECT_EQ(request.get("event").toText(), "game_request");
    EXPECT_EQ(request.get("to").toText(), "202");
    EXPECT_EQ(request.get("message").toText(), "Come and play Lumbrix with me") << "the fixed message";
    adapter->logout();
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(events("facebook").back(), "logout");
    EXPECT_FALSE(facebook->currentAccessToken());
}

TEST_F(SocialAdaptersTest, VkListsTheFriendsWhoPlayFirstThenThoseToInvite) {
    const auto adapter = vkAdapter();
    login(adapter);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(callbacks, 1);
    // The whole chain in order: the player's profile is asked for first, then the friends in two
    // queries. The friend list checked below keeps that order, 601 and 602 before 701.
    EXPECT_EQ(events("vk"), (Strings{"init", "authorize", "api users.get", "api apps.getFriendsList request",
                                     "api apps.getFriendsList invite"}));
    EXPECT_EQ(heard("vk")[1].get("scopes").toText(), "friends,wall");
    EXPECT_EQ(adapter->friends(), (Strings{"601", "602", "701"}));
    // Those who already play cannot be invited, so only 701 has the "+".
    EXPECT_EQ(ids(*adapter), (Strings{"601-", "602-", "701+"}));
    EXPECT_EQ(adapter->friendsInfo()[0]->link(), "https://vk.com/oleg");
    EXPECT_EQ(adapter->friendsInfo()[2]->photo(), "https://vk.test/701.jpg");
    EXPECT_EQ(adapter->profile()->nameFull(), "Vera Lind");
    EXPECT_EQ(adapter->profile()->photo(), "https://vk.test/501.jpg");
    EXPECT_EQ(adapter->playerId(), "501") << "the access token's user";
    EXPECT_EQ(adapter->platformKey(), "vk");
    EXPECT_FALSE(adapter->token().empty());
}

TEST_F(SocialAdaptersTest, AVkLoginAfterTheGamesRestartAuthorisesAtOnce) {
    login(vkAdapter());
    // The game restarts: a new adapter over the SDK that lives on with the process.
    const auto again = vkAdapter();
    login(again);
    const Strings heardVk = events("vk");
    EXPECT_EQ(std::count(heardVk.begin(), heardVk.end(), "init"), 1);
    // The first login wrote five events, at 0 to 4 (init, authorize and three queries), so 5 is
    // the first event of the second login.
    EXPECT_EQ(heardVk[5], "authorize");
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    // Three and not six: the new adapter fills its own list and adds nothing to the earlier one.
    EXPECT_EQ(again->friends().size(), 3u);
}

TEST_F(SocialAdaptersTest, AVkQueryErrorAuthorisesOnceMoreAndASecondEndsTheLogin) {
    // The first number is how many queries fail. With one, the chain breaks, authorises again and
    // then runs through. With two, the repeated chain breaks as well and the login ends, so there
    // is no third authorisation and both cases expect 2.
    const struct {
        int errors;
        bool success;
        int authorisations;
    } cases[] = {{1, true, 2}, {2, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errors);
        results.clear();
        callbacks = 0;
        // The journal runs on through the cases, so the number of events so far marks where this
        // case begins; the count below starts from there.
        const Strings before = events("vk");
        makeSdks({}, {false, "", c.errors});
        const auto adapter = vkAdapter();
        login(adapter);
        const Strings heardVk = events("vk");
        EXPECT_EQ(std::count(heardVk.begin() + static_cast<std::ptrdiff_t>(before.size()), heardVk.end(),
                             "authorize"),
                  c.authorisations);
        EXPECT_EQ(results, std::vector<bool>{c.success});
        EXPECT_EQ(callbacks, c.success ? 1 : 0);
        EXPECT_EQ(adapter->friends().size(), c.success ? 3u : 0u)
            << "no friend twice, none from a failed chain";
    }
}

TEST_F(SocialAdaptersTest, AVkSdkThatRefusesOrAnAuthorisationWithoutATokenEndsFalse) {
    // The settings hold, in order, whether the SDK refuses to start, the answer to the
    // authorisation and the number of failing queries. The first case stops before any
    // authorisation, the second at it.
    const struct {
        const char* what;
        platform::native::VkSdk::Settings settings;
    } cases[] = {{"refused", {true, "", 0}}, {"cancelled", {false, "cancel", 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        results.clear();
        makeSdks({}, c.settings);
        const auto adapter = vkAdapter();
        login(adapter);
        EXPECT_EQ(results, std::vector<bool>{false});
        // callbacks is not reset between these cases, so 0 holds for all of them so far.
        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(adapter->profile(), nullptr);
    }
}

TEST_F(SocialAdaptersTest, AVkInvitationAndLogoutReachTheSdk) {
    const auto adapter = vkAdapter();
    login(adapter);
    adapter->sendInvite("701", "Play with me");
    // The VK request is looked for after the loop has turned, unlike the Facebook one above, which
    // is read straight after the call.
    turns();
    EXPECT_EQ(events("vk").back(), "api apps.sendRequest invite");
    int logouts = 0;
    listening.push_back(adapter->logoutSignal().add([&] { ++logouts; }));
    adapter->logout();
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(events("vk").back(), "logout");
    // The adapter gives an empty token after the logout and not the one it had.
    EXPECT_EQ(adapter->token(), "");
}

// A photo loads from the web or, given as a relative path of plain names, from the
// game's own folder; nothing else reaches the loader.
TEST(SNUserProfile, APhotoLoadsFromTheWebOrUnderTheApplicationFolder) {
    // An empty second text means the photo is refused. Web addresses are kept unchanged, with the
    // scheme in either case, and a plain relative path gets "app:/" in front. Refused are other
    // schemes, including "httpx" and a ready-made "app:/", absolute paths, "..", empty parts and
    // backslashes. "social/http.png" is refused too, although it otherwise looks like a plain
    // relative path.
    const struct {
        const char* photo;
        const char* kept;
    } cases[] = {{"https://p.test/a.jpg", "https://p.test/a.jpg"},
                 {"HTTP://p.test/a.jpg", "HTTP://p.test/a.jpg"},
                 {"social/photos/friend_1.png", "app:/social/photos/friend_1.png"},
                 {"app:/common/x.png", ""},
                 {"app-storage:/save.db", ""},
                 {"/home/player/.ssh/id", ""},
                 {"file:///etc/passwd", ""},
                 {"httpx://p.test", ""},
                 {"social/../../etc/passwd", ""},
                 {"../rur3.db", ""},
                 {"social//a.png", ""},
                 {"social\\a.png", ""},
                 {"social/http.png", ""},
                 {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.photo);
        Value record = Value::object();
        record.set("id", 7);
        record.set("first_name", "Vera");
        record.set("photo", c.photo);
        const SNUserProfile profile(record);
        // The first character of an empty text is its terminating zero, so hasPhoto() is expected
        // to be false exactly where nothing is kept.
        EXPECT_EQ(profile.hasPhoto(), *c.kept != 0);
        EXPECT_EQ(profile.photo(), c.kept);
        EXPECT_EQ(profile.vid(), "7") << "a number id is read as text";
        // The record has no last name, but the space that joins the two names stays, so the result
        // ends in a blank.
        EXPECT_EQ(profile.nameFull(), "Vera ");
        EXPECT_EQ(profile.valueToSearch(), "Vera ");
        EXPECT_FALSE(profile.canInvite());
    }
}
