#pragma once

#include <memory>
#include <string>

#include "game/utils/IViewAddedRemoved.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class Image;
class Texture;
}  // namespace platform::display

namespace game {

// A free-standing copy of parts of a room clip, made of images that share the clip's
// textures. The clip is a keyframe movie (its parts are children by name), a single
// image, or a room item view (whose own clip is used); anything else fails with
// "source must be an instance of Movie or Image". Leaving the stage disposes it.
class AbstractImage : public platform::display::Sprite, public IViewAddedRemoved {
public:
    static constexpr const char* WRONG_SOURCE = "source must be an instance of Movie or Image";

    // Builds nothing itself: subclasses add their parts.
    AbstractImage(std::shared_ptr<platform::display::DisplayObject> displayObject, bool zeroCoords);

    // The last image whose texture a part took, or null.
    const std::shared_ptr<platform::display::Image>& source() const { return _source; }

    void viewAdded() override {}
    // Drops its filter, then disposes itself.
    void viewRemoved() override;

protected:
    // Adds an image of the part's texture, named `name`, placed as the part is in the
    // clip (at (0, 0) of its own place with `zeroCoords`); null when no texture was found.
    std::shared_ptr<platform::display::Image> addPart(platform::display::DisplayObject* clip,
                                                      const std::string& name, bool zeroCoords = false);

    const std::shared_ptr<platform::display::DisplayObject>& displayObject() const { return _displayObject; }
    bool zeroCoords() const { return _zeroCoords; }

private:
    std::shared_ptr<platform::display::Texture> partTexture(platform::display::DisplayObject* clip,
                                                            const std::string& name);

    std::shared_ptr<platform::display::DisplayObject> _displayObject;
    bool _zeroCoords;
    std::shared_ptr<platform::display::Image> _source;
};

}  // namespace game
