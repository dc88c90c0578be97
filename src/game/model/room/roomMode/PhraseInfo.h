#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::core {
class Random;
}

namespace game {

// A name written partly in invisible ink: its characters one per position, and the
// positions that hold the hidden letter. Characters are whole code points, so a letter
// outside the basic plane is never cut in two.
class PhraseInfo {
public:
    // The soft hyphen, U+00AD, in UTF-8.
    static constexpr const char* hiddenLiter = "\xC2\xAD";

    explicit PhraseInfo(std::string_view text);

    // The characters of `phraseContainer` joined.
    std::string generateNewPhrase() const;

    // The first form of a name: of its characters other than the space, `share` of them
    // (the fraction dropped) keep their place at random positions, every other one is the
    // hidden letter; spaces stay; all in upper case. A share above 1 (or no number) fails
    // with "Percent should be in 0-1 bounds"; a share of 0 or below shows no letter.
    static std::string getInitalPercentInkedPhrase(std::string_view text, double share,
                                                   platform::core::Random& random);

    // The text's characters, one per position; writable per position.
    std::vector<std::string> phraseContainer;
    // The positions that hold the hidden letter, ascending.
    std::vector<int> replacer;

    // The characters of a UTF-8 text, one code point each (an invalid byte is one).
    static std::vector<std::string> splitCharacters(std::string_view text);
};

}  // namespace game
