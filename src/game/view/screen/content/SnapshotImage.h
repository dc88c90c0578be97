#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"

namespace game {

// A picture of a display object taken once: on its first draw the object is drawn into
// a render texture of the given size through the painter that draws the image, and the
// image shows that texture from then on. The object is let go once drawn.
class SnapshotImage : public platform::display::Image {
public:
    SnapshotImage(std::shared_ptr<platform::display::DisplayObject> source, float width, float height);
    ~SnapshotImage() override;

    // None before the first draw and after dispose.
    platform::display::RenderTexture* snapshot() const { return _snapshot.get(); }

    void render(platform::display::RenderContext& context) override;
    // Frees the texture.
    void dispose() override;

private:
    std::shared_ptr<platform::display::DisplayObject> _source;
    float _snapshotWidth;
    float _snapshotHeight;
    std::unique_ptr<platform::display::RenderTexture> _snapshot;
};

}  // namespace game
