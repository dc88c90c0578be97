#include "game/asset/common/project/ProjectFile.h"

#include <exception>

#include "game/asset/common/AssetItem.h"
#include "platform/core/Error.h"
#include "platform/core/ValueObject.h"

namespace game {

using platform::core::Error;
using platform::core::Value;

namespace {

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

std::string ProjectFile::rootOf(const std::string& address, const std::string& caseFolder) {
    return address.find("common/") != std::string::npos ? "common" : caseFolder;
}

std::vector<std::string> ProjectFile::includeAddresses(const Value& payload, const std::string& root,
                                                       const std::string& file) {
    const Value include = payload.get("include");
    if (isAbsent(include)) return {};
    if (!include.isList()) wrongShape(file, "include", "a list of file names", include);
    // Only `root` is known to the names: no custom arguments, no parent scope.
    AssetEnvironment scope(root, nullptr);
    std::vector<std::string> addresses;
    for (const Value& name : include.asList()) {
        if (!name.isText()) wrongShape(file, "include", "a list of file names", name);
        const std::string& text = name.asText();
        const std::string rendered =
            text.find('{') == std::string::npos ? text : scope.getTextItem(text)->render();
        addresses.push_back(rendered + ".json");
    }
    return addresses;
}

Value ProjectFile::fold(const Value& including, const std::vector<Value>& included) {
    // A new object and new lists: the parsed files stay as they were read.
    Value folded = Value::object();
    for (const auto& [key, value] : including.asObject())
        if (key != "include") folded.set(key, value.isList() ? Value::list(value.asList()) : value);
    for (const Value& payload : included) {
        for (const auto& [key, theirs] : payload.asObject()) {
            if (key == "include") continue;
            const Value ours = folded.get(key);
            if (ours.isList() && theirs.isList()) {
                Value::List joined = ours.asList();
                joined.insert(joined.end(), theirs.asList().begin(), theirs.asList().end());
                folded.set(key, Value::list(std::move(joined)));
            } else {
                folded.set(key, theirs);
            }
        }
    }
    return folded;
}

std::shared_ptr<AssetEnvironment> ProjectFile::scopeFor(const std::string& root,
                                                        const std::shared_ptr<AssetEnvironment>& rootScope,
                                                        const AssetEnvironment::Arguments& variables) {
    return std::make_shared<AssetEnvironment>(root, rootScope, variables);
}

void ProjectFile::requireList(const Value& payload, std::string_view key, const std::string& file) {
    const Value value = payload.get(key);
    if (isAbsent(value) || value.isObject()) return;
    if (!value.isList()) wrongShape(file, key, "an object or a list of objects", value);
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
        if (e.message().rfind("Project file ", 0) == 0) throw;
        throw Error("Project file " + file + ": section " + std::string(key) + ": " + e.message());
    } catch (const std::exception& e) {
        throw Error("Project file " + file + ": section " + std::string(key) + ": " + e.what());
    }
}

}  // namespace game
