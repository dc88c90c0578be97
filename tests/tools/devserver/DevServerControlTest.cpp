/*
 * Tests the means by which a test steers a running DevServer: injected faults, the log of received
 * requests, the maintenance window, error reports and progress put in place. The same state is
 * reached both by direct calls on the server object and through the /control routes, and its
 * effect is then observed with ordinary game requests. The last two tests cover shutdown, first of
 * a server holding a poll and then of the standalone program run as a child process.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "DevServerFixture.h"

using json = nlohmann::json;

TEST_F(DevServerFixture, FaultsApplyToTheNextRequestsOfTheirPath) {
    const Session s = login();
    const std::string poll = "/api/session.getChanges";
    devserver::Fault locked;
    locked.path = "/api/storage.applyChanges";
    locked.error = "api.synchronization_locked";
    // The fault answers two requests and is then spent, so the third upload reaches the normal
    // handler and gets an empty processed list.
    locked.count = 2;
    server.addFault(locked);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(postJson(locked.path, json::array(), auth(s)).body["error"]["code"],
                  "api.synchronization_locked");
    EXPECT_EQ(postJson(locked.path, json::array(), auth(s)).body["data"]["processed"], json::array());

    // Through the control API: a forced status, then merged members.
    const json body = {
        {"client_description", ""}, {"device_info", json::object()}, {"friends", json::array()}};
    EXPECT_EQ(postJson("/control/fault", {{"path", "/api/session.init"}, {"status", "need_confirm"}}).status,
              200);
    // The forced status brings a confirm_key with it, so a client can go on to the confirmation
    // step.
    const Answer asked = postJson("/api/session.init", body, auth(s));
    EXPECT_EQ(asked.body["data"]["status"], "need_confirm");
    EXPECT_TRUE(asked.body["data"].contains("confirm_key"));
    // A merge fault leaves the answer in place and sets the given members inside its data.
    postJson("/control/fault", {{"path", "/api/session.init"}, {"merge", {{"need_reload_progress", true}}}});
    EXPECT_EQ(postJson("/api/session.init", body, auth(s)).body["data"]["need_reload_progress"], true);

    // This fault sends its body as plain text. "down" is not JSON, so the check reads text and not
    // body. The request after it finds the normal health answer again.
    postJson("/control/fault", {{"path", "/actuator/health"}, {"httpStatus", 503}, {"body", "down"}});
    const Answer down = get("/actuator/health");
    EXPECT_EQ(down.status, 503);
    EXPECT_EQ(down.text, "down");
    EXPECT_EQ(get("/actuator/health").body["status"], "UP");

    // An answer fault supplies the whole JSON body, so the poll returns a claim list although
    // nothing was queued for the account.
    postJson("/control/fault",
             {{"path", poll}, {"answer", {{"data", {{"storage", {{"claim", json::array()}}}}}}}});
    EXPECT_TRUE(get(poll, auth(s)).body["data"]["storage"]["claim"].is_array());

    postJson("/control/fault", {{"path", "/api/system.getVersion"}, {"drop", true}});
    // Calls the client directly because the question is whether a result exists at all; the
    // fixture's get() would flatten that to status 0.
    const auto dropped = client().Get("/api/system.getVersion");
    EXPECT_FALSE(dropped) << "the connection closes without an answer";
    EXPECT_EQ(get("/api/system.getVersion").status, 200);

    postJson("/control/fault", {{"path", "/api/system.getVersion"}, {"delayMs", 200}});
    // The clock starts after the fault is registered, so that call is not measured. The bound is
    // 190 ms for a 200 ms delay, which leaves some slack for timers.
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(get("/api/system.getVersion").status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(190));
    // Each fault was used up by the request it was meant for, so none is left to disturb a later
    // call.
    EXPECT_EQ(get("/control/faults").body, json::array());
}

TEST_F(DevServerFixture, ReceivedRequestsShowHeadersAsSentAndRawBodies) {
    const Session s = login();
    // login() itself makes three requests. Dropping them lets the log be indexed from 0 below.
    server.clearReceived();
    get("/api/session.getChanges", {{"X-Authorization", s.access}, {"X-Synchronization", ""}});
    post("/api/users.sendGift?x=1", "auth_key=f+1&item_id=a%26b",
         "application/x-www-form-urlencoded; charset=utf-8", {{"X-Authorization", s.access}});
    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "GET");
    // A header sent with an empty value is reported as an empty string, while one that was not
    // sent gives nullopt; the second request below has no such header.
    EXPECT_EQ(received[0].header("X-Synchronization"), std::optional<std::string>(""));
    EXPECT_EQ(received[1].header("x-synchronization"), std::nullopt);
    EXPECT_EQ(received[1].query, "x=1");
    // The body is kept undecoded: the plus sign and %26 are still there as sent.
    EXPECT_EQ(received[1].body, "auth_key=f+1&item_id=a%26b");
    // The lookup ignores case, so the lower-case name finds the header.
    EXPECT_EQ(received[1].header("content-type"), "application/x-www-form-urlencoded; charset=utf-8");
    // The log is matched on the path alone; the "?x=1" of the request does not prevent the match.
    EXPECT_EQ(server.received("/api/users.sendGift").size(), 1u);

    // The filter value is percent-decoded before it is compared, and one of the two logged
    // requests remains.
    const Answer listed = get("/control/requests?path=%2Fapi%2Fsession.getChanges");
    ASSERT_EQ(listed.body.size(), 1u) << listed.text;
    EXPECT_EQ(listed.body[0]["path"], "/api/session.getChanges");
    // Headers are listed as [name, value] pairs, with the name spelled as it was sent and an empty
    // value kept.
    EXPECT_NE(std::find(listed.body[0]["headers"].begin(), listed.body[0]["headers"].end(),
                        json::array({"X-Synchronization", ""})),
              listed.body[0]["headers"].end());
    EXPECT_EQ(client().Delete("/control/requests")->status, 200);
    // The DELETE call that emptied the log does not show up in it either.
    EXPECT_TRUE(server.received().empty());
}

TEST_F(DevServerFixture, MaintenanceFileHealthAndErrorReports) {
    EXPECT_EQ(get("/tech.json").status, 404);
    // One time is given as a number and the other as text, and both must come back in the form
    // they had.
    postJson("/control/maintenance", {{"start_time", 1800000000000}, {"end_time", "2027-01-01T10:00:00Z"}});
    const Answer window = get("/tech.json");
    EXPECT_EQ(window.status, 200);
    EXPECT_EQ(window.body["start_time"], 1800000000000);
    EXPECT_EQ(window.body["end_time"], "2027-01-01T10:00:00Z");
    client().Delete("/control/maintenance");
    EXPECT_EQ(get("/tech.json").status, 404);

    EXPECT_EQ(get("/actuator/health?cache=no+cache").body["status"], "UP");

    // Error reports are posted to the root path. The body contains a real line break and must be
    // stored with it, unparsed.
    const Answer report = post("/?type=game_log&application=quennet&snid=offline",
                               "application=quennet&message=\nboom", "text/plain; charset=utf-8");
    EXPECT_EQ(report.status, 200);
    const json reports = get("/control/reports").body;
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["query"], "type=game_log&application=quennet&snid=offline");
    EXPECT_EQ(reports[0]["content_type"], "text/plain; charset=utf-8");
    EXPECT_EQ(reports[0]["body"], "application=quennet&message=\nboom");
}

// Progress put in place through the control API replaces the account's rows, and the next
// session start (only that one) tells the device to reload it. Rows of another shape are
// refused whole and keep what was there.
TEST_F(DevServerFixture, ProgressPutInPlaceIsServedAndReloadedAtTheNextSessionStartOnly) {
    Session s = login();
    // Stores level 3 first, so the level 5 row read back later proves a replacement.
    ASSERT_EQ(postJson("/api/storage.applyChanges", json::array({levelCase("1", 3)}), auth(s)).status, 200);
    // Rows are grouped by type, and each type holds a list of objects that carry their key in
    // "@pk".
    const json rows = {{"profile", {{{"@pk", "me"}, {"level", 5}, {"health", 2}}}},
                       {"item", {{{"@pk", "case_1:lamp"}, {"amount", 1}}}}};
    EXPECT_EQ(postJson("/control/progress", {{"identifier", s.identifier}, {"rows", rows}}).status, 200);
    EXPECT_EQ(get("/control/progress?identifier=" + s.identifier).body, rows);

    const json body = {
        {"client_description", ""}, {"device_info", json::object()}, {"friends", json::array()}};
    // The first start reports the reload and the second does not. The token from each start is
    // carried into the next call.
    for (const bool reload : {true, false}) {
        const Answer started = postJson("/api/session.init", body, auth(s));
        ASSERT_EQ(started.body["data"]["status"], "captured") << started.text;
        EXPECT_EQ(started.body["data"]["need_reload_progress"], reload);
        s.sync = started.body["data"]["synchronization_token"];
    }
    // The types are compared one by one because a read of all types may also list types that have
    // no rows.
    const json all = get("/api/storage.getData?data_types=all", auth(s)).body["data"];
    EXPECT_EQ(all["profile"], rows["profile"]);
    EXPECT_EQ(all["item"], rows["item"]);

    // In order: not an object, a row without "@pk", a single object where a list of rows belongs,
    // and a valid profile beside an item row that is a number. The last one shows that a good part
    // is not applied when another part is refused.
    for (const json& bad :
         {json::array(), json{{"profile", {{{"level", 1}}}}}, json{{"profile", {{"@pk", "me"}}}},
          json{{"profile", {{{"@pk", "me"}}}}, {"item", {7}}}}) {
        SCOPED_TRACE(bad.dump());
        const Answer refused = postJson("/control/progress", {{"identifier", s.identifier}, {"rows", bad}});
        EXPECT_EQ(refused.status, 400);
        EXPECT_EQ(refused.body["error"]["code"], "api.bad_request");
    }
    EXPECT_EQ(get("/control/progress?identifier=" + s.identifier).body, rows);
    EXPECT_EQ(postJson("/api/session.init", body, auth(s)).body["data"]["need_reload_progress"], false)
        << "a refused call marks no reload";
    // No account has this identifier, so even well-formed rows are refused.
    EXPECT_EQ(postJson("/control/progress", {{"identifier", "99"}, {"rows", rows}}).status, 400);
}

TEST_F(DevServerFixture, StopWakesAHeldPoll) {
    const Session s = login();
    // The hold is far longer than the limit checked at the end, so the poll cannot finish by
    // running out its time.
    server.setPollHoldMs(60000);
    Answer held;
    std::thread poll([&] { held = get("/api/session.getChanges", auth(s)); });
    // Gives the thread time to get its request to the server before the stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto before = std::chrono::steady_clock::now();
    server.stop();
    poll.join();
    // The limit also lies below the fixture's 5 second read timeout, so a client that merely gave
    // up would fail this check.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
}

TEST(DevServerExecutable, PrintsItsAddressFirstAndServesUntilTerminated) {
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, and the child's copy of the
    // read end is closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // argv needs pointers to mutable characters, so the path is copied into an array. The list
    // must end with a null pointer.
    char program[] = KESTROVA_DEVSERVER_PATH;
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
    // The actions are no longer needed once the child runs. The parent then closes its own write
    // end; while that stayed open, reading would not report end of file if the child exited early.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits in slices of 100 ms so that the deadline is checked even when the child prints
    // nothing. Text is collected until a newline arrives, since one read may return part of a
    // line.
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        pollfd readable{out[0], POLLIN, 0};
        if (::poll(&readable, 1, 100) != 1) continue;
        char buffer[256];
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        line.append(buffer, static_cast<size_t>(got));
    }
    // The first line is "listening on 127.0.0.1:PORT".
    const std::string prefix = "listening on 127.0.0.1:";
    const size_t newline = line.find('\n');
    // Takes the text between the prefix and the newline. The prefix has 23 characters, so with
    // port 8080 the newline is at 27 and four characters are cut out. A different beginning or no
    // newline gives an empty string.
    const std::string port = newline == std::string::npos || line.rfind(prefix, 0) != 0
                                 ? std::string()
                                 : line.substr(prefix.size(), newline - prefix.size());
    // Digits only and at most five of them, so std::stoi below cannot throw.
    const bool listening =
        !port.empty() && port.find_first_not_of("0123456789") == std::string::npos && port.size() <= 5;
    int status = 0;
    // A bad first line is not asserted here, because leaving the test early would skip the signal
    // and the wait below and leave the child running.
    if (listening) {
        httplib::Client client("127.0.0.1", std::stoi(port));
        const auto health = client.Get("/actuator/health");
        EXPECT_TRUE(health && health->status == 200);
    }
    ::kill(pid, SIGTERM);
    ::waitpid(pid, &status, 0);
    ::close(out[0]);
    EXPECT_TRUE(listening) << line;
    // The child has to handle SIGTERM and exit with 0; being ended by the signal itself would make
    // WIFEXITED false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
