/*
 * Gives each test its own started server and short helpers that turn HTTP exchanges into plain
 * values. The login steps build on each other: create yields a key and sign, those yield an access
 * token, and that token opens a session whose synchronisation token later calls send along.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/DevServer.h"

// A running DevServer and a plain HTTP client for it, with the login steps every
// game request needs.
struct DevServerFixture : ::testing::Test {
    using json = nlohmann::json;

    // Status 0 with a null body means that no HTTP answer arrived. text keeps the raw body even
    // when it is not JSON.
    struct Answer {
        int status = 0;
        json body;
        std::string text;
    };
    struct Session {
        std::string identifier, authKey, sign, access, sync;
    };

    // Options are filled in by a lambda called on the spot, because the server takes them when it
    // is constructed. The 300 ms hold keeps polls with nothing to deliver short.
    devserver::DevServer server{[] {
        devserver::DevServer::Options options;
        options.pollHoldMs = 300;
        return options;
    }()};

    void SetUp() override { server.start(); }

    // Each call makes a new client, so helpers may be used from several threads at once without
    // sharing a connection. Reads give up after 5 seconds.
    httplib::Client client() const {
        httplib::Client c("127.0.0.1", server.port());
        c.set_read_timeout(5, 0);
        return c;
    }

    static Answer read(const httplib::Result& result) {
        Answer answer;
        if (!result) return answer;
        answer.status = result->status;
        answer.text = result->body;
        // With exceptions turned off, a body that is not JSON becomes a discarded value and does
        // not throw.
        answer.body = json::parse(result->body, nullptr, false);
        return answer;
    }

    Answer get(const std::string& target, const httplib::Headers& headers = {}) const {
        return read(client().Get(target.c_str(), headers));
    }
    Answer post(const std::string& target, const std::string& body, const std::string& type,
                const httplib::Headers& headers = {}) const {
        return read(client().Post(target.c_str(), headers, body, type.c_str()));
    }
    Answer postJson(const std::string& target, const json& body, const httplib::Headers& headers = {}) const {
        return post(target, body.dump(), "application/json; charset=utf-8", headers);
    }

    // Pass false for withSync when the request must carry no synchronisation header at all, as on
    // the first session start.
    static httplib::Headers auth(const Session& s, bool withSync = true) {
        httplib::Headers headers{{"X-Authorization", s.access}, {"accept", "application/json"}};
        if (withSync) headers.emplace("X-Synchronization", s.sync);
        return headers;
    }

    // A device account with access (no session yet).
    Session access(const std::string& platform = "android") const {
        Session s;
        const Answer created = get("/api/account.create?platform=" + platform);
        s.authKey = created.body["data"]["auth_key"];
        s.sign = created.body["data"]["sign"];
        const Answer granted = get("/api/account.getAccess?auth_key=" + s.authKey + "&sign=" + s.sign +
                                   "&platform=" + platform + "&device_info=Linux+6%3AKestrova");
        s.access = granted.body["data"]["access_token"];
        s.identifier = granted.body["data"]["identifier"];
        return s;
    }

    // Access and a captured session.
    Session login() const {
        Session s = access();
        const Answer started = postJson(
            "/api/session.init",
            {{"client_description", ""}, {"device_info", json::object()}, {"friends", json::array()}},
            auth(s, false));
        s.sync = started.body["data"]["synchronization_token"];
        return s;
    }

    // One change-log entry that sets the level in the "me" row of the profile. The timestamp is
    // fixed, so entries differ by id and level alone.
    static json levelCase(const std::string& id, int level) {
        return {{"id", id},
                {"timestamp", 1},
                {"context", {{"@type", "level_up"}, {"level", level}}},
                {"actions", {{{"@type", "profile"}, {"@pk", "me"}, {"level", level}}}}};
    }
};
