// One frame of the display list: touches, enter-frame events, the juggler with a few
// tweens, and the draw walk into the real painter (batching and packing included; the
// frame is not waited for), over trees of images in nested containers.
//
// Beside it, measured between its frames, the floor such a frame stands on: one affine
// multiply and four packed vertices an object. The frame reports its time as a
// multiple of that reference ("x_reference"), so the figure means the same on a
// loaded machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "Median.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/render/HeadlessSurface.h"

namespace {

using namespace platform::display;
using platform::render::HeadlessSurface;

// What the reference packs: the painter's vertex layout.
struct PackedVertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

// `count` objects: the object's matrix after its parent's, its four corners through
// it, each packed with its texture coordinates and colour.
void referenceLoop(const std::vector<Matrix>& locals, const Matrix& parent, std::vector<PackedVertex>& out) {
    out.resize(locals.size() * 4);
    PackedVertex* v = out.data();
    const float xs[4] = {0, 32, 0, 32};
    const float ys[4] = {0, 0, 32, 32};
    for (const Matrix& local : locals) {
        const Matrix m = parent * local;
        for (size_t i = 0; i < 4; ++i, ++v) {
            m.transformPoint(xs[i], ys[i], v->x, v->y);
            v->u = static_cast<float>(i % 2);
            v->v = static_cast<float>(i / 2);
            v->r = v->g = v->b = v->a = 230;
        }
    }
}

std::vector<Matrix> referenceMatrices(int count) {
    std::vector<Matrix> locals(static_cast<size_t>(count));
    for (size_t i = 0; i < locals.size(); ++i) {
        locals[i].tx = static_cast<float>(i % 1280);
        locals[i].ty = static_cast<float>(i % 700);
        locals[i].a = 1.0f + static_cast<float>(i % 7) * 0.01f;
    }
    return locals;
}

// The reference, timed beside the frames: each frame is followed (outside the frame's
// clock) by one round that brings the reference's data in and two timed rounds, so
// that a machine that slows down or speeds up during the run does so for both.
class ReferenceRuns {
public:
    explicit ReferenceRuns(int count) : _locals(referenceMatrices(count)) {
        _parent.a = 0.99f;
        _parent.b = 0.01f;
    }
    void run() {
        referenceLoop(_locals, _parent, _out);
        for (int round = 0; round < 2; ++round) {
            const auto start = std::chrono::steady_clock::now();
            referenceLoop(_locals, _parent, _out);
            benchmark::DoNotOptimize(_out.data());
            benchmark::ClobberMemory();
            _runs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    double medianMilliseconds() { return median(_runs); }

private:
    std::vector<Matrix> _locals;
    Matrix _parent;
    std::vector<PackedVertex> _out;
    std::vector<double> _runs;
};

void BM_Reference(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<Matrix> locals = referenceMatrices(count);
    Matrix parent;
    parent.a = 0.99f;
    parent.b = 0.01f;
    std::vector<PackedVertex> out;
    for (auto _ : state) {
        referenceLoop(locals, parent, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The frame as the stage draws it, with the frame's end held back: the last batch goes
// to the driver after the clock stops, as the GPU's share of a frame is not the display
// list's. Batches that fill up on the way go to the driver as they would.
void drawFrameHeldBack(Stage& stage, platform::render::Painter& painter) {
    painter.beginFrame(stage.stageWidth(), stage.stageHeight(), stage.color());
    RenderContext context(painter);
    context.matrix = stage.transformationMatrix();
    stage.render(context);
}

void BM_Frame(benchmark::State& state) {
    const int images = static_cast<int>(state.range(0));
    HeadlessSurface surface(1280, 720);
    DisplayList display(1280, 720);
    auto atlas = Texture::fromPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
    const auto frames = {Texture::fromTexture(atlas, Rect{0, 0, 32, 32}),
                         Texture::fromTexture(atlas, Rect{32, 0, 32, 32})};
    // Groups of 10 images, 10 groups to a section, sections side by side.
    std::vector<std::shared_ptr<Sprite>> groups;
    int made = 0;
    while (made < images) {
        auto section = display.stage().addChild(std::make_shared<Sprite>());
        for (int g = 0; g < 10 && made < images; ++g) {
            auto group = section->addChild(std::make_shared<Sprite>());
            group->setPosition(static_cast<float>(g * 40), static_cast<float>(made % 700));
            group->setRotation(0.01f * static_cast<float>(g));
            groups.push_back(group);
            for (int i = 0; i < 10 && made < images; ++i, ++made) {
                auto image =
                    group->addChild(std::make_shared<Image>(*(frames.begin() + (i % 2 == 0 ? 0 : 1))));
                image->setPosition(static_cast<float>(i * 3), 0);
                image->setAlpha(0.9f);
            }
        }
    }
    // A few tweens, forever back and forth, and one object that hears every frame.
    for (size_t i = 0; i < groups.size() && i < 8; ++i) {
        auto tween = std::make_shared<Tween>(groups[i], 1.0, "easeInOut");
        tween->moveTo(groups[i]->x() + 50, groups[i]->y() + 20);
        tween->setRepeatCount(0);
        tween->setReverse(true);
        display.juggler().add(tween);
    }
    int heard = 0;
    groups.back()->addEventListener(Event::ENTER_FRAME, [&heard](Event&) { ++heard; });

    platform::render::Painter& painter = surface.painter();
    display.render(painter);  // uploads the atlas
    surface.present();
    std::vector<double> frameTimes;
    ReferenceRuns reference(images);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        display.advanceTime(1.0 / 60);
        drawFrameHeldBack(display.stage(), painter);
        frameTimes.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // The GPU's share is not the display list's: sent and waited for outside the clock.
        state.PauseTiming();
        painter.endFrame();
        surface.present();
        reference.run();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(heard);
    state.counters["draw_calls"] = painter.drawCallCount();
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(images) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The reference of the same size, timed beside the frames.
    const double frame = median(frameTimes);
    const double referenceMs = reference.medianMilliseconds();
    state.counters["median_frame_ms"] = frame;
    state.counters["reference_ms"] = referenceMs;
    state.counters["x_reference"] = frame / referenceMs;
}

}  // namespace

BENCHMARK(BM_Reference)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
