/*
 * Runs the desktop Facebook and VK SDKs against canned JSON answers kept in a temporary folder.
 * SetUp installs that folder, builds both SDKs with default settings and writes a usual set of
 * answers. A test then calls an SDK, lets the loop run with turns, and reads back what the SDK
 * reported through heard or events. Both SDKs share one loop and one journal, so the journal's
 * readers pick entries by the SDK's name.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/native/EventJournal.h"
#include "platform/native/FacebookSdk.h"
#include "platform/native/VkSdk.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "support/TempDir.h"

namespace socialtest {

// The Graph answer on "me": Vera and two friends, one of them without a picture.
inline const char* const GRAPH_ME = R"({
  "id": "101", "name": "Vera Lind", "first_name": "Vera", "last_name": "Lind",
  "picture": {"data": {"url": "https://graph.test/101.jpg"}},
  "friends": {"data": [
    {"id": "201", "first_name": "Oleg", "last_name": "Sand", "link": "https://fb.test/201",
     "picture": {"data": {"url": "https://graph.test/201.jpg"}}},
    {"id": "202", "first_name": "Mira", "last_name": "Holm", "link": "https://fb.test/202"}
  ]}
})";

// The desktop stand-ins of both networks' SDKs over a fresh application folder whose
// answer files the test writes, with the journal kept in memory.
struct SocialSdkFixture : ::testing::Test {
    // The loop and the journal are built from the clock, so the clock is declared before them. The
    // SDKs come last and are destroyed first, while the loop and journal they were given still
    // exist.
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::native::EventJournal journal{clock, ""};
    std::unique_ptr<platform::native::FacebookSdk> facebook;
    std::unique_ptr<platform::native::VkSdk> vk;

    void SetUp() override {
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        std::filesystem::create_directories(dir / "storage");
        // Empty settings for both; a test that needs others calls makeSdks again.
        makeSdks({}, {});
        answer("fb_graph_me", GRAPH_ME);
        answer("vk_authorize", R"({"user_id": 501})");
        answer("vk_users.get", R"({"response": [{"id": 501, "first_name": "Vera", "last_name": "Lind",
            "photo_200": "https://vk.test/501.jpg", "screen_name": "vera"}]})");
        // The two lists hold different people, so a test can tell which one was used: Oleg and
        // Mira without photos for requests, Ivo with a photo for invitations.
        answer("vk_apps.getFriendsList_request", R"({"response": {"count": 2, "items": [
            {"id": 601, "first_name": "Oleg", "last_name": "Sand", "screen_name": "oleg"},
            {"id": 602, "first_name": "Mira", "last_name": "Holm", "screen_name": "mira"}]}})");
        answer("vk_apps.getFriendsList_invite", R"({"response": {"count": 1, "items": [
            {"id": 701, "first_name": "Ivo", "last_name": "Berg", "screen_name": "ivo",
             "photo_200": "https://vk.test/701.jpg"}]}})");
        answer("vk_apps.sendRequest_invite", R"({"response": 1})");
    }

    void makeSdks(platform::native::FacebookSdk::Settings fb, platform::native::VkSdk::Settings vkSettings) {
        // The new SDK is built before the assignment destroys the old one, so on a second call
        // both exist for a moment over the same loop and journal.
        facebook = std::make_unique<platform::native::FacebookSdk>(loop, journal, std::move(fb));
        vk = std::make_unique<platform::native::VkSdk>(loop, journal, std::move(vkSettings));
    }
    // The build's answer file "app:/social/<name>.json".
    void answer(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir / "app" / "social");
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file on return. Writing the same name again replaces the earlier answer.
        std::ofstream(dir / "app" / "social" / (name + ".json")) << text;
    }
    // Nothing here advances the virtual clock; a test waiting for timed work moves it itself.
    void turns(int count = 8) {
        for (int i = 0; i < count; ++i) loop.turn();
    }
    // The journal's lines of one SDK, each as its object.
    std::vector<platform::core::Value> heard(const std::string& sdk) const {
        std::vector<platform::core::Value> lines;
        for (const std::string& line : journal.lines()) {
            const platform::core::Value entry = platform::core::Value::fromJson(line);
            if (entry.get("sdk").toText() == sdk) lines.push_back(entry);
        }
        return lines;
    }
    // The events of one SDK in the order heard.
    std::vector<std::string> events(const std::string& sdk) const {
        std::vector<std::string> names;
        for (const auto& entry : heard(sdk)) {
            // An entry with event E, method M and type T reads "E M T"; an absent part leaves no
            // gap.
            std::string name = entry.get("event").toText();
            if (entry.has("method")) name += " " + entry.get("method").toText();
            if (entry.has("type")) name += " " + entry.get("type").toText();
            names.push_back(name);
        }
        return names;
    }
};

}  // namespace socialtest
