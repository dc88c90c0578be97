/*
 * Pairs one symbol with the pack that owns it; holding the pack keeps the symbol pointer valid.
 */
#include "platform/anim/VectorAnimTimeline.h"

namespace platform::anim {

VectorAnimTimeline::VectorAnimTimeline(std::shared_ptr<AnimationPack> pack, const SymbolDefinition& symbol)
    : _pack(std::move(pack)), _symbol(&symbol) {}

std::vector<std::string> VectorAnimTimeline::sequenceNames() const {
    std::vector<std::string> names;
    for (const auto& s : _symbol->sequences) names.push_back(s.name);
    return names;
}

void VectorAnimTimeline::unload() {
    _pack->dispose();
}

void VectorAnimTimeline::dispose() {
    // The pack is shared, so this takes the textures from sibling timelines too, though only this
    // one is marked disposed.
    unload();
    _disposed = true;
}

}  // namespace platform::anim
