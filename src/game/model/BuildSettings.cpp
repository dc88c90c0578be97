/*
 * Reads the build's settings file into plain strings, with an empty string for whatever is absent
 * or unusable. load reads the file and turns a parsing error into empty settings plus a warning.
 * fromValue does the field work and can also be called alone, but then an exception raised in it
 * reaches the caller.
 */
#include "game/model/BuildSettings.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/UrlOpener.h"

namespace game {

using platform::core::Value;

namespace {

std::string textOf(const Value& settings, const char* name) {
    const Value value = settings.get(name);
    // Only text counts: a number under the name is not converted and gives an empty string.
    return value.isText() ? value.asText() : std::string();
}

std::string addressOf(const Value& settings, const char* name) {
    std::string address = textOf(settings, name);
    // An absent address passes without a warning; only a text that is no web address is logged.
    if (!address.empty() && !platform::runtime::UrlOpener::isWebAddress(address)) {
        platform::core::Log::warning(std::string("build settings: \"") + name +
                                     "\" is not an http or https address; it is left empty");
        address.clear();
    }
    return address;
}

}  // namespace

BuildSettings BuildSettings::fromValue(const Value& settings) {
    BuildSettings out;
    out.privacyPolicyUrl = addressOf(settings, "privacyPolicyUrl");
    out.vkGroupUrl = addressOf(settings, "vkGroupUrl");
    out.vkGamesUrl = addressOf(settings, "vkGamesUrl");
    out.fbGroupUrl = addressOf(settings, "fbGroupUrl");
    // Slashes at the end are dropped, so a site ending in "//" loses both and a path can follow
    // with its own slash.
    out.feedbackSite = addressOf(settings, "feedbackSite");
    while (!out.feedbackSite.empty() && out.feedbackSite.back() == '/') out.feedbackSite.pop_back();
    const Value characters = settings.get("rateUsCharacters");
    out.rateUsPlayerCharacter = textOf(characters, "player");
    out.rateUsPlayerSadCharacter = textOf(characters, "playerSad");
    out.rateUsSecondCharacter = textOf(characters, "second");
    return out;
}

BuildSettings BuildSettings::load() {
    const auto path = platform::runtime::ApplicationFolders::current().resolve(FILE);
    std::ifstream file;
    if (path) file.open(*path);
    if (!file) {
        platform::core::Log::warning(std::string("build settings: ") + FILE +
                                     " cannot be read; none are set");
        return {};
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        // The settings are filled in a local object, so an exception halfway leaves nothing half
        // set.
        return fromValue(Value::fromJson(text.str()));
    } catch (const std::exception& error) {
        platform::core::Log::warning(std::string("build settings: ") + FILE + " is broken (" + error.what() +
                                     "); none are set");
        return {};
    }
}

}  // namespace game
