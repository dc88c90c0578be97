// One frame of the display list: touches, enter-frame events, the juggler with a few
// tweens, and the draw walk into a painter that only counts, over trees of images in
// nested containers. Reported per object.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/DisplayList.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace {

using namespace platform::display;

class CountingPainter : public platform::render::Painter {
public:
    class Texture : public platform::render::GpuTexture {
    public:
        int width() const override { return 1; }
        int height() const override { return 1; }
        bool isRenderTarget() const override { return false; }
    };
    std::shared_ptr<platform::render::GpuTexture> createTexture(int, int, const uint8_t*) override {
        return std::make_shared<Texture>();
    }
    void updateTexture(platform::render::GpuTexture&, int, int, int, int, const uint8_t*) override {}
    std::shared_ptr<platform::render::GpuTexture> createRenderTarget(int, int) override {
        return std::make_shared<Texture>();
    }
    int maxTextureSize() const override { return 4096; }
    void beginFrame(int, int, uint32_t) override { quads = 0; }
    void endFrame() override {}
    void drawQuad(const platform::render::QuadDraw& quad) override {
        // Batches break where the texture or blend mode changes, as the real painter's do.
        if (quad.texture != _lastTexture || quad.blend != _lastBlend) ++batches;
        _lastTexture = quad.texture;
        _lastBlend = quad.blend;
        ++quads;
    }
    void pushClipRect(const platform::render::Rect&) override {}
    void popClipRect() override {}
    void setRenderTarget(platform::render::GpuTexture*, bool) override {}
    void flush() override {}
    std::vector<uint8_t> readPixels(int, int, int, int) override { return {}; }
    int drawCallCount() const override { return batches; }

    long quads = 0;
    int batches = 0;

private:
    const platform::render::GpuTexture* _lastTexture = nullptr;
    platform::render::BlendMode _lastBlend = platform::render::BlendMode::Normal;
};

void BM_Frame(benchmark::State& state) {
    const int images = static_cast<int>(state.range(0));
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
    // A few tweens, forever back and forth.
    for (size_t i = 0; i < groups.size() && i < 8; ++i) {
        auto tween = std::make_shared<Tween>(groups[i], 1.0, "easeInOut");
        tween->moveTo(groups[i]->x() + 50, groups[i]->y() + 20);
        tween->setRepeatCount(0);
        tween->setReverse(true);
        display.juggler().add(tween);
    }
    CountingPainter painter;
    for (auto _ : state) {
        display.advanceTime(1.0 / 60);
        display.render(painter);
        benchmark::DoNotOptimize(painter.quads);
    }
    state.counters["quads"] = static_cast<double>(painter.quads);
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(images) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
