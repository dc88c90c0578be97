/*
 * Checks the shape of a parsed project file and gives its failures one wording. payloadOf takes
 * the payload out of the envelope, requireList and requireSection test one section of that
 * payload, and buildSection runs the code that turns a section into objects. Nothing is kept
 * between calls: a check either returns silently or throws an Error naming the file.
 */
#include "game/asset/common/project/ProjectFile.h"

#include <exception>

#include "game/asset/common/AssetItem.h"
#include "platform/core/Error.h"
#include "platform/core/ValueObject.h"

namespace game {

using platform::core::Error;
using platform::core::Value;

namespace {

// Whatever AssetItem::isFalseLike accepts counts as no section, so it passes both checks below
// without being an object.
bool isAbsent(const Value& value) {
    return AssetItem::isFalseLike(value);
}

[[noreturn]] void wrongShape(const std::string& file, std::string_view key, const std::string& wanted,
                             const Value& found) {
    throw Error("Project file " + file + ": section " + std::string(key) + " must be " + wanted + ", not " +
                Value::kindName(found.kind()));
}

}  // namespace

Value ProjectFile::payloadOf(const Value& envelope, const std::string& file) {
    if (!envelope.isObject())
        throw Error("Project file " + file + " must hold one object, not " +
                    Value::kindName(envelope.kind()));
    const Value data = envelope.get("data");
    if (!data.isObject()) wrongShape(file, "data", "an object", data);
    return data;
}

std::shared_ptr<AssetEnvironment> ProjectFile::scopeFor(const std::string& root,
                                                        const std::shared_ptr<AssetEnvironment>& rootScope,
                                                        const AssetEnvironment::Arguments& variables) {
    return std::make_shared<AssetEnvironment>(root, rootScope, variables);
}

void ProjectFile::requireList(const Value& payload, std::string_view key, const std::string& file) {
    const Value value = payload.get(key);
    // A lone object passes at once; its members are not looked into here.
    if (isAbsent(value) || value.isObject()) return;
    if (!value.isList()) wrongShape(file, key, "an object or a list of objects", value);
    // An empty list passes. The first entry that is no object ends the check, and the message
    // gives that entry's kind, not the list's.
    for (const Value& entry : value.asList())
        if (!entry.isObject()) wrongShape(file, key, "an object or a list of objects", entry);
}

void ProjectFile::requireSection(const Value& payload, std::string_view key, const std::string& file) {
    const Value value = payload.get(key);
    if (!isAbsent(value) && !value.isObject()) wrongShape(file, key, "an object", value);
}

void ProjectFile::buildSection(const std::string& file, std::string_view key,
                               const std::function<void()>& build) {
    try {
        build();
    } catch (const Error& e) {
        // The rfind from position 0 is a starts-with test. An error that already carries the
        // prefix goes on unchanged, so nested sections keep the innermost file and section instead
        // of stacking prefixes.
        if (e.message().rfind("Project file ", 0) == 0) throw;
        throw Error("Project file " + file + ": section " + std::string(key) + ": " + e.message());
    } catch (const std::exception& e) {
        throw Error("Project file " + file + ": section " + std::string(key) + ": " + e.what());
    }
}

}  // namespace game
