#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The texts of the waiting splash for one language, read from the document built into
// the game (`infoXML`): root `config`, one `language` element per language whose
// attributes are read by position (name, general loading text, unpacking text, check
// text), with `hint`, `loadText`, `update` (label, info, button, by position) and
// `firstLoad` children.
struct WaitingSplashTexts {
    struct Update {
        std::string label;
        std::string info;
        std::string btn;
    };

    std::string name;
    std::string loadText;
    std::string unpack;
    std::string check;
    std::vector<std::string> hints;
    std::vector<std::string> loadTexts;
    std::optional<Update> update;
    std::string firstLoad;

    // The document built into the game.
    static std::string_view infoXML();
    // The texts of `language` in `document`; none when the document has no such
    // language or does not parse.
    static std::optional<WaitingSplashTexts> read(std::string_view document, const std::string& language);
};

}  // namespace game
