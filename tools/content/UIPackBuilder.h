#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content {

// Builds a UI pack (the zip the game's UI library reads) from an authoring description:
//   {"modify"?: "2026-01-01 00:00:00",
//    "textures": {name: texture drawing (see TexturePainter)},
//    "items": [library items]}
// The items are written as the pack's library.json has them, with two conveniences: a
// "bitmap" item names its picture by "texture" (the tool numbers the pictures and writes
// the "bitmapIndex"), and a "bmpFont" item describes its glyphs by
// "font": {"file", "package", "size", "characters"} (a font file below the system font
// folders, drawn as the room score's font is; the tool writes "bitmapIndex" and "fontXML"
// from the item's name). Every picture is packed into one "out.png" described by
// "out.json". Both JSON files take the exporter's form: every scalar a string, and a list
// of one element written as that element. The same description gives the same bytes.
class UIPackBuilder {
public:
    // Fails with a core::Error naming `sourceName` and the place of the fault.
    static std::vector<uint8_t> build(const nlohmann::json& description, const std::string& sourceName,
                                      const std::vector<std::filesystem::path>& fontFolders);
    static std::vector<uint8_t> buildFile(const std::filesystem::path& input,
                                          const std::vector<std::filesystem::path>& fontFolders);

    // The exporter's form of a value: numbers and flags as text, one-element lists as
    // their element, recursively.
    static nlohmann::json exporterForm(const nlohmann::json& value);
};

}  // namespace content
