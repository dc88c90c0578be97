/*
 * Resolves a font name, size and style to a face that can draw, opening font files on demand and
 * keeping them open. A request tries the bitmap fonts first, then the TrueType families, then the
 * default family, and a TrueType match ends in a cache keyed by file, size and synthesised style.
 * Families and open faces are not erased while the registry lives, so a face reference stays
 * usable after a family is replaced. SDL_ttf is started before the first file is opened and shut
 * down after the last one is closed.
 */
#include "platform/display/FontRegistry.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <stdexcept>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform::display {

namespace {

constexpr const char* SYSTEM_FONTS = "/usr/share/fonts/truetype";

// An empty result stands for a file that is not installed; face() reads an empty path as a style
// to synthesise.
std::string systemFont(const char* relative) {
    const std::filesystem::path path = std::filesystem::path(SYSTEM_FONTS) / relative;
    return std::filesystem::exists(path) ? path.string() : std::string();
}

}  // namespace

// Built on the first call, which is when the system font folder is searched.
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
        // A family counts only when its regular file is there, since missing styles fall back to
        // that file. Lacking only the italic file, it is still registered.
        if (!files.regular.empty()) _families[family.name] = std::move(files);
    }
}

// The fonts must be closed before TTF_Quit, which runs only if start() succeeded. Face references
// handed out end here.
FontRegistry::~FontRegistry() {
    for (auto& [key, open] : _open) TTF_CloseFont(open.font);
    _open.clear();
    if (_started) TTF_Quit();
}

void FontRegistry::start() {
    if (_started) return;
    if (TTF_Init() != 0) throw core::Error(std::string("TrueType fonts cannot start: ") + TTF_GetError());
    // Set only after success, so a failed start is tried again by the next face that needs a file.
    _started = true;
}

void FontRegistry::registerFont(const std::string& name, FontFiles files) {
    if (name.empty()) throw std::invalid_argument("registerFont: the font needs a name");
    // Only the regular path is checked. A style is synthesised when its path is empty; a non-empty
    // path that cannot be opened makes face() throw.
    if (files.regular.empty() || !std::filesystem::exists(files.regular))
        throw std::invalid_argument("registerFont: the regular file \"" + files.regular + "\" of \"" + name +
                                    "\" does not exist");
    _families[name] = std::move(files);
}

void FontRegistry::setDefaultFont(const std::string& name) {
    // A bitmap font does not qualify, because hasFont() looks at the TrueType families alone.
    if (!hasFont(name))
        throw core::Error("The font \"" + name + "\" cannot be the default face: it is not registered");
    _defaultFont = name;
}

bool FontRegistry::hasFont(std::string_view name) const {
    return _families.find(name) != _families.end();
}

// The names come out sorted, in the order of the map.
std::vector<std::string> FontRegistry::fontNames() const {
    std::vector<std::string> out;
    for (const auto& [name, files] : _families) out.push_back(name);
    return out;
}

void FontRegistry::registerBitmapFont(const std::string& name, std::shared_ptr<const BitmapFont> font) {
    // An empty name is refused because face() takes it to mean the default face.
    if (name.empty()) throw std::invalid_argument("registerBitmapFont: the font needs a name");
    if (!font) throw std::invalid_argument("registerBitmapFont: no font given for \"" + name + "\"");
    _bitmapFonts[name] = std::move(font);
}

// The pointer tells registrations of one name apart: if A registers "ui" and B then replaces it,
// A's removal finds B's font and leaves it alone. Faces already built stay in _bitmapFaces.
bool FontRegistry::unregisterBitmapFont(std::string_view name, const BitmapFont* font) {
    const auto it = _bitmapFonts.find(name);
    if (it == _bitmapFonts.end() || it->second.get() != font) return false;
    _bitmapFonts.erase(it);
    return true;
}

bool FontRegistry::hasBitmapFont(std::string_view name) const {
    return _bitmapFonts.find(name) != _bitmapFonts.end();
}

std::shared_ptr<const BitmapFont> FontRegistry::bitmapFont(std::string_view name) const {
    const auto it = _bitmapFonts.find(name);
    return it == _bitmapFonts.end() ? nullptr : it->second;
}

std::vector<std::string> FontRegistry::bitmapFontNames() const {
    std::vector<std::string> out;
    for (const auto& [name, font] : _bitmapFonts) out.push_back(name);
    return out;
}

const FontFace& FontRegistry::face(std::string_view name, int size, bool bold, bool italic) {
    if (const auto bitmap = _bitmapFonts.find(name); bitmap != _bitmapFonts.end()) {
        // Keyed by the font object rather than its name, so a replacement under the same name gets
        // faces of its own. Bold and italic have no effect on a bitmap font.
        auto& face = _bitmapFaces[{bitmap->second.get(), size}];
        if (!face) face = std::make_unique<BitmapFontFace>(bitmap->second, size);
        return *face;
    }
    // The default is looked up among the TrueType families only, so a bitmap font sharing the
    // default's name is used when asked for by name, not for an empty name.
    auto family = _families.find(name.empty() ? std::string_view(_defaultFont) : name);
    if (family == _families.end() && !name.empty()) {
        family = _families.find(_defaultFont);
        // Text may ask for its face again and again; remembering the name keeps the log to one
        // line for each unknown font.
        if (!_warned.contains(name)) {
            core::Log::warning("Unknown font \"" + std::string(name) + "\"; drawn with " +
                               (family != _families.end() ? _defaultFont : std::string(DEFAULT_FONT)));
            _warned.emplace(name);
        }
    }
    if (family == _families.end()) {
        family = _families.find(DEFAULT_FONT);
        if (family == _families.end())
            throw core::Error("No font to draw text with: \"" + std::string(name) + "\" and the default \"" +
                              DEFAULT_FONT + "\" are missing");
    }
    const FontFiles& files = family->second;
    std::string file = files.regular;
    int synthesised = TTF_STYLE_NORMAL;
    // One file has to supply the whole style. For bold italic without a boldItalic file, the
    // regular file gets both effects synthesised, even when a bold file exists.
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
    // Clamped before the key is made, so sizes 0 and -3 share the face of size 1.
    size = std::max(1, size);
    // The style belongs to the key because it is set on the opened font itself: plain and
    // synthesised bold of one file need separate fonts.
    const auto key = std::make_tuple(file, size, synthesised);
    if (auto it = _open.find(key); it != _open.end()) return *it->second.face;

    start();
    _TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) throw core::Error("Cannot open font file \"" + file + "\": " + TTF_GetError());
    TTF_SetFontStyle(font, synthesised);
    // The entry is added only once the file is open, so a failure leaves nothing behind in the
    // cache.
    auto& entry = _open[key];
    entry.font = font;
    entry.face = std::make_unique<TrueTypeFace>(font, size);
    return *entry.face;
}

}  // namespace platform::display
