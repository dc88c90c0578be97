#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace content {

class FontFile;

// The pictograms of the installed icon font (Font Awesome, the Debian package
// fonts-font-awesome), by name: "briefcase", "shopping-cart", "puzzle-piece", ...
class Pictograms {
public:
    static inline const std::string FONT_FILE = "font-awesome/fontawesome-webfont.ttf";
    static inline const std::string FONT_PACKAGE = "fonts-font-awesome";

    // Opens the icon font from the first of `fontFolders` that holds it; fails with a
    // core::Error naming the folders and the package otherwise.
    explicit Pictograms(const std::vector<std::filesystem::path>& fontFolders);
    ~Pictograms();
    Pictograms(const Pictograms&) = delete;
    Pictograms& operator=(const Pictograms&) = delete;

    // Adds the outline of the pictogram `name`, fitted into a square of `size` centred on
    // (cx, cy), to the current path of `cr`. Fails with a core::Error for a name that is
    // not listed or a glyph the font does not have.
    void path(cairo_t* cr, const std::string& name, double cx, double cy, double size) const;

    // Every name the pictograms answer to.
    static std::vector<std::string> names();

private:
    std::unique_ptr<FontFile> _font;
};

}  // namespace content
