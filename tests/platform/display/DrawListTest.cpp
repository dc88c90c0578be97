/*
 * Renders small display trees into a recording painter and compares the quads it received, so
 * anything kept from one frame to the next is judged by what gets drawn. The first test applies
 * each change in a table to a tree that has already drawn and to an equal one that has not, and
 * expects identical quads from both. The second changes a container from inside a child's render
 * call. In both, painter.quads holds just the latest frame, so a result needed later must be
 * copied before the next renderFrame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordingPainter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;
using platform::render::BlendMode;
using platform::render::QuadDraw;

namespace {

// A stage with a group in a group: two images of an atlas and a quad inside, a quad
// beside the inner group.
struct Scene {
    // The third rectangle given for the right texture is 6 by 6 from (-1, -1), larger than its 4
    // by 4 region, so the two images differ in more than their place in the atlas.
    explicit Scene(const std::shared_ptr<Texture>& atlas)
        : left(Texture::fromTexture(atlas, Rect{0, 0, 4, 4})),
          right(Texture::fromTexture(atlas, Rect{4, 0, 4, 4}, Rect{-1, -1, 6, 6})) {
        outer = stage.addChild(std::make_shared<Sprite>());
        outer->setPosition(10, 20);
        inner = outer->addChild(std::make_shared<Sprite>());
        inner->setPosition(5, 5);
        // An angle off the axes makes every vertex inside depend on both groups' transforms, so a
        // stale matrix shows up in x and y.
        inner->setRotation(0.3f);
        first = inner->addChild(std::make_shared<Image>(left));
        second = inner->addChild(std::make_shared<Image>(right));
        second->setPosition(8, 0);
        second->setAlpha(0.5f);
        box = inner->addChild(std::make_shared<Quad>(3, 3, 0x336699));
        box->setPosition(0, 9);
        // Child of the outer group only: changes to the outer group must reach it, changes to the
        // inner one must leave it as it was.
        beside = outer->addChild(std::make_shared<Quad>(2, 2, 0xff0000));
        beside->setPosition(40, 0);
    }

    // The handles let a change reach each object directly. Members are destroyed in reverse order,
    // so the handles go first, then the stage, then these two textures.
    std::shared_ptr<Texture> left, right;
    Stage stage{100, 100};
    std::shared_ptr<Sprite> outer, inner;
    std::shared_ptr<Image> first, second;
    std::shared_ptr<Quad> box, beside;
};

// The size check leaves this function at once on a mismatch, which keeps expected[q] in range; the
// calling test carries on. Floats are compared exactly, since both sides should come from the same
// arithmetic on the same inputs.
void expectSameQuads(const std::vector<QuadDraw>& drawn, const std::vector<QuadDraw>& expected) {
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t q = 0; q < drawn.size(); ++q) {
        SCOPED_TRACE("quad " + std::to_string(q));
        const QuadDraw& a = drawn[q];
        const QuadDraw& b = expected[q];
        EXPECT_EQ(a.texture, b.texture);
        EXPECT_EQ(a.smoothing, b.smoothing);
        EXPECT_EQ(a.blend, b.blend);
        EXPECT_EQ(a.effect, b.effect);
        for (size_t i = 0; i < 4; ++i) {
            const auto& v = a.vertices[i];
            const auto& w = b.vertices[i];
            EXPECT_EQ(v.x, w.x);
            EXPECT_EQ(v.y, w.y);
            EXPECT_EQ(v.u, w.u);
            EXPECT_EQ(v.v, w.v);
            EXPECT_EQ(v.r, w.r);
            EXPECT_EQ(v.g, w.g);
            EXPECT_EQ(v.b, w.b);
            EXPECT_EQ(v.a, w.a);
        }
    }
}

}  // namespace

// Frames drawn before a change must not leave anything stale behind: after each change
// the tree draws what the same tree, changed before its first frame, draws.
TEST(DrawList, AChangeAfterEarlierFramesDrawsAsOnAFreshTree) {
    // Four bytes per pixel. Both textures are made once, outside the loop, so the two scenes of a
    // case draw from the same ones and their texture fields can be equal.
    const auto atlas = Texture::fromPixels(8, 4, std::vector<uint8_t>(8 * 4 * 4, 200));
    const auto other = Texture::fromPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 90));
    // Each change runs twice, on two separate scenes, so it must work through its argument alone
    // and keep no state between calls.
    const std::vector<std::pair<std::string, std::function<void(Scene&)>>> changes = {
        {"the outer group moves", [](Scene& s) { s.outer->setX(33); }},
        {"the inner group turns", [](Scene& s) { s.inner->setRotation(1.1f); }},
        {"the inner group scales", [](Scene& s) { s.inner->setScale(1.5f); }},
        {"the outer group fades", [](Scene& s) { s.outer->setAlpha(0.25f); }},
        {"the outer group blends", [](Scene& s) { s.outer->setBlendMode(BlendMode::Add); }},
        {"an image blends", [](Scene& s) { s.second->setBlendMode(BlendMode::Multiply); }},
        {"an image is tinted", [](Scene& s) { s.first->setColor(0x80ff40); }},
        {"an image shows another texture", [&other](Scene& s) { s.first->setTexture(other); }},
        {"an image takes its texture's size",
         [&other](Scene& s) {
             // The texture is replaced before the size is readjusted, because the size is to come
             // from the new texture; the entry above leaves that second step out.
             s.first->setTexture(other);
             s.first->readjustSize();
         }},
        {"an image loses its texture", [](Scene& s) { s.first->setTexture(nullptr); }},
        {"an image stops smoothing", [](Scene& s) { s.second->setSmoothing(false); }},
        {"an image is hidden", [](Scene& s) { s.first->setVisible(false); }},
        {"an image turns transparent", [](Scene& s) { s.second->setAlpha(0); }},
        {"an image is flattened", [](Scene& s) { s.second->setScaleY(0); }},
        {"an image is stretched", [](Scene& s) { s.second->setWidth(12); }},
        {"a quad is resized", [](Scene& s) { s.box->readjustSize(7, 1); }},
        {"a quad changes colour", [](Scene& s) { s.beside->setColor(0x00ff00); }},
        {"a child is added", [&other](Scene& s) { s.inner->addChildAt(std::make_shared<Image>(other), 1); }},
        {"a child is removed", [](Scene& s) { s.first->removeFromParent(); }},
        {"a child moves to the top", [](Scene& s) { s.inner->setChildIndex(s.first.get(), 2); }},
        {"two children swap", [](Scene& s) { s.outer->swapChildren(s.inner.get(), s.beside.get()); }},
        {"an image moves to another group", [](Scene& s) { s.outer->addChild(s.second); }},
        {"a quad becomes an image's mask", [](Scene& s) { s.second->setMask(s.box); }},
        {"the mask moves to another object",
         [](Scene& s) {
             // The box goes from one image to the other without being cleared in between, so the
             // later call meets a mask that is already in use.
             s.second->setMask(s.box);
             s.first->setMask(s.box);
         }},
        {"a hidden group shows again",
         [](Scene& s) {
             // No frame is drawn between the two calls. The tree ends as it began, and the whole
             // group must still be drawn.
             s.inner->setVisible(false);
             s.inner->setVisible(true);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        testsupport::RecordingPainter painter;
        Scene warm(atlas);
        // Two frames, so that the tree has drawn both from scratch and after an earlier frame
        // before the change arrives.
        warm.stage.renderFrame(painter);
        warm.stage.renderFrame(painter);
        change(warm);
        warm.stage.renderFrame(painter);
        // A copy, because the next frame replaces the painter's quads.
        const std::vector<QuadDraw> drawn = painter.quads;
        // Once more: what the changed frame kept must hold for the next one too.
        warm.stage.renderFrame(painter);
        expectSameQuads(painter.quads, drawn);

        Scene fresh(atlas);
        // Changed before its first frame, this tree has no earlier drawing to fall back on, which
        // makes it the reference.
        change(fresh);
        fresh.stage.renderFrame(painter);
        expectSameQuads(drawn, painter.quads);
    }
}

namespace {

// An object that, when drawn, hides the sibling after it and adds one more quad.
class Meddler : public Quad {
public:
    Meddler() : Quad(1, 1) {}
    std::function<void()> onRender;
    void render(RenderContext& context) override {
        // The quad draws itself first, so it is already recorded when the callback alters the
        // siblings that follow it.
        Quad::render(context);
        if (onRender) onRender();
    }
};

}  // namespace

// A child whose draw changes its container's children: the rest of the frame shows
// the children as they are after the change.
TEST(DrawList, AChildThatChangesItsContainerWhileDrawnIsFollowed) {
    testsupport::RecordingPainter painter;
    Stage stage(50, 50);
    auto group = stage.addChild(std::make_shared<Sprite>());
    auto meddler = group->addChild(std::make_shared<Meddler>());
    auto next = group->addChild(std::make_shared<Quad>(2, 2, 0x00ff00));
    next->setPosition(10, 0);
    stage.renderFrame(painter);
    // Without a callback both children draw; this is the state the next frame starts from.
    ASSERT_EQ(painter.quads.size(), 2u);

    meddler->onRender = [&] {
        next->setVisible(false);
        auto added = group->addChild(std::make_shared<Quad>(3, 3, 0x0000ff));
        added->setPosition(20, 0);
        meddler->onRender = nullptr;
    };
    stage.renderFrame(painter);
    // Still two quads, but different ones: the meddler and the added quad. The count alone could
    // not tell the added quad from the hidden one, so x decides: 20 for the added, 10 for the
    // hidden.
    ASSERT_EQ(painter.quads.size(), 2u);
    EXPECT_EQ(painter.quads[1].vertices[0].x, 20);
    // The callback has cleared itself, so nothing changes during this frame and the altered
    // children must simply stay.
    stage.renderFrame(painter);
    ASSERT_EQ(painter.quads.size(), 2u);
    EXPECT_EQ(painter.quads[1].vertices[0].x, 20);
}
