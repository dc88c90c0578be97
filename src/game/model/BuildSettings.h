#pragma once

#include <string>

namespace platform::core {
class Value;
}

namespace game {

// What the build sets that the code does not: the publisher's and the community pages
// the settings window opens, the feedback site of the rate-us window, and the ids (in the
// character list) of the rate-us window's three characters. They are read from
// "app:/build_settings.json", the application folder's file that the build installs; an
// address that is not an http or https address is left empty (its button then opens
// nothing and says so in the log). A missing or broken file leaves every setting empty.
class BuildSettings {
public:
    static constexpr const char* FILE = "app:/build_settings.json";

    // The file of the application folder; logs what is wrong with it.
    static BuildSettings load();
    static BuildSettings fromValue(const platform::core::Value& settings);

    std::string privacyPolicyUrl;
    std::string vkGroupUrl;
    std::string vkGamesUrl;
    std::string fbGroupUrl;
    // The publisher's site (scheme and host) that holds the feedback page.
    std::string feedbackSite;
    std::string rateUsPlayerCharacter;
    std::string rateUsPlayerSadCharacter;
    std::string rateUsSecondCharacter;
};

}  // namespace game
