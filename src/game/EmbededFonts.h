#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/FontRegistry.h"

namespace platform::runtime {
class ApplicationFolders;
}

namespace game {

// A font that ships with the game: the family name under which text fields ask for it,
// and its files, found among the installed fonts of the Debian package that brings them.
// A bold face is its own bold cut, so bold text in it is not thickened twice; a cut that
// a face lacks is synthesised by the text renderer.
class EmbededFont {
public:
    struct Cuts {
        std::string regular;  // paths below a font folder
        std::string bold;
        std::string italic;
        std::string boldItalic;
    };

    EmbededFont(std::string fontName, Cuts cuts, std::string package)
        : _fontName(std::move(fontName)), _cuts(std::move(cuts)), _package(std::move(package)) {}

    const std::string& fontName() const { return _fontName; }
    const std::string& package() const { return _package; }

    // The files of the face, each taken from the first folder that has it. Fails with a
    // core::Error naming the file, the face and the package when the regular cut is in
    // none of them; a missing extra cut is left to be synthesised.
    platform::display::FontFiles files(const std::vector<std::filesystem::path>& folders) const;

private:
    std::string _fontName;
    Cuts _cuts;
    std::string _package;
};

// The registry of the fonts that travel with the game; texts are never drawn with
// device fonts. A face is found under its constant's name, the name followed by "*", the
// name in lower case, the lower-case name followed by "*", and "x_" with the lower-case
// name and "*" (the forms UI packs use). Lookups are case-sensitive. The registry is
// built on first use, when it also registers every face with the font registry of the
// text fields, and the room score's bitmap font (which is no face of the registry), and
// makes the fallback face the text fields' default face.
class EmbededFonts {
public:
    // The room score's bitmap font, made by the content build: a glyph description and
    // its picture in the application folder.
    static inline const std::string ROOM_SCORE = "RoomScore";
    static inline const std::string ROOM_SCORE_DESCRIPTION = "app:/common/fonts/RoomScore.fnt";
    static inline const std::string ROOM_SCORE_TEXTURE = "app:/common/fonts/RoomScore.png";

    static const EmbededFont Arial;
    static const EmbededFont ArialBold;
    static const EmbededFont ArialNarrow;  // the fallback face
    static const EmbededFont ArialNarrowBold;
    static const EmbededFont BebasNeueBold;
    static const EmbededFont BebasNeueBook;
    static const EmbededFont BebasNeueLight;
    static const EmbededFont BebasNeueRegular;
    static const EmbededFont BebasNeue;
    static const EmbededFont BebasNeueRegularBold;
    static const EmbededFont IconsFont;
    static const EmbededFont white_bebas_bold;
    static const EmbededFont shop_offer_item_name;
    static const EmbededFont shop_offer_item_description;

    // Where the installed font files are looked for, in order.
    static std::vector<std::filesystem::path> fontFolders();

    // The family name of the face registered under `fontName`; an unknown name gives
    // Arial Narrow's, with a diagnostic line.
    static std::string normalize(std::string_view fontName);
    // Builds the registry now, if no call has yet: the start-up does, so that texts that
    // name no face, drawn before any face is asked for, draw in the fallback face too.
    static void install();
    static bool hasFont(std::string_view fontName);
    // The face for a UI pack's face name: with its white space removed, a registered
    // face; else a bitmap font of the name as written; else the fallback.
    static std::string packFace(std::string_view faceName,
                                const std::function<bool(std::string_view)>& hasBitmapFont = {});
    // Registers the room score's bitmap font from the application folder. Fails with a
    // core::Error naming the file that is missing or unreadable.
    static void registerRoomScore(platform::display::FontRegistry& fonts,
                                  const platform::runtime::ApplicationFolders& folders);
    // Every face constant with its name, in registration order.
    static const std::vector<std::pair<std::string, const EmbededFont*>>& faces();
};

}  // namespace game
