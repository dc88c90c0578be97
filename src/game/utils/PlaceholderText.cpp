/*
 * Fills placeholders in a single pass over the format, so a "%s" inside an argument is copied out
 * and never filled itself.
 */
#include "game/utils/PlaceholderText.h"

namespace game {

std::string fillPlaceholders(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size());
    auto next = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && next != args.end()) {
            out += *next++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace game
