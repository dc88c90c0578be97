#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/asset/common/AssetEnvironment.h"
#include "platform/core/Value.h"

namespace game {

// The envelope of a project file and the rules by which it pulls in further files.
// A project file is one JSON object whose member `data` is the payload; `include` in a
// payload names further files (templates over `root`, without ".json") whose payloads
// are folded into it: an array under a key both hold is appended to the including
// file's, any other value replaces it whole.
class ProjectFile {
public:
    using Value = platform::core::Value;

    static inline const std::string COMMON_FILE = "common/_project.json";
    // The address of a case's file, filled with the case folder.
    static inline const std::string CASE_FILE_FORMAT = "%s/_project.json";

    // The payload of a parsed file; fails, naming the file, when the file is no object
    // or its `data` is missing or no object.
    static Value payloadOf(const Value& envelope, const std::string& file);
    // The root variable of a file's templates: "common" for a file whose address holds
    // "common/", else the case folder.
    static std::string rootOf(const std::string& address, const std::string& caseFolder);
    // The addresses that the payload's `include` names, rendered with only `root` known;
    // fails, naming the file, when `include` is not a list of texts.
    static std::vector<std::string> includeAddresses(const Value& payload, const std::string& root,
                                                     const std::string& file);
    // The including payload without its `include`, with the included payloads folded
    // in, in order: an array under a key both hold is appended, any other value replaces
    // the including file's whole. The given payloads are left as they are.
    static Value fold(const Value& including, const std::vector<Value>& included);

    // The scope of a file's records: `root` and the application's variables.
    static std::shared_ptr<AssetEnvironment> scopeFor(const std::string& root,
                                                      const std::shared_ptr<AssetEnvironment>& rootScope,
                                                      const AssetEnvironment::Arguments& variables);

    // Checks that `key` holds one object or a list of objects (or nothing).
    static void requireList(const Value& payload, std::string_view key, const std::string& file);
    // Checks that `key` holds one object (or nothing).
    static void requireSection(const Value& payload, std::string_view key, const std::string& file);
    // Runs `build`; a failure comes out as an Error naming the file and the section.
    static void buildSection(const std::string& file, std::string_view key,
                             const std::function<void()>& build);
};

}  // namespace game
