#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/RenderContext.h"

namespace platform::display {

class DisplayObject;
class Texture;

// What a container draws of its children, kept from one frame to the next: each child
// that shows, with its transform, alpha and blend mode, and for a plain image or quad
// the quad itself as last drawn into the target. A frame reads this one array instead
// of each child's object, and works the quads out again only when the container is
// drawn with another transform, alpha or blend mode than last time; otherwise the
// transforms of the whole subtree are not computed again.
//
// The list is rebuilt on the next draw after a child comes, goes or moves, or after a
// child's own draw state (transform, alpha, visibility, blend mode, mask, filter,
// colour, size, texture, smoothing) changes: the child tells its parent.
class ChildDrawList {
public:
    void invalidate() { _valid = false; }

    // Draws `children` with `context` exactly as drawing each in turn would: hidden,
    // transparent, flattened and mask objects are left out, the rest get the context's
    // transform, alpha and blend mode combined with their own.
    void render(const std::vector<std::shared_ptr<DisplayObject>>& children, RenderContext& context);

private:
    enum class Kind : uint8_t { Object, Image, Quad };

    // The first part is read on every frame; the rest only when the quads are worked out.
    struct Entry {
        Kind kind = Kind::Object;
        bool effects = false;  // a mask or a filter
        bool smoothing = true;
        render::BlendMode drawnBlend = render::BlendMode::Normal;
        // A plain image's or quad's corners in the target (x, y four times) and colour;
        // its texture coordinates are its texture's corners.
        std::array<float, 8> corners{};
        std::array<float, 4> rgba{};
        DisplayObject* object = nullptr;
        const Texture* texture = nullptr;         // a plain image's
        const ChildDrawList* children = nullptr;  // a container's own list

        Matrix local;
        Matrix world;          // the container's transform times `local`
        float alpha = 1;       // the child's own
        float drawnAlpha = 1;  // times the container's
        std::optional<render::BlendMode> blend;
        uint32_t childIndex = 0;
    };

    void rebuild(const std::vector<std::shared_ptr<DisplayObject>>& children);
    // Asks for the memory the walk reaches next: the objects of containers a few entries
    // on, and the entries of the next one. Children lie apart on the heap.
    void prefetchAhead(size_t index) const;
    // Each child from `from` on, read from the child itself: while the list is being
    // walked already, and after a child's draw changed the list under the walk.
    static void renderChildren(const std::vector<std::shared_ptr<DisplayObject>>& children, size_t from,
                               RenderContext& context);

    std::vector<Entry> _entries;
    bool _valid = false;
    bool _walking = false;
    // What the entries' world transforms and quads were worked out for.
    bool _drawnValid = false;
    Matrix _drawnMatrix;
    float _drawnAlpha = 1;
    render::BlendMode _drawnBlend = render::BlendMode::Normal;
};

}  // namespace platform::display
