#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/asset/common/BaseAssetItem.h"
#include "game/utils/MultiDictionary.h"
#include "platform/core/Value.h"

namespace game {

// A record built from one JSON object, its source, through typed readers.
//
// The readers treat a key holding absent, null, false, 0, NaN or "" as missing: the
// default is returned as given (never rendered), and without a default the typed
// readers give none, 0 or false. An array gives its first element; an object with a
// `value` member gives that member; a text with "{" is rendered as a template in the
// record's scope. Only a present but empty array read without a default fails.
class AssetItem : public BaseAssetItem {
public:
    using Value = platform::core::Value;
    // The record's custom arguments: none (an absent value), an object value or a
    // dictionary such as the environment's.
    using Arguments = MultiDictionary::Source;
    using Location = std::vector<Value>;

    AssetItem(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
              const Arguments& customArgs = Value());

    const Value& source() const { return _source; }

    // Releases the record and destroys its scope chain.
    virtual void destroy();

protected:
    Value getRawFirst(std::string_view key) const;
    Value getRawFirst(std::string_view key, const Value& defaultValue) const;
    std::optional<std::string> getFirst(std::string_view key) const;
    std::optional<std::string> getFirst(std::string_view key, const Value& defaultValue) const;
    // A text default, given back as it stands without being made a value first.
    std::optional<std::string> getFirst(std::string_view key, const char* defaultValue) const;
    std::optional<std::string> getFirst(std::string_view key, const std::string& defaultValue) const;
    double getFirstNum(std::string_view key) const;
    double getFirstNum(std::string_view key, const Value& defaultValue) const;
    int32_t getFirstInt(std::string_view key) const;
    int32_t getFirstInt(std::string_view key, const Value& defaultValue) const;
    bool getFirstBool(std::string_view key) const;
    bool getFirstBool(std::string_view key, const Value& defaultValue) const;
    // The texts under the key (one element for a single value), each rendered when it
    // holds "{"; a null element stays null. With `map`, each element is mapped.
    std::vector<Value> getPropertyList(std::string_view key,
                                       const std::function<Value(const Value&)>& map = nullptr) const;
    // The member `attribute` of the object under the key, as text (not rendered).
    std::string getAttributeFrom(std::string_view key, std::string_view attribute) const;
    std::string getAttributeFrom(std::string_view key, std::string_view attribute,
                                 const std::string& defaultValue) const;

public:
    // absent, null, false, 0, NaN and "".
    static bool isFalseLike(const Value& value);

private:
    // The value the readers read under the key, inside the source (no handle is copied),
    // before a template in it is rendered; none when the key counts as missing, so that
    // the default applies. A present but empty array fails unless there is a default.
    const Value* firstOf(std::string_view key, bool hasDefault) const;
    // What the readers read: the value found, the default, absent, or the template's
    // rendering held in `rendered`.
    const Value& rawRead(std::string_view key, const Value* defaultValue, Value& rendered) const;
    std::string render(const std::string& text) const;
    std::optional<std::string> toFirst(const Value& raw) const;
    // The text of a value found by `firstOf`, rendered when it holds a template.
    std::string textOfFirst(const Value& first) const;
    std::optional<std::string> attribute(std::string_view key, std::string_view attribute) const;

    Value _source;
};

}  // namespace game
