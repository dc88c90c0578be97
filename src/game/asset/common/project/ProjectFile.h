#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/asset/common/AssetEnvironment.h"
#include "platform/core/Value.h"

namespace game {

// The envelope of a project file and the checks of its sections. A project file is one
// JSON object whose member `data` is the payload; the JSON request that loads it merges
// the files its `include` names into it.
class ProjectFile {
public:
    using Value = platform::core::Value;

    static inline const std::string COMMON_FILE = "common/_project.json";
    // The address of a case's file, filled with the case folder.
    static inline const std::string CASE_FILE_FORMAT = "%s/_project.json";

    // The payload of a parsed file; fails, naming the file, when the file is no object
    // or its `data` is missing or no object.
    static Value payloadOf(const Value& envelope, const std::string& file);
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
