/*
 * Makes one shared timeline for each movie symbol and finds it again by name. The map is filled
 * once, in the constructor, while the list of names is read from the pack's definition and so
 * keeps the symbols' order there.
 */
#include "platform/anim/VectorAnimBundle.h"

namespace platform::anim {

VectorAnimBundle::VectorAnimBundle(std::shared_ptr<AnimationPack> pack) : _pack(std::move(pack)) {
    for (const auto& symbol : _pack->definition().symbols)
        if (symbol.kind == SymbolDefinition::Kind::Movie)
            _timelines.emplace(symbol.name, std::make_shared<VectorAnimTimeline>(_pack, symbol));
}

std::shared_ptr<VectorAnimTimeline> VectorAnimBundle::getTimeline(std::string_view name) const {
    const auto it = _timelines.find(name);
    return it == _timelines.end() ? nullptr : it->second;
}

std::vector<std::string> VectorAnimBundle::timelineNames() const {
    std::vector<std::string> names;
    for (const auto& symbol : _pack->definition().symbols)
        if (symbol.kind == SymbolDefinition::Kind::Movie) names.push_back(symbol.name);
    return names;
}

void VectorAnimBundle::dispose() {
    // The timelines share one pack, so the first call already releases it; the loop goes on so
    // that each timeline is also marked disposed.
    for (auto& [name, timeline] : _timelines) timeline->dispose();
}

}  // namespace platform::anim
