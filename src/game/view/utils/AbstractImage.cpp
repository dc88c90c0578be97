/*
 * Copies named parts of a source clip into new images. partTexture finds the texture through a
 * movie, a plain image or a room item view and remembers the image it came from in _source;
 * addPart wraps that texture and copies the part's transform.
 */
#include "game/view/utils/AbstractImage.h"

#include "game/view/room/IRoomItemView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Error.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::Image;

namespace {

// The movie whose children are the parts: the clip itself, or a room item view's clip.
platform::anim::TimelineMovie* partsOf(DisplayObject* clip) {
    if (auto* movie = dynamic_cast<platform::anim::TimelineMovie*>(clip)) return movie;
    // Views are unwrapped until a movie is found. A plain image gives null, so addPart copies no
    // transform from it.
    if (auto* view = dynamic_cast<IRoomItemView*>(clip)) return partsOf(view->originalClip().get());
    return nullptr;
}

}  // namespace

AbstractImage::AbstractImage(std::shared_ptr<DisplayObject> displayObject, bool zeroCoords)
    : _displayObject(std::move(displayObject)), _zeroCoords(zeroCoords) {
    IViewAddedRemoved::follow(*this, *this);
}

void AbstractImage::viewRemoved() {
    if (const auto& current = filter()) {
        // The cache is cleared while the filter is still attached, since setFilter(nullptr) may
        // release it.
        current->clearCache();
        setFilter(nullptr);
    }
    dispose();
}

std::shared_ptr<platform::display::Texture> AbstractImage::partTexture(DisplayObject* clip,
                                                                       const std::string& name) {
    if (!clip) return nullptr;
    if (auto* movie = dynamic_cast<platform::anim::TimelineMovie*>(clip)) {
        auto* image = dynamic_cast<Image*>(movie->getChildByName(name));
        if (!image) return nullptr;
        _source = std::static_pointer_cast<Image>(image->sharedSelf());
        return _source->texture();
    }
    // A plain image is itself the part, so the name is ignored.
    if (auto* image = dynamic_cast<Image*>(clip)) {
        _source = std::static_pointer_cast<Image>(image->sharedSelf());
        return _source->texture();
    }
    if (auto* view = dynamic_cast<IRoomItemView*>(clip)) return partTexture(view->originalClip().get(), name);
    // A null clip or a missing part gives null, but a clip of an unsupported kind throws.
    throw platform::core::Error(WRONG_SOURCE);
}

std::shared_ptr<Image> AbstractImage::addPart(DisplayObject* clip, const std::string& name, bool zeroCoords) {
    auto texture = partTexture(clip, name);
    if (!texture) return nullptr;
    auto image = std::make_shared<Image>(std::move(texture));
    image->setName(name);
    auto* movie = partsOf(clip);
    if (DisplayObject* part = movie ? movie->getChildByName(name) : nullptr) {
        // zeroCoords leaves the new image at its default position; pivot, scale, skew and rotation
        // are still copied.
        if (!zeroCoords) image->setPosition(part->x(), part->y());
        image->setPivotX(part->pivotX());
        image->setPivotY(part->pivotY());
        image->setWidth(part->width());
        image->setHeight(part->height());
        // The scales, set last, decide the size.
        image->setScaleX(part->scaleX());
        image->setScaleY(part->scaleY());
        image->setSkewX(part->skewX());
        image->setSkewY(part->skewY());
        image->setRotation(part->rotation());
    }
    addChild(image);
    return image;
}

}  // namespace game
