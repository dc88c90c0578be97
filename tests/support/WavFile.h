#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// Writes a mono 16-bit WAV file of a quiet tone, `ms` milliseconds long at 44100 Hz (the
// mixer's own rate, so that its decoded length is exactly `ms` for whole tenths of a
// millisecond's frames).
inline void writeWav(const std::filesystem::path& path, int ms) {
    std::filesystem::create_directories(path.parent_path());
    const uint32_t rate = 44100;
    const uint32_t frames = rate * static_cast<uint32_t>(ms) / 1000;
    const uint32_t bytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&out](uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.06))));
}

}  // namespace testsupport
