#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationPack.h"

namespace platform::anim {

// One timeline (a movie symbol) of a converted vector-animation bundle, from which clips
// are made. Its textures live in the bundle's one atlas, which all its timelines share.
class VectorAnimTimeline {
public:
    VectorAnimTimeline(std::shared_ptr<AnimationPack> pack, const SymbolDefinition& symbol);

    const std::string& name() const { return _symbol->name; }
    int totalFrames() const { return _symbol->frames; }
    double frameRate() const { return _pack->definition().frameRate; }
    std::vector<std::string> sequenceNames() const;
    const std::shared_ptr<AnimationPack>& pack() const { return _pack; }
    const SymbolDefinition& symbol() const { return *_symbol; }

    // Frees the bundle's textures from video memory (and from memory): clips of any of
    // its timelines draw nothing afterwards.
    void unload();
    bool loaded() const { return !_pack->disposed(); }
    // Unloads, and refuses to make further clips.
    void dispose();
    bool disposed() const { return _disposed; }

private:
    std::shared_ptr<AnimationPack> _pack;
    const SymbolDefinition* _symbol;
    bool _disposed = false;
};

}  // namespace platform::anim
