#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AnimationBuilder.h"

namespace keyframetest {

// An animation pack as the content tool builds it: one 10x10 red texture and the movie
// `movie` of four frames at 10 frames a second; the pack is named `name`.
inline std::vector<uint8_t> pack(const std::string& name, const std::string& movie) {
    nlohmann::json description = {
        {"name", name},
        {"frameRate", 10},
        {"textures",
         {{"red",
           {{"width", 10},
            {"height", 10},
            {"draw",
             {{{"shape", "rect"},
               {"x", 0},
               {"y", 0},
               {"width", 10},
               {"height", 10},
               {"fill", "#ff0000"}}}}}}}},
        {"symbols",
         {{{"name", movie},
           {"type", "movie"},
           {"frames", 4},
           {"layers", {{{"keyframes", {{{"frame", 1}, {"parts", {{{"texture", "red"}}}}}}}}}}}}}};
    return content::AnimationBuilder::build(description, name);
}

}  // namespace keyframetest
