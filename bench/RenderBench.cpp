// The painter's hot path: a frame of 10,000 textured quads, batched, drawn headless
// and waited for. With one texture the frame is one draw call; alternating between two
// textures defeats batching and shows what a draw call costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/HeadlessSurface.h"

using namespace platform::render;

namespace {

constexpr int QUADS = 10000;
constexpr int QUAD_SIDE = 16;

std::vector<QuadDraw> scatteredQuads(int width, int height) {
    std::vector<QuadDraw> quads(QUADS);
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) % static_cast<uint32_t>(range));
    };
    for (QuadDraw& q : quads) {
        const float x = next(width - QUAD_SIDE);
        const float y = next(height - QUAD_SIDE);
        const float s = QUAD_SIDE;
        q.vertices = {QuadVertex{x, y, 0, 0}, QuadVertex{x + s, y, 1, 0}, QuadVertex{x, y + s, 0, 1},
                      QuadVertex{x + s, y + s, 1, 1}};
        for (QuadVertex& v : q.vertices) v.a = v.r = v.g = v.b = 0.8f;
    }
    return quads;
}

void BM_TexturedQuadsFrame(benchmark::State& state) {
    const int textureCount = static_cast<int>(state.range(0));
    HeadlessSurface surface(RenderHost::DESIGN_WIDTH, RenderHost::DESIGN_HEIGHT);
    Painter& painter = surface.painter();
    std::vector<uint8_t> texels(32 * 32 * 4, 200);
    std::vector<std::shared_ptr<GpuTexture>> textures;
    for (int i = 0; i < textureCount; ++i) textures.push_back(painter.createTexture(32, 32, texels.data()));
    std::vector<QuadDraw> quads = scatteredQuads(surface.width(), surface.height());
    for (size_t i = 0; i < quads.size(); ++i) quads[i].texture = textures[i % textures.size()].get();

    for (auto _ : state) {
        painter.beginFrame(surface.width(), surface.height(), 0x202020);
        for (const QuadDraw& q : quads) painter.drawQuad(q);
        painter.endFrame();
        surface.present();  // waits until the frame is rasterised
    }
    state.counters["draw calls"] = painter.drawCallCount();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * QUADS);
}

// Real time: llvmpipe rasterises on its own threads, which the calling thread's CPU time misses.
BENCHMARK(BM_TexturedQuadsFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
