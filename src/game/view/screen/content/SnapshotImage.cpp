/*
 * Draws a display object into a texture at the first render and shows that texture afterwards. The
 * constructor just stores the source and the size; render does the work because it needs the
 * context's painter. A held source means the picture is still to be taken.
 */
#include "game/view/screen/content/SnapshotImage.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/RenderContext.h"

namespace game {

SnapshotImage::SnapshotImage(std::shared_ptr<platform::display::DisplayObject> source, float width,
                             float height)
    : Image(nullptr), _source(std::move(source)), _snapshotWidth(width), _snapshotHeight(height) {
    // Gives the image its size while it has no texture yet.
    readjustSize(width, height);
}

SnapshotImage::~SnapshotImage() = default;

void SnapshotImage::render(platform::display::RenderContext& context) {
    if (_source) {
        // Moved out before drawing, so a failed snapshot is not tried again on every frame and the
        // source is released either way.
        const std::shared_ptr<platform::display::DisplayObject> source = std::move(_source);
        try {
            _snapshot = std::make_unique<platform::display::RenderTexture>(context.painter, _snapshotWidth,
                                                                           _snapshotHeight);
            _snapshot->draw(*source);
            setTexture(_snapshot->texture());
        } catch (const platform::core::Error& e) {
            // No picture behind the content, rather than no frame at all.
            platform::core::Log::error("SnapshotImage: the snapshot could not be taken: " + e.message());
            _snapshot.reset();
        }
    }
    Image::render(context);
}

void SnapshotImage::dispose() {
    _source.reset();
    // The image lets go of the texture before its owner frees it.
    setTexture(nullptr);
    if (_snapshot) _snapshot->dispose();
    _snapshot.reset();
    Image::dispose();
}

}  // namespace game
