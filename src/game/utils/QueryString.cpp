/*
 * Splits an address into its query and named parameters, once, at construction.
 */
#include "game/utils/QueryString.h"

namespace game {

QueryString::QueryString(const std::string& address) : _url(address) {
    const auto mark = address.find('?');
    if (mark == std::string::npos) return;
    const auto end = address.find('?', mark + 1);
    // The query ends at a second "?": "p?a=1?b=2" gives "a=1".
    _query = address.substr(mark + 1, end == std::string::npos ? std::string::npos : end - mark - 1);

    size_t start = 0;
    // With "a=1&" start reaches the size itself; that is still a valid position and gives an empty
    // piece, which is passed over.
    while (start <= _query.size()) {
        const auto amp = _query.find('&', start);
        const std::string piece =
            _query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        // A piece needs an "=" after its first character; "=x" and "flag" give nothing.
        const auto eq = piece.find('=', 1);
        if (!piece.empty() && eq != std::string::npos)
            _parameters.set(piece.substr(0, eq), piece.substr(eq + 1));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
}

}  // namespace game
