#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/FontFace.h"
#include "platform/display/TrueTypeFace.h"

namespace platform::display {

// The font files of one family. Missing styles are drawn from the regular file with a
// synthesised bold or slant.
struct FontFiles {
    std::string regular;
    std::string bold;
    std::string italic;
    std::string boldItalic;
};

// Faces by name. The DejaVu and Liberation families of the system font folder are
// registered from the start; the game adds the faces it ships, and the bitmap fonts of
// its UI packs. A bitmap font is found before a TrueType family of the same name. TrueType
// is started on the first face asked for.
//
// Texts that name no face, and names that are not registered, draw in the default face:
// the device's font (DEFAULT_FONT) until the application makes one of its own faces the
// default.
class FontRegistry {
public:
    static constexpr const char* DEFAULT_FONT = "DejaVu Sans";

    static FontRegistry& instance();
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    // Adds or replaces a family. Fails when the regular file does not exist.
    void registerFont(const std::string& name, FontFiles files);
    // TrueType families only.
    bool hasFont(std::string_view name) const;
    std::vector<std::string> fontNames() const;

    // Adds or replaces a bitmap font. Faces handed out of a replaced font stay valid
    // (text laid out with them keeps drawing the old glyphs until laid out again).
    void registerBitmapFont(const std::string& name, std::shared_ptr<const BitmapFont> font);
    // Removes the bitmap font of that name when it is still `font` (a later registration
    // of the name stays); answers whether it did. Faces handed out stay valid.
    bool unregisterBitmapFont(std::string_view name, const BitmapFont* font);
    bool hasBitmapFont(std::string_view name) const;
    // Null when none is registered under the name.
    std::shared_ptr<const BitmapFont> bitmapFont(std::string_view name) const;
    std::vector<std::string> bitmapFontNames() const;

    // Makes a registered family the default face; fails with core::Error naming it when
    // it is not registered.
    void setDefaultFont(const std::string& name);
    const std::string& defaultFont() const { return _defaultFont; }

    // The bitmap font of that name at the size, or a face of a registered family; an empty name takes the
    // default face, an unknown one too (with a warning, once per name), and the device's font where the
    // default is missing. Fails with a core::Error when TrueType cannot start or a font file cannot be read.
    const FontFace& face(std::string_view name, int size, bool bold, bool italic);

private:
    FontRegistry();
    void start();

    struct OpenFace {
        _TTF_Font* font;
        std::unique_ptr<TrueTypeFace> face;
    };

    std::map<std::string, FontFiles, std::less<>> _families;
    std::map<std::tuple<std::string, int, int>, OpenFace> _open;  // file, size, synthesised style
    std::set<std::string, std::less<>> _warned;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> _bitmapFonts;
    std::map<std::pair<const BitmapFont*, int>, std::unique_ptr<BitmapFontFace>> _bitmapFaces;
    std::string _defaultFont = DEFAULT_FONT;
    bool _started = false;
};

}  // namespace platform::display
