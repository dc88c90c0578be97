#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform::anim {

// Typed reading of one JSON object of a pack file, with the place in the file in every
// error ("library.json: symbols[2].frames: ..."), so a broken pack says where it broke.
class JsonFields {
public:
    // Fails unless `value` is an object.
    JsonFields(const nlohmann::json& value, std::string path);

    const std::string& path() const { return _path; }
    std::string at(std::string_view key) const { return _path + "." + std::string(key); }
    bool has(std::string_view key) const;

    std::string string(std::string_view key) const;
    std::string string(std::string_view key, std::string fallback) const;
    double number(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    // A whole number in [min, max].
    int integer(std::string_view key, int min, int max) const;
    int integer(std::string_view key, int min, int max, int fallback) const;
    bool boolean(std::string_view key, bool fallback) const;
    // Fails unless the member is an array (an absent one reads as empty).
    const nlohmann::json& array(std::string_view key) const;
    const nlohmann::json& object(std::string_view key) const;
    // The member as it stands, of any kind; fails when it is missing.
    const nlohmann::json& value(std::string_view key) const;

    [[noreturn]] void fail(std::string_view key, const std::string& problem) const;

private:
    const nlohmann::json* find(std::string_view key) const;

    const nlohmann::json& _value;
    std::string _path;
};

// Parses JSON text, failing with `fileName` and the parser's reason.
nlohmann::json parseJson(std::string_view text, const std::string& fileName);

}  // namespace platform::anim
