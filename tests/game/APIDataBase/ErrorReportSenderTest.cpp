/*
 * Sends error reports through a real WebClient to a local DevServer and compares what arrives with
 * the expected query, body and content type. Sending only starts a request, so the tests turn the
 * event loop until the server has the report or no request is left running. The sender takes its
 * identity values from a context that the tests fill in beforehand.
 */
#include <gtest/gtest.h>

#include "devserver/DevServer.h"
#include "game/APIDataBase/ErrorReportSender.h"
#include "platform/core/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/WebClient.h"
#include "support/TurnUntil.h"

using namespace platform;

namespace {

// All three strings start empty. An empty one is sent as null in the body, except the network,
// which becomes offline.
struct FixedContext : game::ErrorReportContext {
    std::string config, user, network;
    std::string configuration() const override { return config; }
    std::string userId() const override { return user; }
    std::string socialNetwork() const override { return network; }
};

// The order of the members matters: the loop is built on the clock and the web client on the loop,
// and they are destroyed in reverse.
struct ReportFixture : ::testing::Test {
    devserver::DevServer server;
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    runtime::WebClient web{loop};
    FixedContext context;

    void SetUp() override { server.start(); }

    // Reports pile up on the server within a test, so the count taken before sending tells the new
    // one from the old: with one already there, the wait ends at two. The sender stays in scope
    // until the wait is over.
    nlohmann::json sendAndCollect(const std::string& message) {
        const size_t before = server.reports().size();
        game::ErrorReportSender sender(web, context, server.url());
        sender.sendReport(message);
        EXPECT_TRUE(testsupport::turnUntil(loop, [&] { return server.reports().size() > before; }));
        return server.reports().back();
    }
};

}  // namespace

TEST_F(ReportFixture, BodyAndQueryCarryBuildServerPlatformAndIdentifier) {
    struct Case {
        std::string config, user, network;
        std::string query, body;
    };
    const Case cases[] = {
        {"", "", "", "type=game_log&application=quennet&snid=offline",
         "application=quennet&build=1.1.51&server=null&platform=offline&identifier=null&message=\nload "
         "failed\nat line 2"},
        {"fb_production", "1042", "fb_mobile", "type=game_log&application=quennet&snid=fb_mobile",
         "application=quennet&build=1.1.51&server=fb_production&platform=fb_mobile&identifier=1042&message="
         "\nload "
         "failed\nat line 2"},
        {"ru_production", "", "vk_mobile", "type=game_log&application=quennet&snid=vk_mobile",
         "application=quennet&build=1.1.51&server=ru_production&platform=vk_mobile&identifier=null&message="
         "\nload "
         "failed\nat line 2"},
    };
    for (const auto& c : cases) {
        context.config = c.config;
        context.user = c.user;
        context.network = c.network;
        const auto report = sendAndCollect("load failed\nat line 2");
        EXPECT_EQ(report["query"], c.query);
        EXPECT_EQ(report["content_type"], "text/plain; charset=utf-8");
        EXPECT_EQ(report["body"], c.body);
    }
    const auto posted = server.received("/");
    // This has to be an ASSERT, because the next line indexes the list.
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].method, "POST");
}

TEST_F(ReportFixture, TokenValuesAreMaskedAndLongMessagesCut) {
    // The message holds tokens in both forms, as quoted JSON members and as name=value pairs, and
    // none of the four values may reach the server.
    const std::string body = sendAndCollect(
        R"({"data":{"auth_key":"k-123","sign":"s-456"}} access_token=t-789&synchronization_token=y-000)")
        ["body"];
    for (const char* secret : {"k-123", "s-456", "t-789", "y-000"})
        EXPECT_EQ(body.find(secret), std::string::npos) << secret << " in " << body;
    EXPECT_NE(body.find(R"("auth_key":"***")"), std::string::npos) << body;

    const size_t max = game::ErrorReportSender::MAX_MESSAGE_BYTES;
    // "é" is two bytes: an odd cut would split one, so the cut steps back a byte.
    const std::string longMessage = "x" + [&] {
        std::string s;
        for (size_t i = 0; i < max; ++i) s += "\xC3\xA9";
        return s;
    }();
    const std::string clean = game::ErrorReportSender::cleanMessage(longMessage);
    const size_t note = clean.find("\n[");
    ASSERT_NE(note, std::string::npos);
    // The expected position relies on an even limit. If it were 10, the message would be 21 bytes;
    // byte 10 is the second half of a letter, so 9 bytes are kept and the note reports 12 cut.
    EXPECT_EQ(note, max - 1);
    EXPECT_EQ(clean.substr(note),
              "\n[" + std::to_string(longMessage.size() - (max - 1)) + " more bytes cut]");
    EXPECT_EQ(game::ErrorReportSender::cleanMessage("short"), "short");
}

TEST_F(ReportFixture, AReportThatCannotBeSentIsDropped) {
    game::ErrorReportSender offline(web, context,
                                    "http://errors.kestrova.example");  // plain http off loopback
    game::ErrorReportSender nowhere(web, context, "http://127.0.0.1:1");
    offline.sendReport("one");
    nowhere.sendReport("two");
    // Without this wait the list would be empty simply because nothing had had time to arrive.
    EXPECT_TRUE(testsupport::turnUntil(loop, [&] { return web.runningCount() == 0; }));
    EXPECT_TRUE(server.reports().empty());
}
