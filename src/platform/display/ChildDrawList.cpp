#include "platform/display/ChildDrawList.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace platform::display {

namespace {

// Bit for bit, so that a quad kept from an earlier frame is the very quad the same
// inputs would give again (a negative zero stays one).
bool sameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool sameBits(const Matrix& a, const Matrix& b) {
    return sameBits(a.a, b.a) && sameBits(a.b, b.b) && sameBits(a.c, b.c) && sameBits(a.d, b.d) &&
           sameBits(a.tx, b.tx) && sameBits(a.ty, b.ty);
}

// Four floats moved as one: a vertex is its place (x, y, u, v) and its colour.
using Float4 = float __attribute__((vector_size(16)));
constexpr size_t PLACE = offsetof(render::QuadVertex, x);
constexpr size_t COLOUR = offsetof(render::QuadVertex, r);
static_assert(offsetof(render::QuadVertex, v) == PLACE + 3 * sizeof(float) &&
              COLOUR == PLACE + sizeof(Float4) &&
              offsetof(render::QuadVertex, a) == COLOUR + 3 * sizeof(float));

// The texture coordinates of a solid quad.
constexpr std::array<Point, 4> NO_UV{};

bool shows(const DisplayObject& child) {
    return child.visible() && child.alpha() > 0 && child.scaleX() != 0 && child.scaleY() != 0 &&
           !child.isMask();
}

}  // namespace

void ChildDrawList::rebuild(const std::vector<std::shared_ptr<DisplayObject>>& children) {
    _entries.clear();
    _entries.reserve(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        DisplayObject& child = *children[i];
        if (!shows(child)) continue;
        Entry entry;
        entry.object = &child;
        entry.childIndex = static_cast<uint32_t>(i);
        entry.local = child.transformationMatrix();
        entry.alpha = child.alpha();
        entry.blend = child.blendMode();
        entry.effects = child.mask() || child.filter();
        if (!entry.effects) {
            // Subclasses draw in their own way: only these two are drawn from the list.
            if (typeid(child) == typeid(Image)) {
                const auto& image = static_cast<const Image&>(child);
                // An image without a texture draws nothing.
                if (!image.texture()) continue;
                entry.kind = Kind::Image;
                entry.texture = image.texture().get();
            } else if (typeid(child) == typeid(Quad)) {
                entry.kind = Kind::Quad;
            }
        }
        if (DisplayObjectContainer* container = child.asContainer()) entry.children = &container->_drawList;
        _entries.push_back(entry);
    }
    _valid = true;
    _drawnValid = false;
}

void ChildDrawList::prefetchAhead(size_t index) const {
    constexpr size_t LINE = 64;
    // Two entries on: the object and the head of its draw list, so that one entry on,
    // the head is there to say where that list's entries lie.
    if (index + 2 < _entries.size()) {
        const Entry& later = _entries[index + 2];
        if (later.kind == Kind::Object) {
            __builtin_prefetch(later.object);
            // A pointer into the object, read only by the prefetch.
            if (later.children) __builtin_prefetch(later.children);
        }
    }
    if (index + 1 < _entries.size()) {
        if (const ChildDrawList* next = _entries[index + 1].children; next && !next->_entries.empty()) {
            const auto* bytes = reinterpret_cast<const char*>(next->_entries.data());
            const size_t size = std::min<size_t>(next->_entries.size() * sizeof(Entry), 32 * LINE);
            for (size_t offset = 0; offset < size; offset += LINE) __builtin_prefetch(bytes + offset);
        }
    }
}

