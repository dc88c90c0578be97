/*
 * Measures single lines of text with SDL_ttf and blends them into a bitmap on the CPU. Drawing
 * goes through two temporary surfaces: the one SDL_ttf renders, then a copy in a known pixel
 * layout, from which only the glyph coverage is read. The text colour comes in at the blend,
 * straight into the target's premultiplied pixels.
 */
#include "platform/display/FontFace.h"

#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

namespace platform::display {

int FontFace::ascent() const {
    return TTF_FontAscent(_font);
}
int FontFace::descent() const {
    return TTF_FontDescent(_font);
}
int FontFace::lineSkip() const {
    return TTF_FontLineSkip(_font);
}

int FontFace::measure(std::string_view text) const {
    if (text.empty()) return 0;
    // The C call needs a terminating zero byte, which a string_view does not promise.
    const std::string copy(text);
    int width = 0, height = 0;
    // Text that cannot be measured counts as zero wide; the caller gets no other sign of the
    // failure.
    if (TTF_SizeUTF8(_font, copy.c_str(), &width, &height) != 0) return 0;
    return width;
}

bool FontFace::draw(std::string_view text, BitmapData& target, int x, int y, uint32_t rgb,
                    float alpha) const {
    if (text.empty()) return true;
    const std::string copy(text);
    // White, since only the alpha of the result is used; `rgb` is applied during the blend.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_font, copy.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return false;
    SDL_LockSurface(surface);
    const float r = static_cast<float>((rgb >> 16) & 0xff);
    const float g = static_cast<float>((rgb >> 8) & 0xff);
    const float b = static_cast<float>(rgb & 0xff);
    std::vector<uint8_t>& pixels = target.pixels();
    for (int sy = 0; sy < surface->h; ++sy) {
        const int ty = y + sy;
        // Clipping is done per row and per pixel, so x and y may be negative or the text may run
        // past the edges.
        if (ty < 0 || ty >= target.height()) continue;
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(sy) * surface->pitch);
        for (int sx = 0; sx < surface->w; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target.width()) continue;
            const float coverage = static_cast<float>(row[sx] >> 24) / 255.f * alpha;
            if (coverage <= 0) continue;
            // Premultiplied "over".
            uint8_t* p = &pixels[(static_cast<size_t>(ty) * static_cast<size_t>(target.width()) +
                                  static_cast<size_t>(tx)) *
                                 4];
            const float keep = 1 - coverage;
            // The 0.5 rounds to nearest. Red 255 at coverage 0.5 over an empty pixel gives 127.5 +
            // 0 + 0.5, stored as 128.
            p[0] = static_cast<uint8_t>(r * coverage + static_cast<float>(p[0]) * keep + 0.5f);
            p[1] = static_cast<uint8_t>(g * coverage + static_cast<float>(p[1]) * keep + 0.5f);
            p[2] = static_cast<uint8_t>(b * coverage + static_cast<float>(p[2]) * keep + 0.5f);
            p[3] = static_cast<uint8_t>(255.f * coverage + static_cast<float>(p[3]) * keep + 0.5f);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace platform::display
