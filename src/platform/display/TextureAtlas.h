#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace platform::display {

// Named regions of one texture. The regions come from the pack's atlas description,
// which its own loader reads.
class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Adds or replaces a region; see Texture::fromTexture for the meaning of the values.
    void addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame = std::nullopt,
                   bool rotated = false);
    void removeRegion(const std::string& name);
    // Null when the atlas has no such region.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // The textures (and names) whose names start with the prefix, sorted by name.
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    // Disposes the atlas texture.
    void dispose();

private:
    std::shared_ptr<Texture> _texture;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _regions;
};

}  // namespace platform::display
