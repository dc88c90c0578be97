/*
 * Cuts named regions out of one shared texture and keeps the resulting textures in a map ordered
 * by name. Single lookups and prefix listings both read that map, and they hand out the stored
 * shared pointers, so a caller's texture outlives the removal of its region.
 */
#include "platform/display/TextureAtlas.h"

#include <stdexcept>

namespace platform::display {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {
    if (!_texture) throw std::invalid_argument("TextureAtlas: the texture is null");
}

void TextureAtlas::addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame,
                             bool rotated) {
    _regions[name] = Texture::fromTexture(_texture, region, frame, rotated);
}

void TextureAtlas::removeRegion(const std::string& name) {
    _regions.erase(name);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // Names with a common prefix are neighbours in the sorted map, so the walk starts at the first
    // name not below the prefix and stops at the first mismatch. An empty prefix matches every
    // name.
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

void TextureAtlas::dispose() {
    _texture->dispose();
}

}  // namespace platform::display
