#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/display/FontFace.h"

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
// registered from the start; the game adds the faces it ships. TrueType is started on
// the first face asked for.
class FontRegistry {
public:
    static constexpr const char* DEFAULT_FONT = "DejaVu Sans";

    static FontRegistry& instance();
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    // Adds or replaces a family. Fails when the regular file does not exist.
    void registerFont(const std::string& name, FontFiles files);
    bool hasFont(std::string_view name) const;
    std::vector<std::string> fontNames() const;
    // A face of a registered family; an unknown name takes the default family (with a
    // warning, once per name). Fails with a core::Error when TrueType cannot start or a
    // font file cannot be read.
    const FontFace& face(std::string_view name, int size, bool bold, bool italic);

private:
    FontRegistry();
    void start();

    struct OpenFace {
        _TTF_Font* font;
        std::unique_ptr<FontFace> face;
    };

    std::map<std::string, FontFiles, std::less<>> _families;
    std::map<std::tuple<std::string, int, int>, OpenFace> _open;  // file, size, synthesised style
    std::set<std::string, std::less<>> _warned;
    bool _started = false;
};

}  // namespace platform::display
