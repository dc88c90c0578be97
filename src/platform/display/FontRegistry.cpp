#include "platform/display/FontRegistry.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <stdexcept>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform::display {

namespace {

constexpr const char* SYSTEM_FONTS = "/usr/share/fonts/truetype";

std::string systemFont(const char* relative) {
    const std::filesystem::path path = std::filesystem::path(SYSTEM_FONTS) / relative;
    return std::filesystem::exists(path) ? path.string() : std::string();
}

}  // namespace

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
    const std::string copy(text);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(_font, copy.c_str(), &width, &height) != 0) return 0;
    return width;
}

bool FontFace::draw(std::string_view text, BitmapData& target, int x, int y, uint32_t rgb,
                    float alpha) const {
    if (text.empty()) return true;
    const std::string copy(text);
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

FontRegistry& FontRegistry::instance() {
    static FontRegistry registry;
    return registry;
}

FontRegistry::FontRegistry() {
    const struct {
        const char* name;
        const char* regular;
        const char* bold;
        const char* italic;
        const char* boldItalic;
    } defaults[] = {
        {"DejaVu Sans", "dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf",
         "dejavu/DejaVuSans-Oblique.ttf", "dejavu/DejaVuSans-BoldOblique.ttf"},
        {"DejaVu Sans Condensed", "dejavu/DejaVuSansCondensed.ttf", "dejavu/DejaVuSansCondensed-Bold.ttf",
         "dejavu/DejaVuSansCondensed-Oblique.ttf", "dejavu/DejaVuSansCondensed-BoldOblique.ttf"},
        {"DejaVu Sans Mono", "dejavu/DejaVuSansMono.ttf", "dejavu/DejaVuSansMono-Bold.ttf",
         "dejavu/DejaVuSansMono-Oblique.ttf", "dejavu/DejaVuSansMono-BoldOblique.ttf"},
        {"DejaVu Serif", "dejavu/DejaVuSerif.ttf", "dejavu/DejaVuSerif-Bold.ttf",
         "dejavu/DejaVuSerif-Italic.ttf", "dejavu/DejaVuSerif-BoldItalic.ttf"},
        {"Liberation Sans", "liberation/LiberationSans-Regular.ttf", "liberation/LiberationSans-Bold.ttf",
         "liberation/LiberationSans-Italic.ttf", "liberation/LiberationSans-BoldItalic.ttf"},
        {"Liberation Sans Narrow", "liberation/LiberationSansNarrow-Regular.ttf",
         "liberation/LiberationSansNarrow-Bold.ttf", "liberation/LiberationSansNarrow-Italic.ttf",
         "liberation/LiberationSansNarrow-BoldItalic.ttf"},
        {"Liberation Serif", "liberation/LiberationSerif-Regular.ttf", "liberation/LiberationSerif-Bold.ttf",
         "liberation/LiberationSerif-Italic.ttf", "liberation/LiberationSerif-BoldItalic.ttf"},
        {"Liberation Mono", "liberation/LiberationMono-Regular.ttf", "liberation/LiberationMono-Bold.ttf",
         "liberation/LiberationMono-Italic.ttf", "liberation/LiberationMono-BoldItalic.ttf"},
    };
    for (const auto& family : defaults) {
        FontFiles files{systemFont(family.regular), systemFont(family.bold), systemFont(family.italic),
                        systemFont(family.boldItalic)};
        if (!files.regular.empty()) _families[family.name] = std::move(files);
    }
}

FontRegistry::~FontRegistry() {
    for (auto& [key, open] : _open) TTF_CloseFont(open.font);
    _open.clear();
    if (_started) TTF_Quit();
}

void FontRegistry::start() {
    if (_started) return;
    if (TTF_Init() != 0) throw core::Error(std::string("TrueType fonts cannot start: ") + TTF_GetError());
    _started = true;
}

void FontRegistry::registerFont(const std::string& name, FontFiles files) {
    if (name.empty()) throw std::invalid_argument("registerFont: the font needs a name");
    if (files.regular.empty() || !std::filesystem::exists(files.regular))
        throw std::invalid_argument("registerFont: the regular file \"" + files.regular + "\" of \"" + name +
                                    "\" does not exist");
    _families[name] = std::move(files);
}

bool FontRegistry::hasFont(std::string_view name) const {
    return _families.find(name) != _families.end();
}

std::vector<std::string> FontRegistry::fontNames() const {
    std::vector<std::string> out;
    for (const auto& [name, files] : _families) out.push_back(name);
    return out;
}

const FontFace& FontRegistry::face(std::string_view name, int size, bool bold, bool italic) {
    auto family = _families.find(name);
    if (family == _families.end()) {
        if (!_warned.contains(name)) {
            core::Log::warning("Unknown font \"" + std::string(name) + "\"; drawn with " + DEFAULT_FONT);
            _warned.emplace(name);
        }
        family = _families.find(DEFAULT_FONT);
        if (family == _families.end())
            throw core::Error("No font to draw text with: \"" + std::string(name) + "\" and the default \"" +
                              DEFAULT_FONT + "\" are missing");
    }
    const FontFiles& files = family->second;
    std::string file = files.regular;
    int synthesised = TTF_STYLE_NORMAL;
    const std::string& wanted = bold && italic ? files.boldItalic
                                : bold         ? files.bold
                                : italic       ? files.italic
                                               : files.regular;
    if (!wanted.empty()) {
        file = wanted;
    } else {
        if (bold) synthesised |= TTF_STYLE_BOLD;
        if (italic) synthesised |= TTF_STYLE_ITALIC;
    }
    size = std::max(1, size);
    const auto key = std::make_tuple(file, size, synthesised);
    if (auto it = _open.find(key); it != _open.end()) return *it->second.face;

    start();
    _TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) throw core::Error("Cannot open font file \"" + file + "\": " + TTF_GetError());
    TTF_SetFontStyle(font, synthesised);
    auto& entry = _open[key];
    entry.font = font;
    entry.face = std::make_unique<FontFace>(font, size);
    return *entry.face;
}

}  // namespace platform::display
