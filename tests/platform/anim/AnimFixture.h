#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "ZipWriter.h"
#include "platform/runtime/ZipArchive.h"

// The animation pack the runtime tests play, built by the content tool from this
// description. Three solid 10x10 textures; "scene" (the root, named like the pack) has a
// background that changes at its label "middle" (frame 5), three instances of "dot"
// named "dot" at x 20, 30 and 40 (the third moves to 45 at frame 5) and the image
// symbol "star"; "box" has the four sequences of a box that opens and closes.
namespace animtest {

inline nlohmann::json solid(const char* colour) {
    return {
        {"width", 10},
        {"height", 10},
        {"draw", {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", 10}, {"height", 10}, {"fill", colour}}}}};
}

inline nlohmann::json fixtureDescription() {
    auto description = nlohmann::json::parse(R"({
      "name": "scene",
      "frameRate": 10,
      "symbols": [
        {"name": "star", "type": "image", "texture": "red", "pivotX": 5, "pivotY": 5},
        {"name": "dot", "type": "movie", "frames": 2,
         "layers": [{"keyframes": [{"frame": 1, "parts": [{"texture": "blue"}]}]}]},
        {"name": "scene", "type": "movie", "frames": 10,
         "labels": [{"name": "start", "frame": 1}, {"name": "middle", "frame": 5}],
         "layers": [
           {"name": "back", "keyframes": [
             {"frame": 1, "parts": [{"texture": "green", "name": "early"}]},
             {"frame": 5, "parts": [{"texture": "red", "name": "late"}]}]},
           {"name": "dots", "keyframes": [
             {"frame": 1, "parts": [
               {"symbol": "dot", "name": "dot", "x": 20},
               {"symbol": "dot", "name": "dot", "x": 30},
               {"symbol": "dot", "name": "dot", "x": 40},
               {"symbol": "star", "name": "star", "x": 65, "y": 5}]},
             {"frame": 5, "parts": [
               {"symbol": "dot", "name": "dot", "x": 20},
               {"symbol": "dot", "name": "dot", "x": 30},
               {"symbol": "dot", "name": "dot", "x": 45},
               {"symbol": "star", "name": "star", "x": 65, "y": 5}]}]}]},
        {"name": "box", "type": "movie", "frames": 12,
         "sequences": [
           {"name": "closed", "from": 1, "to": 1}, {"name": "open", "from": 2, "to": 6},
           {"name": "opened", "from": 7, "to": 7}, {"name": "close", "from": 8, "to": 12}],
         "layers": [{"keyframes": [{"frame": 1, "parts": [{"texture": "blue", "name": "imageContainer"}]}]}]}
      ]
    })");
    description["textures"] = {
        {"red", solid("#ff0000")}, {"green", solid("#00ff00")}, {"blue", solid("#0000ff")}};
    return description;
}

inline std::vector<uint8_t> fixturePack() {
    return content::AnimationBuilder::build(fixtureDescription(), "fixture");
}

// The fixture pack with one member replaced (or added) as text.
inline std::vector<uint8_t> packWith(const std::string& member, const std::string& text) {
    const platform::runtime::ZipArchive original(fixturePack(), "fixture");
    content::ZipWriter zip;
    for (const auto& name : original.names()) zip.add(name, original.read(name, 1u << 26));
    zip.add(member, text);
    return zip.bytes();
}

}  // namespace animtest
