#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::anim {

// What an animation pack's library.json describes, checked and ready to play. Frame
// numbers are 1-based here as in the file: frame 1 is the first frame of a timeline.

// Where a part sits and how it shows, in its movie's space.
struct PartPlacement {
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;  // radians
    float skewX = 0, skewY = 0;
    float pivotX = 0, pivotY = 0;
    float alpha = 1;
    bool visible = true;
};

// One thing a keyframe puts on the stage: a texture of the pack's atlas, or an instance
// of another symbol; either may carry an instance name.
struct PartDefinition {
    enum class Kind { Texture, Symbol };
    Kind kind = Kind::Texture;
    std::string ref;   // the texture's or the symbol's name
    std::string name;  // the instance name (may be empty)
    PartPlacement placement;
};

// The parts a layer shows from `frame` for `duration` frames.
struct KeyframeDefinition {
    int frame = 1;
    int duration = 1;
    std::vector<PartDefinition> parts;  // bottom first
};

struct LayerDefinition {
    std::string name;
    std::vector<KeyframeDefinition> keyframes;  // in frame order, not overlapping

    // The keyframe that shows at `frame`, or -1 when the layer is empty there.
    int keyframeAt(int frame) const;
};

struct SequenceDefinition {
    std::string name;
    int from = 1;
    int to = 1;  // included
};

struct SymbolDefinition {
    enum class Kind { Image, Movie };
    std::string name;
    Kind kind = Kind::Movie;
    // An image symbol: one texture with its pivot.
    std::string texture;
    float pivotX = 0, pivotY = 0;
    // A movie symbol: a timeline.
    int frames = 1;
    bool loop = true;
    std::vector<LayerDefinition> layers;  // bottom first
    std::map<std::string, int, std::less<>> labels;
    std::vector<SequenceDefinition> sequences;

    // Null when the symbol has no sequence of that name.
    const SequenceDefinition* sequence(std::string_view name) const;
};

struct AnimationDefinition {
    static constexpr int FORMAT_VERSION = 1;

    std::string name;
    double frameRate = 24;
    std::vector<SymbolDefinition> symbols;  // in file order

    // Null when there is no symbol of that name.
    const SymbolDefinition* symbol(std::string_view name) const;
};

}  // namespace platform::anim
