/*
 * Turns a network's plain record into a profile with its texts fixed at construction, and decides
 * which photo address may stay. The constructor reads the fields through `textOf`, then passes the
 * photo through `isWebAddress` and, failing that, `applicationPicture`; what neither accepts is
 * cleared, which also makes `hasPhoto` false.
 */
#include "game/model/social/struct/userProfile/SNUserProfile.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace game {

using platform::core::Value;

namespace {

// Numbers become text, so an id sent as a number reads like one sent as text. A missing key or a
// value of another type gives an empty text.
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
               // The cast matters: `tolower` is undefined for a negative `char`, which bytes
               // outside ASCII can be.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::optional<std::string> SNUserProfile::applicationPicture(const std::string& address) {
    // The colon test refuses a scheme or a drive letter. A lower-case "http" is refused anywhere
    // in the path, so "social/http.png" gives none.
    if (address.empty() || address.front() == '/' || address.find('\\') != std::string::npos ||
        address.find(':') != std::string::npos || startsWithNoCase(address, "http") ||
        address.find("http") != std::string::npos)
        return std::nullopt;
    size_t start = 0;
    // The bound includes the size itself, so a trailing slash is seen as an empty last segment:
    // for "a/" the second pass starts at 2, the size, and refuses it.
    while (start <= address.size()) {
        const size_t end = std::min(address.find('/', start), address.size());
        const std::string_view segment(address.data() + start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        start = end + 1;
    }
    return "app:/" + address;
}

bool SNUserProfile::isWebAddress(const std::string& address) {
    return startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://");
}

// The full name is built from the two members before it, so they must stay declared ahead of it in
// the class. With both names missing it is a single blank.
SNUserProfile::SNUserProfile(const Value& record)
    : _vid(textOf(record, "id")),
      _nameFirst(textOf(record, "first_name")),
      _nameLast(textOf(record, "last_name")),
      _nameFull(_nameFirst + " " + _nameLast),
      _photo(textOf(record, "photo")),
      _link(textOf(record, "link")) {
    if (_photo.empty() || isWebAddress(_photo)) return;
    if (auto picture = applicationPicture(_photo)) {
        _photo = std::move(*picture);
        return;
    }
    // The id is the network's own and stays out of the log.
    platform::core::Log::warning(
        "social: a photo address is neither http(s) nor a picture of the game and is not loaded");
    _photo.clear();
}

}  // namespace game
