/*
 * Makes display objects from the symbols of one animation pack. Both create methods go through
 * find(), which settles that the pack is live and that the symbol exists and is of the right kind,
 * so they can use the result unchecked. Movies share ownership of the pack and can therefore
 * outlive this library.
 */
#include "platform/anim/KeyframeAnimLibrary.h"

#include "platform/core/Error.h"

namespace platform::anim {

KeyframeAnimLibrary::KeyframeAnimLibrary(std::shared_ptr<AnimationPack> pack) : _pack(std::move(pack)) {
    // The other methods use _pack without a null check and rely on this one.
    if (!_pack) throw core::Error("KeyframeAnimLibrary: no pack");
}

bool KeyframeAnimLibrary::hasSymbol(const std::string& symbol) const {
    return _pack->definition().symbol(symbol) != nullptr;
}

std::vector<std::string> KeyframeAnimLibrary::movieSymbolNames() const {
    std::vector<std::string> names;
    for (const auto& s : _pack->definition().symbols)
        if (s.kind == SymbolDefinition::Kind::Movie) names.push_back(s.name);
    return names;
}

std::vector<std::string> KeyframeAnimLibrary::imageSymbolNames() const {
    std::vector<std::string> names;
    for (const auto& s : _pack->definition().symbols)
        if (s.kind == SymbolDefinition::Kind::Image) names.push_back(s.name);
    return names;
}

const SymbolDefinition& KeyframeAnimLibrary::find(const std::string& symbol,
                                                  SymbolDefinition::Kind kind) const {
    // Checked first, so a disposed library reports that even for a name it does not know.
    if (_pack->disposed()) throw core::Error(name() + ": the library is disposed");
    const SymbolDefinition* found = _pack->definition().symbol(symbol);
    if (!found) throw core::Error(name() + ": no symbol \"" + symbol + "\"");
    if (found->kind != kind)
        throw core::Error(name() + ": symbol \"" + symbol + "\" is " +
                          (found->kind == SymbolDefinition::Kind::Image ? "an image" : "a movie"));
    return *found;
}

std::shared_ptr<TimelineMovie> KeyframeAnimLibrary::createMovie(const std::string& symbol) const {
    return std::make_shared<TimelineMovie>(_pack, find(symbol, SymbolDefinition::Kind::Movie));
}

std::shared_ptr<display::Image> KeyframeAnimLibrary::createImage(const std::string& symbol) const {
    // The reference points into the pack's definition, which _pack keeps alive.
    const SymbolDefinition& found = find(symbol, SymbolDefinition::Kind::Image);
    auto image = std::make_shared<display::Image>(_pack->texture(found.texture));
    image->setName(found.name);
    image->setPivotX(found.pivotX);
    image->setPivotY(found.pivotY);
    return image;
}

// Acts on the shared pack, so another library built on the same pack is disposed with it.
void KeyframeAnimLibrary::dispose() {
    _pack->dispose();
}

}  // namespace platform::anim
