/*
 * Measures text with SDL2_ttf and blends it into a premultiplied ARGB bitmap. Measuring goes
 * through a width cache; drawing renders the text anew on each call and uses only the coverage of
 * the white glyphs, applying the colour itself. The font handle is borrowed: nothing here closes
 * it.
 */
#include "platform/display/TrueTypeFace.h"

#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

namespace platform::display {

int TrueTypeFace::ascent() const {
    return TTF_FontAscent(_font);
}
int TrueTypeFace::lineSkip() const {
    return TTF_FontLineSkip(_font);
}

int TrueTypeFace::measure(std::string_view text) const {
    if (text.empty()) return 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise; the copy then
    // serves as the cache key.
    std::string copy(text);
    if (const auto known = _widths.find(copy); known != _widths.end()) return known->second;
    int width = 0, height = 0;
    // A text that cannot be measured counts as width 0, and that result is cached too.
    if (TTF_SizeUTF8(_font, copy.c_str(), &width, &height) != 0) width = 0;
    if (_widths.size() >= MEASURE_CACHE) _widths.clear();
    _widths.emplace(std::move(copy), width);
    return width;
}

bool TrueTypeFace::draw(std::string_view text, BitmapData& target, int x, int y, uint32_t rgb,
                        float alpha) const {
    if (text.empty()) return true;
    const std::string copy(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_font, copy.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    // The fixed format puts alpha in the top byte of each pixel, which the loop below relies on.
    // If rendering or conversion fails, the target has not been touched.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return false;
    SDL_LockSurface(surface);
    const float r = static_cast<float>((rgb >> 16) & 0xff);
    const float g = static_cast<float>((rgb >> 8) & 0xff);
    const float b = static_cast<float>(rgb & 0xff);
    for (int sy = 0; sy < surface->h; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= target.height()) continue;
        // The pitch is in bytes and may exceed the width of the pixels, so rows are found by byte
        // offset.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(sy) * surface->pitch);
        uint32_t* out = target.row(ty);
        for (int sx = 0; sx < surface->w; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target.width()) continue;
            const float coverage = static_cast<float>(row[sx] >> 24) / 255.f * alpha;
            if (coverage <= 0) continue;
            // Premultiplied "over".
            const uint32_t p = out[tx];
            const float keep = 1 - coverage;
            auto mix = [keep](float value, uint32_t below) {
                // Never negative: adding a half and truncating rounds to the nearest.
                // NOLINTNEXTLINE(bugprone-incorrect-roundings)
                return static_cast<uint32_t>(value + static_cast<float>(below & 0xff) * keep + 0.5f);
            };
            // For example, a colour value of 200 at coverage 0.5 over a stored 100 gives 100 + 50
            // = 150. With alpha up to 1 and a valid premultiplied pixel below, the sum is at most
            // 255.5, which truncates to 255, so no channel spills into its neighbour.
            out[tx] = (mix(255.f * coverage, p >> 24) << 24) | (mix(r * coverage, p >> 16) << 16) |
                      (mix(g * coverage, p >> 8) << 8) | mix(b * coverage, p);
        }
    }
    target.markDirty();
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace platform::display
