/*
 * Cuts one texture into named sub-textures after an atlas description and finds them again by name
 * or prefix. The constructor checks each entry's numbers and hands it to addRegion, which makes
 * the sub-texture and passes it to addSubTexture, where it enters the map. getNames keeps a sorted
 * copy of the map's keys; whatever changes the map must drop that copy, and the next getNames call
 * builds it anew.
 */
#include "game/asset/xmlui/TextureAtlasJson.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Error.h"

namespace game {

using platform::core::Value;

namespace {

// A missing or null field counts as 0, so an entry without frame fields ends up with no frame.
// Numbers written as text, such as "12", are converted.
float number(const Value& entry, std::string_view key) {
    const Value v = entry.get(key);
    if (v.isNullish()) return 0;
    return static_cast<float>(v.isText() ? Value::textToNumber(v.asText()) : v.toNumber());
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

TextureAtlasJson::TextureAtlasJson(std::shared_ptr<Texture> texture, const Value& description)
    : _texture(std::move(texture)) {
    const Value entries = description.get("SubTexture");
    const auto add = [this](const Value& entry) {
        if (!entry.isObject()) return;
        const Value name = entry.get("name");
        // An entry without a name is stored under the empty key, where a later nameless one
        // replaces it.
        const std::string key = name.isNullish() ? std::string() : name.toText();
        // A text that is no number ("abc", "nan", "inf") would slip through every comparison.
        for (const char* field :
             {"x", "y", "width", "height", "frameX", "frameY", "frameWidth", "frameHeight"})
            if (!std::isfinite(number(entry, field)))
                throw platform::core::Error("The sub-texture " + key + " does not fit the texture: its " +
                                            field + " is not a finite number");
        const Rect region{number(entry, "x"), number(entry, "y"), number(entry, "width"),
                          number(entry, "height")};
        std::optional<Rect> frame;
        if (number(entry, "frameWidth") > 0 && number(entry, "frameHeight") > 0)
            frame = Rect{number(entry, "frameX"), number(entry, "frameY"), number(entry, "frameWidth"),
                         number(entry, "frameHeight")};
        const Value rotated = entry.get("rotated");
        try {
            // Written as text, only exactly "true" means rotated: "True" and "1" do not. Any other
            // kind of value goes by its truth.
            addRegion(key, region, frame,
                      rotated.isText() ? rotated.asText() == "true" : rotated.toBoolean());
        } catch (const std::exception& e) {
            throw platform::core::Error("The sub-texture " + key + " does not fit the texture: " + e.what());
        }
    };
    if (entries.isList()) {
        for (const Value& entry : entries.asList()) add(entry);
    } else {
        // A single sub-texture may stand as a bare object instead of a list. A missing
        // "SubTexture" comes here too and is dropped by add's object check, which leaves the atlas
        // empty.
        add(entries);
    }
}

std::shared_ptr<TextureAtlasJson::Texture> TextureAtlasJson::getTexture(const std::string& name) const {
    const auto it = _subTextures.find(name);
    return it == _subTextures.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlasJson::getNames(const std::string& prefix) const {
    if (!_sortedNames) {
        std::vector<std::string> names;
        for (const auto& [name, texture] : _subTextures) names.push_back(name);
        // The map yields names in byte order and the sort is stable, so names that differ only in
        // case keep that order: "b", "Icon", "icon" stays as it is.
        std::stable_sort(names.begin(), names.end(), lessIgnoringCase);
        _sortedNames = std::move(names);
    }
    std::vector<std::string> out;
    // Unlike the sorting, the prefix match minds the case: "icon" does not find "Icon1". An empty
    // prefix matches every name.
    for (const std::string& name : *_sortedNames)
        if (name.compare(0, prefix.size(), prefix) == 0) out.push_back(name);
    return out;
}

std::vector<std::shared_ptr<TextureAtlasJson::Texture>> TextureAtlasJson::getTextures(
    const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (const std::string& name : getNames(prefix)) out.push_back(getTexture(name));
    return out;
}

std::optional<TextureAtlasJson::Rect> TextureAtlasJson::getRegion(const std::string& name) const {
    const auto texture = getTexture(name);
    if (!texture) return std::nullopt;
    return texture->region();
}

std::optional<TextureAtlasJson::Rect> TextureAtlasJson::getFrame(const std::string& name) const {
    const auto texture = getTexture(name);
    if (!texture) return std::nullopt;
    return texture->frame();
}

// An unknown name reads as not rotated, the same answer as for an upright sub-texture.
bool TextureAtlasJson::getRotation(const std::string& name) const {
    const auto texture = getTexture(name);
    return texture && texture->rotated();
}

void TextureAtlasJson::addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame,
                                 bool rotated) {
    addSubTexture(name, Texture::fromTexture(_texture, region, frame, rotated));
}

void TextureAtlasJson::addSubTexture(const std::string& name, std::shared_ptr<Texture> subTexture) {
    // Roots are compared by address, so a part of a part of the atlas texture is accepted, while
    // an equal copy of the texture is not.
    if (!subTexture || !_texture || &subTexture->root() != &_texture->root())
        throw platform::core::Error("SubTexture's root must be atlas texture.");
    // A name already in use gets the new texture; the old one is let go here without being
    // disposed.
    _subTextures[name] = std::move(subTexture);
    _sortedNames.reset();
}

void TextureAtlasJson::removeRegion(const std::string& name) {
    const auto it = _subTextures.find(name);
    if (it == _subTextures.end()) return;
    // The sub-texture is disposed even if someone else still holds it, unlike one that is merely
    // replaced in addSubTexture.
    it->second->dispose();
    _subTextures.erase(it);
    _sortedNames.reset();
}

void TextureAtlasJson::dispose() {
    if (_texture) _texture->dispose();
}

}  // namespace game
