/*
 * Checks that server and error addresses come from the build defaults unless a NAME=URL option
 * replaces them, and that malformed options are refused. One test compares default settings with
 * settings made by fromOptions; the other runs a table of bad inputs through fromOptions alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/APIDataBase/ServerSettings.h"

using game::ServerSettings;

TEST(ServerSettingsTest, OptionsOverrideTheBuildDefaults) {
    const ServerSettings defaults;
    EXPECT_EQ(defaults.serverUrl("fb_production"), ServerSettings::DEFAULT_FB_URL);
    EXPECT_EQ(defaults.serverUrl("ru_production"), ServerSettings::DEFAULT_RU_URL);
    EXPECT_EQ(defaults.errorUrl(), ServerSettings::DEFAULT_ERROR_URL);
    // Looking up an unknown name gives an empty string and does not throw, whereas fromOptions
    // refuses the same name.
    EXPECT_EQ(defaults.serverUrl("staging"), "");

    const auto set =
        ServerSettings::fromOptions({"ru_production=http://127.0.0.1:8123/"}, "http://localhost:9");
    EXPECT_EQ(set.serverUrl("ru_production"), "http://127.0.0.1:8123") << "the trailing slash goes";
    EXPECT_EQ(set.serverUrl("fb_production"), ServerSettings::DEFAULT_FB_URL);
    EXPECT_EQ(set.errorUrl(), "http://localhost:9");
    EXPECT_TRUE(set.isDeploymentUrl("http://127.0.0.1:8123"));
    EXPECT_FALSE(set.isDeploymentUrl("http://127.0.0.1:8124"));
    // Since an unknown name yields an empty address, an empty address must not pass as a
    // deployment.
    EXPECT_FALSE(set.isDeploymentUrl(""));
}

TEST(ServerSettingsTest, BadOptionsAreRefusedWithTheirWord) {
    // Each row fills one input and leaves the other empty, so the refusal can only come from the
    // filled one.
    const struct {
        std::vector<std::string> servers;
        std::string errorUrl;
        std::string says;
    } cases[] = {
        {{"staging=https://a.example"}, "", "unknown server configuration \"staging\""},
        {{"fb_production"}, "", "--server needs NAME=URL, not \"fb_production\""},
        {{"=https://a.example"}, "", "--server needs NAME=URL"},
        {{"fb_production=ftp://a.example"}, "", "\"ftp://a.example\" is not an http or https address"},
        {{"fb_production=https://"}, "", "has no host"},
        {{"fb_production=https://a.example/api"}, "", "is not a base address"},
        {{"fb_production=https://a.example?x=1"}, "", "is not a base address"},
        {{}, "a.example", "\"a.example\" is not an http or https address"},
    };
    for (const auto& c : cases) {
        try {
            ServerSettings::fromOptions(c.servers, c.errorUrl);
            // Reached only if nothing was thrown; the failure is non-fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << "accepted: " << c.says;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}
