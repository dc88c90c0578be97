#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/APIDataBase/ServerResponseConst.h"
#include "game/command/connection/SelectAccount.h"
#include "game/model/assets/text/OldTxtLibrary.h"
#include "support/ContentDir.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

const fs::path CONTENT = testsupport::contentDir();

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three-part texts in the game's sources that are no text keys, each with its reason.
const std::map<std::string, std::string> NOT_KEYS = {
    {"room/hints/tip", "the prefix of the numbered tips tip1, tip2, ..."},
};

// Every text literal of the game's sources shaped like a key, "section/container/key" in
// lower case, outside comments; a literal that a "+" continues is a prefix, not a key,
// and so is one ending in "_".
std::map<std::string, std::string> keysOfTheSources() {
    static const std::regex literal(R"re("([a-z0-9_]+/[a-z0-9_]+/[a-z0-9_]+)"(\s*\+)?)re");
    std::map<std::string, std::string> keys;  // key -> a file naming it
    for (const auto& entry : fs::recursive_directory_iterator(CONTENT.parent_path() / "src" / "game")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::istringstream lines(readAll(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            const auto text = line.find_first_not_of(" \t");
            if (text != std::string::npos && line.compare(text, 2, "//") == 0) continue;
            if (const auto comment = line.find(" // "); comment != std::string::npos) line.resize(comment);
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                const std::string key = (*it)[1];
                if ((*it)[2].matched || key.back() == '_' || NOT_KEYS.count(key)) continue;
                keys.emplace(key, fs::relative(entry.path(), CONTENT.parent_path()).string());
            }
        }
    }
    return keys;
}

// The "source" keys the text fields of the UI packs carry.
void collectPackSources(const nlohmann::json& value, const std::string& pack,
                        std::map<std::string, std::string>& keys) {
    if (value.is_object()) {
        if (value.value("name", "") == "source" && value.contains("value") && value["value"].is_string())
            keys.emplace(value["value"].get<std::string>(), pack);
        for (const auto& [name, child] : value.items()) collectPackSources(child, pack, keys);
    } else if (value.is_array()) {
        for (const auto& child : value) collectPackSources(child, pack, keys);
    }
}

std::set<std::string> keysOfLanguage(const std::string& language) {
    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(CONTENT / "localization" / language))
        OldTxtLibrary::getResult(
            readAll(entry.path()),
            [&](const std::string& section, const std::string& container, const std::string& key,
                const std::string&) { present.insert(section + "/" + container + "/" + key); });
    return present;
}

}  // namespace

// Every text the game's windows ask for by a constant key, in the code or in a UI pack's
// text field, and the account choice's texts for each reason the server gives, are in
// every language: a missing one shows the player "no key found" and the key.
TEST(WindowTextKeys, EveryConstantKeyOfTheCodeAndThePacksIsInEveryLanguage) {
    std::map<std::string, std::string> keys = keysOfTheSources();
    ASSERT_GT(keys.size(), 40u) << "the sources were not found under " << CONTENT.parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(CONTENT / "ui"))
        if (entry.path().extension() == ".json")
            collectPackSources(nlohmann::json::parse(readAll(entry.path())),
                               fs::relative(entry.path(), CONTENT).string(), keys);
    for (const char* reason :
         {ServerResponseConst::REASON_ANOTHER_PROGRESS, ServerResponseConst::REASON_AFTER_ATTACH})
        for (const std::string& key : {SelectAccount::titleKey(reason), SelectAccount::messageKey(reason)})
            keys.emplace(key, "the account choice");

    for (const char* language : {"ru", "en", "fr", "de"}) {
        const std::set<std::string> present = keysOfLanguage(language);
        std::string missing;
        for (const auto& [key, where] : keys)
            if (!present.count(key)) missing += "\n  " + key + " (" + where + ")";
        EXPECT_TRUE(missing.empty()) << language << " lacks:" << missing;
    }
}
