#pragma once

#include <memory>

#include "platform/core/Value.h"
#include "platform/runtime/ZipArchive.h"

namespace game {

// What a load task delivers: a byte buffer, an opened zip archive, or nothing (null)
// after a failure. Copies share the buffer and the archive.
class AssetData {
public:
    using Value = platform::core::Value;
    using Archive = std::shared_ptr<const platform::runtime::ZipArchive>;

    AssetData() = default;
    static AssetData bytes(Value bytes) { return AssetData(std::move(bytes), nullptr); }
    static AssetData archive(Archive archive) { return AssetData(Value::null(), std::move(archive)); }

    bool isNull() const { return !_archive && !_value.isBytes(); }
    // The bytes, or null.
    const Value& value() const { return _value; }
    const Archive& archive() const { return _archive; }

private:
    AssetData(Value value, Archive archive) : _value(std::move(value)), _archive(std::move(archive)) {}

    Value _value = Value::null();
    Archive _archive;
};

}  // namespace game
