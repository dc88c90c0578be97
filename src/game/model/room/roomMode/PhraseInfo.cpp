/*
 * Splits a name into code points, records which are hidden and joins them again, and makes the
 * partly hidden first form of a name. That form marks hidden places with the same character the
 * constructor looks for, so its result can be parsed back into positions.
 */
#include "game/model/room/roomMode/PhraseInfo.h"

#include <cmath>

#include "game/utils/TextCase.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/core/Utf16.h"

namespace game {

std::vector<std::string> PhraseInfo::splitCharacters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = 0;
        platform::core::Utf16::decode(text, pos, length);
        out.emplace_back(text.substr(pos, length));
        pos += length;
    }
    return out;
}

// The positions are a snapshot: writing to phraseContainer later leaves replacer as it was. A
// hidden letter between A and B gives three characters and the single position 1.
PhraseInfo::PhraseInfo(std::string_view text) : phraseContainer(splitCharacters(text)) {
    for (std::size_t i = 0; i < phraseContainer.size(); ++i)
        if (phraseContainer[i] == hiddenLiter) replacer.push_back(static_cast<int>(i));
}

std::string PhraseInfo::generateNewPhrase() const {
    std::string out;
    for (const std::string& character : phraseContainer) out += character;
    return out;
}

std::string PhraseInfo::getInitalPercentInkedPhrase(std::string_view text, double share,
                                                    platform::core::Random& random) {
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(share <= 1)) throw platform::core::Error("Percent should be in 0-1 bounds");
    const std::vector<std::string> characters = splitCharacters(text);
    std::vector<std::size_t> letters;
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (characters[i] != " ") letters.push_back(i);
    // For "OLD KEY" and a share of 0.3, 6 letters give 1.8, so 1 letter shows. A negative product
    // must become 0 before the cast to an unsigned type.
    const double wanted = std::floor(static_cast<double>(letters.size()) * share);
    const std::size_t shown = wanted > 0 ? static_cast<std::size_t>(wanted) : 0;

    std::vector<bool> chosen(characters.size(), false);
    // A partial draw without replacement: each pick takes one of the letters not yet chosen.
    for (std::size_t pick = 0; pick < shown; ++pick) {
        const auto index = static_cast<std::size_t>(
            random.range(static_cast<int64_t>(pick), static_cast<int64_t>(letters.size()) - 1));
        std::swap(letters[pick], letters[index]);
        chosen[letters[pick]] = true;
    }
    std::string out;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == " " || chosen[i])
            out += characters[i];
        else
            out += hiddenLiter;
    }
    return TextCase::toUpperCase(out);
}

}  // namespace game
