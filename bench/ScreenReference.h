#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Median.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/Painter.h"

// The floor that a frame of a screen stands on, timed beside the screen's frames: one
// plain pass over the whole surface (a textured quad of the surface's size, normal blend),
// drawn headless and waited for as the frames are.
//
// Each frame is timed under the benchmark's clock; after it, outside that clock, the
// reference runs one round that brings it in and two timed rounds. A machine that slows
// down or speeds up during the run does so for both, so the frame's median set against the
// reference's ("x_reference") tells a slow screen from a busy machine.
//
//     ScreenReference reference(surface);
//     for (auto _ : state) reference.time(state, [&] { drawOneFrame(); });
//     reference.report(state);
class ScreenReference {
public:
    explicit ScreenReference(platform::render::HeadlessSurface& surface) : _surface(surface) {
        const int w = surface.width();
        const int h = surface.height();
        std::vector<uint8_t> texels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(i * 7 % 251);
        _texture = surface.painter().createTexture(w, h, texels.data());
        _quad.texture = _texture.get();
        const auto fw = static_cast<float>(w);
        const auto fh = static_cast<float>(h);
        _quad.vertices = {platform::render::QuadVertex{0, 0, 0, 0}, platform::render::QuadVertex{fw, 0, 1, 0},
                          platform::render::QuadVertex{0, fh, 0, 1},
                          platform::render::QuadVertex{fw, fh, 1, 1}};
    }

    // Times `frame`, then runs the reference beside it with the benchmark's clock stopped.
    template <class Frame>
    void time(benchmark::State& state, Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        std::forward<Frame>(frame)();
        _frames.push_back(milliseconds(start));
        _frameDrawCalls = _surface.painter().drawCallCount();
        state.PauseTiming();
        pass();
        for (int round = 0; round < 2; ++round) {
            const auto passStart = std::chrono::steady_clock::now();
            pass();
            _passes.push_back(milliseconds(passStart));
        }
        state.ResumeTiming();
    }

    // The draw calls of the last frame (the painter's own count is the reference pass's by
    // the time the loop ends).
    int frameDrawCalls() const { return _frameDrawCalls; }

    void report(benchmark::State& state) {
        if (_frames.empty() || _passes.empty()) return;
        const double frame = median(_frames);
        const double reference = median(_passes);
        state.counters["frame_ms"] = frame;
        state.counters["reference_ms"] = reference;
        state.counters["x_reference"] = frame / reference;
    }

private:
    static double milliseconds(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    void pass() {
        platform::render::Painter& painter = _surface.painter();
        painter.beginFrame(_surface.width(), _surface.height(), 0x000000);
        painter.drawQuad(_quad);
        painter.endFrame();
        _surface.present();
    }

    platform::render::HeadlessSurface& _surface;
    std::shared_ptr<platform::render::GpuTexture> _texture;
    platform::render::QuadDraw _quad;
    std::vector<double> _frames;
    std::vector<double> _passes;
    int _frameDrawCalls = 0;
};
