/*
 * Cuts a text at its blanks and keeps empty pieces, so the result has one piece more than the text
 * has blanks.
 */
#include "game/asset/common/AssetTextLists.h"

namespace game {

std::vector<std::string> AssetTextLists::splitAtBlanks(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t blank = text.find(' ', start);
        if (blank == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, blank - start));
        // After a trailing blank `start` equals the text's length, where `substr` is still valid
        // and gives the last, empty piece.
        start = blank + 1;
    }
}

}  // namespace game
