#include "game/model/social/struct/userProfile/SNUserProfile.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace game {

using platform::core::Value;

namespace {

std::string textOf(const Value& record, const char* key) {
    const Value* value = record.find(key);
    if (!value) return {};
    if (value->isText()) return value->asText();
    if (value->isNumber()) return Value::numberToText(value->asNumber());
    return {};
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    const std::string_view wanted(prefix);
    return text.size() >= wanted.size() &&
           std::equal(wanted.begin(), wanted.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool SNUserProfile::isWebAddress(const std::string& address) {
    return startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://");
}

SNUserProfile::SNUserProfile(const Value& record)
    : _vid(textOf(record, "id")),
      _nameFirst(textOf(record, "first_name")),
      _nameLast(textOf(record, "last_name")),
      _nameFull(_nameFirst + " " + _nameLast),
      _photo(textOf(record, "photo")),
      _link(textOf(record, "link")) {
    if (!_photo.empty() && !isWebAddress(_photo)) {
        platform::core::Log::warning("social: the photo of \"" + _vid +
                                     "\" is no http(s) address and is not loaded");
        _photo.clear();
    }
}

}  // namespace game
