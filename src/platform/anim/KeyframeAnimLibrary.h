#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationPack.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/display/Image.h"

namespace platform::anim {

// The keyframe-animation runtime's library: movies and images made by symbol name from
// one animation pack. Movies it makes are advanced by whoever holds them (a juggler)
// and move only while they are on a stage.
class KeyframeAnimLibrary {
public:
    explicit KeyframeAnimLibrary(std::shared_ptr<AnimationPack> pack);

    const std::string& name() const { return _pack->name(); }
    double frameRate() const { return _pack->definition().frameRate; }
    bool hasSymbol(const std::string& symbol) const;
    // The names of the movie symbols and of the image symbols, in file order.
    std::vector<std::string> movieSymbolNames() const;
    std::vector<std::string> imageSymbolNames() const;

    // A new movie of a movie symbol, on its first frame and playing. An unknown name,
    // an image symbol or a disposed library fails with a core::Error.
    std::shared_ptr<TimelineMovie> createMovie(const std::string& symbol) const;
    // A new image of an image symbol, with the symbol's pivot; fails as createMovie does.
    std::shared_ptr<display::Image> createImage(const std::string& symbol) const;

    // Frees the textures: movies and images made from the library draw nothing after.
    void dispose();
    bool disposed() const { return _pack->disposed(); }

private:
    const SymbolDefinition& find(const std::string& symbol, SymbolDefinition::Kind kind) const;

    std::shared_ptr<AnimationPack> _pack;
};

}  // namespace platform::anim
