/*
 * Rearranges the characters of a title so that it can still be puzzled out. mix splits the title
 * at spaces, passes each word to mixWord and decides where the result goes. mixWord cuts longer
 * words into pairs and shuffles these, with a fixed swap to fall back on. Text is handled as
 * decoded characters, so a multi-byte one is never split.
 */
#include "game/view/room/stack/MixedWords.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Utf16.h"

namespace game {
namespace {

// Lets std::shuffle draw from the game's random source: it offers the result_type, min, max and
// call operator the algorithm requires.
struct RandomBits {
    using result_type = uint32_t;
    platform::core::Random& random;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return static_cast<result_type>(random.range(0, max())); }
};

// The position advances by the byte length that decode reports, so each piece holds one whole
// character.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = 0;
        platform::core::Utf16::decode(text, pos, length);
        out.emplace_back(text.substr(pos, length));
        pos += length;
    }
    return out;
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string out;
    for (const std::string& piece : pieces) out += piece;
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns a view into the given text, which must outlive it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string MixedWords::mixWord(std::string_view word, platform::core::Random& random) {
    const std::vector<std::string> letters = characters(word);
    if (letters.size() <= 1) return std::string(word);
    if (letters.size() == 2) return letters[1] + letters[0];
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < letters.size(); i += 2)
        pieces.push_back(i + 1 < letters.size() ? letters[i] + letters[i + 1] : letters[i]);
    // Two neighbours whose swap changes the text; none when every arrangement reads the same.
    std::size_t swappable = pieces.size();
    // "lamps" gives "la", "mp", "s", and the first pair already differs when swapped. "abab" gives
    // "ab" twice, so no swap changes it.
    for (std::size_t i = 0; i + 1 < pieces.size() && swappable == pieces.size(); ++i)
        if (pieces[i] + pieces[i + 1] != pieces[i + 1] + pieces[i]) swappable = i;
    if (swappable == pieces.size()) return std::string(word);

    std::vector<std::string> arrangement = pieces;
    for (int attempt = 0; attempt < SHUFFLE_TRIES; ++attempt) {
        std::reverse(arrangement.begin(), arrangement.end());
        std::shuffle(arrangement.begin(), arrangement.end(), RandomBits{random});
        std::string text = joined(arrangement);
        // A shuffle can land on the original text, so such a result is thrown away and another is
        // tried.
        if (text != word) return text;
    }
    // Swapping this pair surely changes the word, so the loop's bad luck never leaves it unmixed.
    std::swap(pieces[swappable], pieces[swappable + 1]);
    return joined(pieces);
}

std::string MixedWords::mix(std::string_view title, platform::core::Random& random) {
    std::string_view rest = trimmed(title);
    std::string result;
    while (true) {
        const std::size_t blank = rest.find(' ');
        const std::string_view word = rest.substr(0, blank);
        // Long words are appended and short ones put in front, which reverses the short ones. "a
        // cup of tea" grows from "a" to "a pcu", then "fo a pcu", and ends as "fo a pcu ate".
        if (characters(word).size() > 2)
            result += mixWord(word, random) + " ";
        else
            result = mixWord(word, random) + " " + result;
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
    // Removes the space left after the last word; an empty title comes out empty.
    return std::string(trimmed(result));
}

}  // namespace game
