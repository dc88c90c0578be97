/*
 * Maps the face names that texts and UI packs use to family names, and hands the fonts behind
 * those names to the text fields' font registry. The first lookup, or install() at start-up,
 * builds one shared table: it loads the room score's bitmap font, then walks faces(), storing the
 * lookup keys and registering each family with the files found in the system's font folders. A
 * missing font file is logged and the build goes on, so a lookup can return a family whose files
 * were not found.
 */
#include "game/EmbededFonts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Texture.h"
#include "platform/runtime/ApplicationFolders.h"

namespace game {

namespace fs = std::filesystem;
using platform::display::FontFiles;

namespace {

// The package names serve the error text of EmbededFont::files(); no file is looked up by them.
constexpr const char* LIBERATION = "fonts-liberation";
constexpr const char* BEBAS = "fonts-bebas-neue";
constexpr const char* ICONS = "fonts-font-awesome";

// An absent cut is an empty string and stays one. The error_code overload keeps an unreadable or
// missing folder from throwing, so the search moves on to the next folder.
std::string find(const std::string& relative, const std::vector<fs::path>& folders) {
    if (relative.empty()) return {};
    for (const fs::path& folder : folders) {
        const fs::path path = folder / relative;
        std::error_code error;
        if (fs::is_regular_file(path, error)) return path.string();
    }
    return {};
}

std::string lowerCase(std::string text) {
    // Taking unsigned char matters: std::tolower is undefined for a negative char value.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string readFile(const std::string& url, const platform::runtime::ApplicationFolders& folders) {
    const auto path = folders.resolve(url);
    // An address that does not resolve opens an empty path, and the test below reports both
    // failures alike: with the resolved path if there is one, else with the address as given.
    std::ifstream in(path ? *path : fs::path(), std::ios::binary);
    if (!path || !in)
        throw platform::core::Error("The bitmap font " + EmbededFonts::ROOM_SCORE +
                                    " cannot be read: " + (path ? path->string() : url) +
                                    " is missing (the content build makes it)");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Registry {
    std::unordered_map<std::string, const EmbededFont*> byKey;

    // Runs inside the initialisation of the static in registry(), so nothing called from here may
    // use hasFont(), normalize() or packFace(): they would enter that initialisation again, which
    // is undefined.
    Registry() {
        const auto folders = EmbededFonts::fontFolders();
        auto& fonts = platform::display::FontRegistry::instance();
        try {
            EmbededFonts::registerRoomScore(fonts, platform::runtime::ApplicationFolders::current());
        } catch (const platform::core::Error& e) {
            // The room score then draws with the fallback face.
            platform::core::Log::warning(e.message());
        }
        for (const auto& [name, face] : EmbededFonts::faces()) {
            const std::string lower = lowerCase(name);
            // "ArialBold" gives the keys "ArialBold", "ArialBold*", "arialbold", "arialbold*" and
            // "x_arialbold*". They are stored before the files are looked for, so a face with
            // missing files is still a known name.
            for (const std::string& key : {name, name + "*", lower, lower + "*", "x_" + lower + "*"})
                byKey[key] = face;
            if (fonts.hasFont(face->fontName())) continue;  // a second constant of one face
            try {
                fonts.registerFont(face->fontName(), face->files(folders));
            } catch (const platform::core::Error& e) {
                // Texts of this face fall back to the default face, and that to the device's.
                platform::core::Log::error(e.message());
            }
        }
        // Texts that name no face draw in the fallback face, as unknown names do.
        if (fonts.hasFont(EmbededFonts::ArialNarrow.fontName()))
            fonts.setDefaultFont(EmbededFonts::ArialNarrow.fontName());
        else
            platform::core::Log::error("The fallback face " + EmbededFonts::ArialNarrow.fontName() +
                                       " is missing: texts without a face draw in the device's font " +
                                       platform::display::FontRegistry::DEFAULT_FONT);
    }
};

// Built once, on the first call. That call must not come from another file's static initialisers,
// which may run before the face constants below are constructed.
const Registry& registry() {
    static const Registry built;
    return built;
}

}  // namespace

FontFiles EmbededFont::files(const std::vector<fs::path>& folders) const {
    FontFiles files{find(_cuts.regular, folders), find(_cuts.bold, folders), find(_cuts.italic, folders),
                    find(_cuts.boldItalic, folders)};
    // Only the regular cut is required; the other three may stay empty in the result.
    if (files.regular.empty()) {
        std::string searched;
        for (const fs::path& folder : folders) searched += (searched.empty() ? "" : ", ") + folder.string();
        throw platform::core::Error("The font file " + _cuts.regular + " of the face \"" + _fontName +
                                    "\" is in none of the font folders (" + searched +
                                    "): install the Debian package " + _package);
    }
    return files;
}

void EmbededFonts::registerRoomScore(platform::display::FontRegistry& fonts,
                                     const platform::runtime::ApplicationFolders& folders) {
    // Both files are read before anything is registered, so a missing one leaves the font registry
    // as it was.
    const std::string description = readFile(ROOM_SCORE_DESCRIPTION, folders);
    const std::string picture = readFile(ROOM_SCORE_TEXTURE, folders);
    const std::vector<uint8_t> bytes(picture.begin(), picture.end());
    fonts.registerBitmapFont(
        ROOM_SCORE,
        std::make_shared<platform::display::BitmapFont>(
            platform::display::Texture::fromImageBytes(bytes, 1, ROOM_SCORE_TEXTURE), description));
}

// clang-format off
const EmbededFont EmbededFonts::Arial{"Arial", {"liberation/LiberationSans-Regular.ttf",
    "liberation/LiberationSans-Bold.ttf", "liberation/LiberationSans-Italic.ttf",
    "liberation/LiberationSans-BoldItalic.ttf"}, LIBERATION};
// The regular slot holds the bold file and the italic slot the bold italic one, so italic text in
// this face stays bold.
const EmbededFont EmbededFonts::ArialBold{"Arial Bold", {"liberation/LiberationSans-Bold.ttf",
    "liberation/LiberationSans-Bold.ttf", "liberation/LiberationSans-BoldItalic.ttf",
    "liberation/LiberationSans-BoldItalic.ttf"}, LIBERATION};
const EmbededFont EmbededFonts::ArialNarrow{"Arial Narrow", {"liberation/LiberationSansNarrow-Regular.ttf",
    "liberation/LiberationSansNarrow-Bold.ttf", "liberation/LiberationSansNarrow-Italic.ttf",
    "liberation/LiberationSansNarrow-BoldItalic.ttf"}, LIBERATION};
const EmbededFont EmbededFonts::ArialNarrowBold{"Arial Narrow Bold", {"liberation/LiberationSansNarrow-Bold.ttf",
    "liberation/LiberationSansNarrow-Bold.ttf", "liberation/LiberationSansNarrow-BoldItalic.ttf",
    "liberation/LiberationSansNarrow-BoldItalic.ttf"}, LIBERATION};
const EmbededFont EmbededFonts::BebasNeueBold{"Bebas Neue Bold", {"bebas-neue/BebasNeue-Bold.otf",
    "bebas-neue/BebasNeue-Bold.otf", "", ""}, BEBAS};
const EmbededFont EmbededFonts::BebasNeueBook{"Bebas Neue Book", {"bebas-neue/BebasNeue-Book.otf", "", "", ""}, BEBAS};
const EmbededFont EmbededFonts::BebasNeueLight{"Bebas Neue Light", {"bebas-neue/BebasNeue-Light.otf", "", "", ""}, BEBAS};
const EmbededFont EmbededFonts::BebasNeueRegular{"Bebas Neue", {"bebas-neue/BebasNeue-Regular.otf",
    "bebas-neue/BebasNeue-Bold.otf", "", ""}, BEBAS};
// A copy, not a reference: the constant it copies must be defined above it, as constants of one
// file are constructed in order. It keeps the family name too, so BebasNeue and BebasNeueRegular
// both lead to "Bebas Neue".
const EmbededFont EmbededFonts::BebasNeue = EmbededFonts::BebasNeueRegular;
const EmbededFont EmbededFonts::BebasNeueRegularBold = EmbededFonts::BebasNeueBold;
const EmbededFont EmbededFonts::IconsFont{"Icons", {"font-awesome/fontawesome-webfont.ttf",
    "font-awesome/fontawesome-webfont.ttf", "", ""}, ICONS};
const EmbededFont EmbededFonts::white_bebas_bold = EmbededFonts::BebasNeueBold;
const EmbededFont EmbededFonts::shop_offer_item_name = EmbededFonts::BebasNeueBold;
const EmbededFont EmbededFonts::shop_offer_item_description = EmbededFonts::BebasNeueBold;
// clang-format on

std::vector<fs::path> EmbededFonts::fontFolders() {
    return {"/usr/share/fonts/truetype", "/usr/share/fonts/opentype"};
}

// A constant left out of this list is neither registered nor found by name. Where several share a
// family name, the first one whose files load supplies them for all.
const std::vector<std::pair<std::string, const EmbededFont*>>& EmbededFonts::faces() {
    static const std::vector<std::pair<std::string, const EmbededFont*>> list{
        {"Arial", &Arial},
        {"ArialBold", &ArialBold},
        {"ArialNarrow", &ArialNarrow},
        {"ArialNarrowBold", &ArialNarrowBold},
        {"BebasNeueBold", &BebasNeueBold},
        {"BebasNeueBook", &BebasNeueBook},
        {"BebasNeueLight", &BebasNeueLight},
        {"BebasNeueRegular", &BebasNeueRegular},
        {"BebasNeue", &BebasNeue},
        {"BebasNeueRegularBold", &BebasNeueRegularBold},
        {"IconsFont", &IconsFont},
        {"white_bebas_bold", &white_bebas_bold},
        {"shop_offer_item_name", &shop_offer_item_name},
        {"shop_offer_item_description", &shop_offer_item_description},
    };
    return list;
}

void EmbededFonts::install() {
    registry();
}

bool EmbededFonts::hasFont(std::string_view fontName) {
    return registry().byKey.count(std::string(fontName)) > 0;
}

// Takes a key and returns a family name, which need not be a key itself: "ArialBold" gives "Arial
// Bold", and passing that in again gives "Arial Narrow". Names with spaces belong in packFace().
std::string EmbededFonts::normalize(std::string_view fontName) {
    const auto& byKey = registry().byKey;
    const auto found = byKey.find(std::string(fontName));
    if (found != byKey.end()) return found->second->fontName();
    platform::core::trace("Unknown font face " + std::string(fontName) + " change to " +
                          ArialNarrow.fontName());
    return ArialNarrow.fontName();
}

std::string EmbededFonts::packFace(std::string_view faceName,
                                   const std::function<bool(std::string_view)>& hasBitmapFont) {
    std::string compact;
    for (const char c : faceName)
        if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
    // "Arial Bold" becomes "ArialBold" and returns "Arial Bold". A registered face wins over a
    // bitmap font of the same name.
    if (hasFont(compact)) return normalize(compact);
    if (hasBitmapFont && hasBitmapFont(faceName)) return std::string(faceName);
    // Reached only with an unknown name, so this yields the fallback and its trace line, which
    // shows the name without spaces.
    return normalize(compact);
}

}  // namespace game
