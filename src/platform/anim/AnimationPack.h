#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationDefinition.h"
#include "platform/display/TextureAtlas.h"

namespace platform::anim {

// An animation pack as read from its zip: the checked library description and the
// atlas its textures come from. Both runtimes play from one of these.
class AnimationPack {
public:
    static constexpr const char* LIBRARY_FILE = "library.json";
    static constexpr const char* ATLAS_FILE = "atlas.json";
    // Larger members are refused before they are unpacked.
    static constexpr uint64_t MAX_JSON_BYTES = 16ull << 20;
    static constexpr uint64_t MAX_PICTURE_BYTES = 64ull << 20;
    static constexpr int MAX_PICTURE_SIDE = 8192;

    // Reads and checks the whole pack. Any fault (not a zip, a member missing, damaged
    // or too large, bad JSON, a reference to nothing) is a core::Error whose message
    // starts with `sourceName`.
    static std::shared_ptr<AnimationPack> read(std::vector<uint8_t> zipBytes, const std::string& sourceName);

    AnimationPack(AnimationDefinition definition, std::unique_ptr<display::TextureAtlas> atlas);

    const AnimationDefinition& definition() const { return _definition; }
    const std::string& name() const { return _definition.name; }
    // Null for an unknown name.
    std::shared_ptr<display::Texture> texture(const std::string& name) const;

    // Frees the atlas picture; what was made from the pack draws nothing afterwards.
    void dispose();
    bool disposed() const { return _disposed; }

private:
    AnimationDefinition _definition;
    std::unique_ptr<display::TextureAtlas> _atlas;
    bool _disposed = false;
};

}  // namespace platform::anim
