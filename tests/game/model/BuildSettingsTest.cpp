/*
 * Feeds JSON to BuildSettings directly through fromValue() and from disk through load(), and
 * checks that unusable values end up as empty strings rather than errors. load() takes no path: it
 * finds build_settings.json through the ApplicationFolders installed beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/model/BuildSettings.h"
#include "platform/core/Value.h"
#include "platform/runtime/ApplicationFolders.h"
#include "support/TempDir.h"

using game::BuildSettings;
using platform::core::Value;

TEST(BuildSettings, OnlyWebAddressesAreKeptAndTheCharactersAreRead) {
    const BuildSettings settings = BuildSettings::fromValue(Value::fromJson(R"json({
        "privacyPolicyUrl": "https://kestrova.example/privacy/",
        "vkGroupUrl": "javascript:alert(1)",
        "vkGamesUrl": "file:///etc/passwd",
        "fbGroupUrl": 7,
        "feedbackSite": "https://support.example//",
        "rateUsCharacters": {"player": "vera", "playerSad": "vera_sad", "second": 3}})json"));
    EXPECT_EQ(settings.privacyPolicyUrl, "https://kestrova.example/privacy/");
    EXPECT_EQ(settings.vkGroupUrl, "");
    EXPECT_EQ(settings.vkGamesUrl, "");
    EXPECT_EQ(settings.fbGroupUrl, "");
    // Both trailing slashes are cut from this address, while privacyPolicyUrl keeps its own.
    EXPECT_EQ(settings.feedbackSite, "https://support.example");
    EXPECT_EQ(settings.rateUsPlayerCharacter, "vera");
    EXPECT_EQ(settings.rateUsPlayerSadCharacter, "vera_sad");
    EXPECT_EQ(settings.rateUsSecondCharacter, "");
}

TEST(BuildSettings, AMissingOrBrokenFileSetsNothing) {
    testsupport::TempDir dir;
    platform::runtime::ApplicationFolders::install(
        platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
    EXPECT_EQ(BuildSettings::load().privacyPolicyUrl, "");
    std::filesystem::create_directories(dir / "app");
    // The closing brace is missing, so the whole file counts for nothing although the address is
    // readable. The temporary stream closes at the end of the statement, which puts the text on
    // disk before load() opens it.
    std::ofstream(dir / "app" / "build_settings.json") << R"({"privacyPolicyUrl": "https://p.test/")";
    EXPECT_EQ(BuildSettings::load().privacyPolicyUrl, "");
    std::ofstream(dir / "app" / "build_settings.json") << R"({"privacyPolicyUrl": "https://p.test/"})";
    EXPECT_EQ(BuildSettings::load().privacyPolicyUrl, "https://p.test/");
}
