/*
 * Tests the HTTP client against real peers on this machine: a recording server, a silent listener,
 * a peer that drops connections and a TLS server with a self-signed certificate. A request is
 * built, given callbacks that fill an Outcome and handed to the client; nothing is reported until
 * the event loop is turned, so the tests turn it until the outcome is there. The loop runs on a
 * virtual clock, which lets the timeout test move time by hand. Servers run on their own threads,
 * so tests that own such a thread join it before they assert.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "KeepAlivePeer.h"
#include "RawListener.h"
#include "TestHttpServer.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/FormEncoding.h"
#include "platform/runtime/WebClient.h"
#include "platform/runtime/WebRequest.h"
#include "support/TurnUntil.h"

using namespace platform;
using runtime::WebRequest;
using Kind = WebRequest::Failure::Kind;

namespace {

// What one request reported. `calls` counts completions and failures together, so a request that
// reports twice does not pass for one that reports once.
struct Outcome {
    std::optional<WebRequest::Response> response;
    std::optional<WebRequest::Failure> failure;
    int calls = 0;
    bool done() const { return calls > 0; }
};

// Both callbacks keep a reference to `outcome`, so it has to live until the request can no longer
// report.
std::shared_ptr<WebRequest> watched(std::shared_ptr<WebRequest> request, Outcome& outcome) {
    request->onComplete([&outcome](const WebRequest::Response& r) {
        outcome.response = r;
        ++outcome.calls;
    });
    request->onFailure([&outcome](const WebRequest::Failure& f) {
        outcome.failure = f;
        ++outcome.calls;
    });
    return request;
}

// Order of the members matters: the loop uses the clock and the client uses the loop, so they are
// made in that order and destroyed in reverse. The server goes first.
struct WebFixture : ::testing::Test {
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    runtime::WebClient web{loop};
    TestHttpServer http;

    void SetUp() override {
        http.server.Get("/echo", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        http.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "text/plain");
        });
        http.server.Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            res.status = 503;
            res.set_content(R"({"error":{"code":"busy"}})", "application/json");
        });
        // The handlers are registered before the server thread starts, so it never serves with
        // half of them in place.
        http.start();
    }

    // Sends the request and turns the loop until one of the callbacks has run. If none does in
    // time the check fails here and the outcome comes back empty, which is why callers assert on
    // response or failure before reading it.
    Outcome run(const std::shared_ptr<WebRequest>& request) {
        Outcome outcome;
        web.send(watched(request, outcome));
        EXPECT_TRUE(testsupport::turnUntil(loop, [&] { return outcome.done(); }));
        return outcome;
    }
};

}  // namespace

TEST(FormEncoding, EncodesComponentsAsUrlForms) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Form rules: a space becomes a plus, letters, digits and "-._*" stay, and other bytes become
    // %XX one by one. The two UTF-8 bytes of "é" thus give "%C3%A9".
    const Case cases[] = {
        {"no cache", "no+cache"},        {"a&b=c", "a%26b%3Dc"}, {"keep-._*09AZaz", "keep-._*09AZaz"},
        {"/?#+%", "%2F%3F%23%2B%25"},    {"\xC3\xA9", "%C3%A9"}, {"", ""},
        {"line\nbreak", "line%0Abreak"},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::FormEncoding::encodeComponent(c.in), c.out) << c.in;
    EXPECT_EQ(runtime::FormEncoding::encode({{"auth_keys", "1,2"}, {"x y", ""}}), "auth_keys=1%2C2&x+y=");
}

TEST(WebClientAddress, AllowsHttpsAnywhereAndPlainHttpOnlyToLoopback) {
    struct Case {
        const char* address;
        bool allowed;
    };
    // The whole host has to match. A name that only begins with "localhost", or a loopback address
    // placed before an "@", does not count. Scheme and host are compared without regard to case.
    const Case cases[] = {
        {"https://game.example.com/api/x", true},
        {"http://127.0.0.1:8080/api/x", true},
        {"http://localhost/api", true},
        {"HTTP://LOCALHOST:1/", true},
        {"http://[::1]:9/", true},
        {"http://game.example.com/api", false},
        {"http://127.0.0.2:80/", false},
        {"http://localhost.example.com/", false},
        {"http://127.0.0.1@game.example.com/", false},  // user information, not the host
        {"ftp://127.0.0.1/file", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
    };
    // checkAddress returns the reason for a refusal, so an empty result means the address is
    // allowed.
    for (const auto& c : cases)
        EXPECT_EQ(runtime::WebClient::checkAddress(c.address).empty(), c.allowed) << c.address;
}

TEST(WebRequestAddress, LogFormDropsQueryFragmentAndUserInformation) {
    EXPECT_EQ(WebRequest::loggableAddress("https://u:pw@h.example:8/a/b?access_token=t#f"),
              "https://h.example:8/a/b");
    EXPECT_EQ(WebRequest::loggableAddress("http://127.0.0.1/x#y"), "http://127.0.0.1/x");
    auto request = WebRequest::create(WebRequest::Method::Get, "http://h/p?a=1#frag");
    request->addQuery("cache", "no cache");
    // The pair joins the query already there with "&" and goes before the fragment; appended at
    // the end, it would become part of the fragment.
    EXPECT_EQ(request->address(), "http://h/p?a=1&cache=no+cache#frag");
}

TEST_F(WebFixture, GetCarriesQueryPairsAndHeadersAndCompletesWithStatusAndBody) {
    auto request = WebRequest::create(WebRequest::Method::Get, http.url("/echo"));
    request->addQuery("cache", "no cache").addQuery("q", "a&b=c/\xC3\xA9");
    request->setHeader("accept", "application/json")
        .setHeader("Content-Type", WebRequest::JSON_TYPE)
        .setHeader("ACCEPT", "application/json")  // replaces, not adds
        .setNoCache();
    const Outcome outcome = run(request);
    ASSERT_TRUE(outcome.response);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.response->status, 200);
    EXPECT_EQ(outcome.response->body, "hello");
    EXPECT_EQ(request->state(), WebRequest::State::Completed);

    const auto received = http.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/echo?cache=no+cache&q=a%26b%3Dc%2F%C3%A9");
    const auto& headers = received[0].headers;
    // "accept" and "ACCEPT" are the same header, so setting it twice must leave one on the wire.
    EXPECT_EQ(headers.count("Accept"), 1u);
    EXPECT_EQ(headers.find("Accept")->second, "application/json");
    EXPECT_EQ(headers.find("Content-Type")->second, WebRequest::JSON_TYPE);
    EXPECT_EQ(headers.find("Cache-Control")->second, "no-cache");
}

TEST_F(WebFixture, AHeaderWithAnEmptyValueIsStillSent) {
    // A raw socket is used here because the test needs the bytes as sent, not headers a server
    // library has parsed.
    RawListener peer;
    auto request =
        WebRequest::create(WebRequest::Method::Get, "http://127.0.0.1:" + std::to_string(peer.port()));
    // libcurl drops a header handed to it as a name and colon with nothing after it, so the empty
    // value needs its own treatment to be sent.
    request->setHeader("X-Authorization", "").setHeader("X-Synchronization", "s");
    Outcome outcome;
    web.send(watched(request, outcome));
    std::string head;
    // serveOnce blocks while it waits, and the loop has to turn on this thread, so the answer
    // comes from another. A connection made before accept waits in the listener's queue.
    std::thread server(
        [&] { head = peer.serveOnce("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n"); });
    const bool done = testsupport::turnUntil(loop, [&] { return outcome.done(); });
    // Joined before the first ASSERT: that macro returns from the test on failure, and destroying
    // a thread that is still joinable ends the process. The join also makes `head` ready to read
    // here.
    server.join();
    ASSERT_TRUE(done);
    EXPECT_TRUE(outcome.response);
    EXPECT_NE(head.find("\r\nX-Authorization:\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nX-Synchronization: s\r\n"), std::string::npos) << head;
}

TEST_F(WebFixture, PostSendsTextJsonAndFormBodiesWithTheirContentTypes) {
    struct Case {
        std::function<void(WebRequest&)> fill;
        std::string contentType;
        std::string body;
    };
    // The last case sets no body at all: the post must still go out, with empty content.
    const Case cases[] = {
        {[](WebRequest& r) {
             r.setFormBody({{"auth_key", "f 1"}, {"type", "gift"}, {"item_id", "a&b"}});
         },
         WebRequest::FORM_TYPE, "auth_key=f+1&type=gift&item_id=a%26b"},
        {[](WebRequest& r) { r.setJsonBody(R"([{"id":"0"}])"); }, WebRequest::JSON_TYPE, R"([{"id":"0"}])"},
        {[](WebRequest& r) { r.setTextBody("line one\nline two"); }, WebRequest::TEXT_TYPE,
         "line one\nline two"},
        {[](WebRequest&) {}, "", ""},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::create(WebRequest::Method::Post, http.url("/echo"));
        c.fill(*request);
        const Outcome outcome = run(request);
        ASSERT_TRUE(outcome.response) << c.body;
        EXPECT_EQ(outcome.response->body, c.body);
        // The server keeps adding to one list during the loop, so the newest entry belongs to this
        // case.
        const auto received = http.received().back();
        EXPECT_EQ(received.method, "POST");
        EXPECT_EQ(received.body, c.body);
        // An empty type means that the case sets none, and the header is then left unchecked.
        if (!c.contentType.empty()) {
            EXPECT_EQ(received.headers.find("Content-Type")->second, c.contentType);
        }
        // libcurl can add "Expect: 100-continue" to a post and hold the body back while it waits
        // for an interim answer; no such header may arrive.
        EXPECT_EQ(received.headers.count("Expect"), 0u);
    }
}

TEST_F(WebFixture, StatusOutsideSuccessFailsWithTheBodyReceived) {
    const Outcome busy = run(WebRequest::create(WebRequest::Method::Get, http.url("/busy")));
    ASSERT_TRUE(busy.failure);
    // A bad status shares the kind Io with transport failures. The status tells them apart: 503
    // here, 0 when no answer came.
    EXPECT_EQ(busy.failure->kind, Kind::Io);
    EXPECT_EQ(busy.failure->status, 503);
    EXPECT_EQ(busy.failure->body, R"({"error":{"code":"busy"}})");

    const Outcome missing = run(WebRequest::create(WebRequest::Method::Get, http.url("/nowhere")));
    ASSERT_TRUE(missing.failure);
    EXPECT_EQ(missing.failure->status, 404);
}

TEST_F(WebFixture, NoListenerIsAnIoFailureWithoutStatus) {
    const int port = http.port();
    // Stopping the server leaves a port on which nothing listens, so the connection is refused and
    // there is no status to report.
    http.stop();
    const Outcome outcome = run(
        WebRequest::create(WebRequest::Method::Get, "http://127.0.0.1:" + std::to_string(port) + "/echo"));
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, Kind::Io);
    EXPECT_EQ(outcome.failure->status, 0);
}

TEST_F(WebFixture, IdleTimeOutEndsARequestToAStalledServerOnTheLoopClock) {
    RawListener stalled;
    Outcome outcome;
    auto request =
        WebRequest::create(WebRequest::Method::Get, "http://127.0.0.1:" + std::to_string(stalled.port()));
    // The limit is 1000 ms of loop time. After 900 the request must still be running; 150 more
    // make 1050, past the limit.
    request->setIdleTimeoutMs(1000);
    web.send(watched(request, outcome));
    // Real time for the connection to be made and the request written, no loop time.
    for (int i = 0; i < 20; ++i) loop.turn();
    EXPECT_FALSE(outcome.done());
    clock.advance(900);
    loop.turn();
    EXPECT_FALSE(outcome.done());
    clock.advance(150);
    ASSERT_TRUE(testsupport::turnUntil(
        loop, [&] { return outcome.done(); }, std::chrono::milliseconds(2000)));
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, Kind::Timeout);
    EXPECT_EQ(web.runningCount(), 0u);
}

// libcurl sends a request again when a connection it reuses closes without an answer;
// a request sent once is never sent on a reused connection, so it arrives once and fails.
TEST_F(WebFixture, ARequestSentOnceArrivesOnceWhenItsConnectionCloses) {
    for (const bool once : {false, true}) {
        SCOPED_TRACE(once ? "sent once" : "default");
        KeepAlivePeer peer;
        // A first answered request leaves a connection open that the next one could reuse.
        ASSERT_TRUE(run(WebRequest::create(WebRequest::Method::Get, peer.url("/ok"))).response);
        auto dropped = WebRequest::create(WebRequest::Method::Get, peer.url("/drop"));
        dropped->setSendOnce(once);
        const Outcome outcome = run(dropped);
        ASSERT_TRUE(outcome.failure);
        EXPECT_EQ(outcome.failure->kind, Kind::Io);
        const auto paths = peer.paths();
        // By default "/drop" arrives on the reused connection, is dropped, and is sent again on a
        // new one: 2 arrivals. Sent once, it starts on a new connection and is not repeated: 1
        // arrival.
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "/drop"), once ? 1 : 2)
            << "the default shows libcurl's resend on a fresh connection";
    }
}

TEST_F(WebFixture, FireAndForgetCompletesAfterTheCallerDropsTheRequest) {
    bool completed = false;
    {
        // The test's only pointer ends with this block, so the client has to keep the request
        // alive until it has completed.
        auto request = WebRequest::create(WebRequest::Method::Post, http.url("/echo"));
        request->setTextBody("report").onComplete([&](const WebRequest::Response&) { completed = true; });
        web.send(request);
    }
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return completed; }));
    EXPECT_EQ(http.received().back().body, "report");
    EXPECT_EQ(web.runningCount(), 0u);
}

TEST_F(WebFixture, CancelledRequestsAndOnesOfADestroyedClientHearNothing) {
    RawListener stalled;
    const std::string address = "http://127.0.0.1:" + std::to_string(stalled.port());
    Outcome cancelled;
    auto request = watched(WebRequest::create(WebRequest::Method::Get, address), cancelled);
    web.send(request);
    loop.turn();
    // Cancelling takes effect at once: state and running count are checked without turning the
    // loop again.
    request->cancel();
    EXPECT_EQ(request->state(), WebRequest::State::Cancelled);
    EXPECT_EQ(web.runningCount(), 0u);

    Outcome orphaned;
    auto other = std::make_unique<runtime::WebClient>(loop);
    auto second = watched(WebRequest::create(WebRequest::Method::Get, address), orphaned);
    other->send(second);
    loop.turn();
    // Destroying the client cancels what it was running. The test still holds the request, so its
    // state can be read afterwards.
    other.reset();
    EXPECT_EQ(second->state(), WebRequest::State::Cancelled);
    // Gives a late callback the chance to arrive; without these turns the two checks below would
    // prove little.
    for (int i = 0; i < 20; ++i) loop.turn();
    EXPECT_FALSE(cancelled.done());
    EXPECT_FALSE(orphaned.done());
    // A cancelled request cannot be used again; sending it throws at the call and not through the
    // callbacks.
    EXPECT_THROW(web.send(request), core::MessageError);
}

TEST_F(WebFixture, PlainHttpToAnotherHostIsRefusedBeforeConnecting) {
    // 127.0.0.2 is this machine too, so the test can watch for a connection attempt;
    // the client allows plain http only to 127.0.0.1, localhost and ::1.
    RawListener other("127.0.0.2");
    Outcome outcome;
    web.send(
        watched(WebRequest::create(WebRequest::Method::Get,
                                   "http://127.0.0.2:" + std::to_string(other.port()) + "/api?sign=s3cr3t"),
                outcome));
    EXPECT_FALSE(outcome.done()) << "the outcome arrives on a later turn, not inside send";
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return outcome.done(); }));
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, Kind::Security);
    EXPECT_NE(outcome.failure->message.find("loopback"), std::string::npos) << outcome.failure->message;
    // The failure text may be logged, so the value from the query must not appear in it.
    EXPECT_EQ(outcome.failure->message.find("s3cr3t"), std::string::npos);
    // Looks into the listener's queue, where even a connection that sent nothing would be waiting.
    EXPECT_FALSE(other.acceptedAny());
}

TEST_F(WebFixture, HeaderValuesWithLineBreaksAreRefused) {
    auto request = WebRequest::create(WebRequest::Method::Get, http.url("/echo"));
    // Written out as it is, the line break would end this header and make the rest a header of its
    // own.
    request->setHeader("X-Authorization", "token\r\nX-Injected: 1");
    const Outcome outcome = run(request);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, Kind::Security);
    // The refusal comes before anything is sent, so no handler has run.
    EXPECT_TRUE(http.received().empty());
}

TEST_F(WebFixture, ACallbackThatThrowsDoesNotSwallowTheOthers) {
    bool second = false;
    auto first = WebRequest::create(WebRequest::Method::Get, http.url("/echo"));
    // The exception is thrown inside the loop's turn. It must neither leave the loop nor keep the
    // other request from being reported.
    first->onComplete([](const WebRequest::Response&) { throw std::runtime_error("listener broke"); });
    auto other = WebRequest::create(WebRequest::Method::Get, http.url("/echo"));
    other->onComplete([&](const WebRequest::Response&) { second = true; });
    web.send(first);
    web.send(other);
    // The two answers may come in either order, in one turn or in two.
    ASSERT_TRUE(
        testsupport::turnUntil(loop, [&] { return second && first->state() != WebRequest::State::Running; }));
    // The state tells how the request ended, not how its listener behaved, so it is Completed
    // despite the exception.
    EXPECT_EQ(first->state(), WebRequest::State::Completed);
}

namespace {

// A certificate for 127.0.0.1 that no authority signed.
struct SelfSigned {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // Fills in the certificate and signs it with its own key. It is valid from now for 3600
    // seconds, one hour.
    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed.
        X509_set_issuer_name(cert, name);
        // Signing comes last because the signature covers the fields set above; changing one
        // afterwards would make it invalid.
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

}  // namespace

TEST(WebClientTls, AnUnverifiablePeerIsASecurityFailure) {
    // Declared before the server, so the key and certificate outlive it.
    SelfSigned identity;
    httplib::SSLServer server(identity.cert, identity.key);
    ASSERT_TRUE(server.is_valid());
    // Set by the handler on a server thread and read only after that thread is joined. It shows
    // whether a request got through in spite of the failed verification.
    bool reached = false;
    server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
        reached = true;
        res.set_content("ok", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    runtime::WebClient web{loop};
    Outcome outcome;
    web.send(watched(
        WebRequest::create(WebRequest::Method::Get, "https://127.0.0.1:" + std::to_string(port) + "/"),
        outcome));
    const bool done = testsupport::turnUntil(loop, [&] { return outcome.done(); });
    // The server is stopped and its thread joined before the ASSERTs, which could otherwise leave
    // the test with the thread still running.
    server.stop();
    thread.join();
    ASSERT_TRUE(done);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, Kind::Security) << outcome.failure->message;
    EXPECT_FALSE(reached);
}

TEST_F(WebFixture, AnAnswerLargerThanTheLimitFailsAndKeepsNothing) {
    // A second server, because the fixture's own is already running when the test body starts.
    TestHttpServer big;
    big.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(100000, 'x'), "application/octet-stream");
    });
    big.start();
    auto limited = WebRequest::create(WebRequest::Method::Get, big.url("/big"));
    // One byte less than the 100000 the server sends, so the request fails just past the limit.
    limited->setMaxResponseBytes(99999);
    const Outcome refused = run(limited);
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->kind, Kind::Io);
    EXPECT_EQ(refused.failure->message, "answer larger than 99999 bytes");
    // The part that had arrived is not handed over, unlike the body of an answer with a bad
    // status.
    EXPECT_TRUE(refused.failure->body.empty());

    auto exact = WebRequest::create(WebRequest::Method::Get, big.url("/big"));
    // The limit is inclusive: an answer of exactly 100000 bytes is taken whole.
    exact->setMaxResponseBytes(100000);
    const Outcome taken = run(exact);
    ASSERT_TRUE(taken.response);
    EXPECT_EQ(taken.response->body.size(), 100000u);
}