void ChildDrawList::render(const std::vector<std::shared_ptr<DisplayObject>>& children,
                           RenderContext& context) {
    if (_walking) {
        renderChildren(children, 0, context);
        return;
    }
    if (!_valid) rebuild(children);
    const Matrix matrix = context.matrix;
    const float alpha = context.alpha;
    const render::BlendMode blendMode = context.blendMode;
    const bool redo = !_drawnValid || !sameBits(matrix, _drawnMatrix) || !sameBits(alpha, _drawnAlpha) ||
                      blendMode != _drawnBlend;
    if (redo) {
        _drawnMatrix = matrix;
        _drawnAlpha = alpha;
        _drawnBlend = blendMode;
        _drawnValid = true;
    }
    render::Painter& painter = context.painter;
    _walking = true;
    RenderContext quadContext(painter);
    render::QuadDraw quad;
    // The first two entries' objects, which no earlier entry asked for.
    for (size_t i = 0; i < 2 && i < _entries.size(); ++i) {
        if (_entries[i].kind != Kind::Object) continue;
        __builtin_prefetch(_entries[i].object);
        if (_entries[i].children) __builtin_prefetch(_entries[i].children);
    }
    try {
        for (size_t i = 0; i < _entries.size(); ++i) {
            Entry& entry = _entries[i];
            prefetchAhead(i);
            if (redo) {
                entry.world = matrix * entry.local;
                entry.drawnAlpha = alpha * entry.alpha;
                entry.drawnBlend = entry.blend.value_or(blendMode);
                if (entry.kind != Kind::Object) {
                    quadContext.matrix = entry.world;
                    quadContext.alpha = entry.drawnAlpha;
                    quadContext.blendMode = entry.drawnBlend;
                    if (entry.kind == Kind::Image) {
                        const auto* image = static_cast<const Image*>(entry.object);
                        image->fillQuad(quadContext, quad);
                        entry.smoothing = quad.smoothing;
                    } else {
                        const auto* plain = static_cast<const Quad*>(entry.object);
                        Quad::fillVertices(quadContext, quad,
                                           Rect{0, 0, plain->quadWidth(), plain->quadHeight()},
                                           plain->color());
                    }
                    // The four corners share the colour.
                    for (size_t c = 0; c < 4; ++c) {
                        entry.corners[c * 2] = quad.vertices[c].x;
                        entry.corners[c * 2 + 1] = quad.vertices[c].y;
                    }
                    const render::QuadVertex& first = quad.vertices[0];
                    entry.rgba = {first.r, first.g, first.b, first.a};
                }
            }
            if (entry.kind != Kind::Object) {
                const render::GpuTexture* gpu = nullptr;
                if (entry.kind == Kind::Image) {
                    gpu = entry.texture->gpuTexture(painter);
                    if (!gpu) continue;
                }
                const std::array<Point, 4>& uv = gpu ? entry.texture->rootCornerUVs() : NO_UV;
                // Each vertex goes out in two writes of four floats: the painter reads
                // it so, and a read spanning several smaller writes waits for them.
                Float4 colour;
                std::memcpy(&colour, entry.rgba.data(), sizeof colour);
                for (size_t c = 0; c < 4; ++c) {
                    const Float4 place{entry.corners[c * 2], entry.corners[c * 2 + 1], uv[c].x, uv[c].y};
                    auto* vertex = reinterpret_cast<unsigned char*>(&quad.vertices[c]);
                    std::memcpy(vertex + PLACE, &place, sizeof place);
                    std::memcpy(vertex + COLOUR, &colour, sizeof colour);
                }
                quad.texture = gpu;
                quad.smoothing = entry.kind == Kind::Image ? entry.smoothing : true;
                quad.blend = entry.drawnBlend;
                painter.drawQuad(quad);
                ++context.objectsDrawn;
                continue;
            }
            context.matrix = entry.world;
            context.alpha = entry.drawnAlpha;
            context.blendMode = entry.drawnBlend;
            if (entry.effects)
                entry.object->renderWithEffects(context);
            else
                entry.object->render(context);
            if (!_valid) {
                // The child's draw changed this container: the rest is read afresh.
                context.matrix = matrix;
                context.alpha = alpha;
                context.blendMode = blendMode;
                renderChildren(children, entry.childIndex + 1, context);
                break;
            }
        }
    } catch (...) {
        _walking = false;
        // What was worked out before the failure may be incomplete.
        _drawnValid = false;
        context.matrix = matrix;
        context.alpha = alpha;
        context.blendMode = blendMode;
        throw;
    }
    _walking = false;
    context.matrix = matrix;
    context.alpha = alpha;
    context.blendMode = blendMode;
}

void ChildDrawList::renderChildren(const std::vector<std::shared_ptr<DisplayObject>>& children, size_t from,
                                   RenderContext& context) {
    const Matrix matrix = context.matrix;
    const float alpha = context.alpha;
    const render::BlendMode blendMode = context.blendMode;
    for (size_t i = from; i < children.size(); ++i) {
        // Held: the child's draw may take it out of the container.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const std::shared_ptr<DisplayObject> held = children[i];
        DisplayObject& child = *held;
        if (!shows(child)) continue;
        context.matrix = matrix * child.transformationMatrix();
        context.alpha = alpha * child.alpha();
        context.blendMode = child.blendMode().value_or(blendMode);
        if (child.mask() || child.filter())
            child.renderWithEffects(context);
        else
            child.render(context);
    }
    context.matrix = matrix;
    context.alpha = alpha;
    context.blendMode = blendMode;
}

}  // namespace platform::display
