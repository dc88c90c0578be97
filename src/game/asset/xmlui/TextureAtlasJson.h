#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/Texture.h"

namespace game {

// The named sub-textures of a UI pack's one texture, from the atlas description ("out.json").
class TextureAtlasJson {
public:
    using Texture = platform::display::Texture;
    using Rect = platform::display::Rect;

    // With a description (its "data" object), one sub-texture per "SubTexture" entry; a
    // trim frame only when "frameWidth" and "frameHeight" are both above 0. A region
    // outside the texture, or a place or size that is no finite number, fails with a
    // core::Error naming the sub-texture.
    explicit TextureAtlasJson(std::shared_ptr<Texture> texture,
                              const platform::core::Value& description = platform::core::Value());

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // The names that begin with the prefix, sorted without regard to case.
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = "") const;
    std::optional<Rect> getRegion(const std::string& name) const;
    std::optional<Rect> getFrame(const std::string& name) const;
    bool getRotation(const std::string& name) const;

    void addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame = std::nullopt,
                   bool rotated = false);
    // Fails with "SubTexture's root must be atlas texture." for a texture of another root.
    void addSubTexture(const std::string& name, std::shared_ptr<Texture> subTexture);
    void removeRegion(const std::string& name);
    // Releases the atlas texture.
    void dispose();

private:
    std::shared_ptr<Texture> _texture;
    std::map<std::string, std::shared_ptr<Texture>> _subTextures;
    mutable std::optional<std::vector<std::string>> _sortedNames;
};

}  // namespace game
