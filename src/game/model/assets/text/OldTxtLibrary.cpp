/*
 * Reads a line-based text and reports its entries to a handler. The first character of a trimmed
 * line picks its role: "*" sets a room prefix, "@" a section, "#" a container and ";" a skipped
 * line; the rest are entries. The markers are state carried from line to line, and an entry is
 * reported only when a section and a container are set and its value is not empty.
 */
#include "game/model/assets/text/OldTxtLibrary.h"

#include <optional>
#include <vector>

namespace game {

namespace {

constexpr std::string_view BLANKS = " \t\r\n\f";

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(BLANKS) - first + 1);
}

std::string_view trimEnd(std::string_view s) {
    const auto last = s.find_last_not_of(BLANKS);
    return last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1);
}

// The views point into the source, which must outlive them. A text ending in a line feed gives a
// last empty line, and a carriage return stays for the trims to remove.
std::vector<std::string_view> splitLines(std::string_view source) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const auto end = source.find('\n', start);
        lines.push_back(
            source.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

void OldTxtLibrary::getResult(std::string_view _source, const Handler& handler) {
    const auto lines = splitLines(_source);
    std::optional<std::string> section;
    std::optional<std::string> container;
    std::optional<std::string> roomPrefix;

    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        if (line.empty()) continue;
        const std::string_view rest = line.substr(1);
        switch (line.front()) {
            case '*':
                roomPrefix = std::string(trim(rest));
                continue;
            case '@':
                section = std::string(trim(rest));
                // A new section needs its own "#" line before entries count again; the room prefix
                // carries over.
                container.reset();
                continue;
            case '#': {
                // The id ends at the first space or tab: "#door old" under the prefix "hall" gives
                // "hall:door".
                const std::string id(rest.substr(0, rest.find_first_of(" \t")));
                container = roomPrefix ? *roomPrefix + ":" + id : id;
                continue;
            }
            case ';':
                continue;
            default:
                break;
        }

        const auto colon = line.find(':');
        std::string key;
        std::string value;
        if (colon == std::string_view::npos) {
            value = std::string(line);
        } else {
            key = std::string(trim(line.substr(0, colon)));
            // Only the first colon splits, and the value keeps its leading blanks: "time: 10:30"
            // gives the key "time" and the value " 10:30". A line without a colon has an empty
            // key.
            value = std::string(line.substr(colon + 1));
        }
        if (value == "*") {
            // A block: lines are taken as they stand (only their line ends trimmed) up to
            // a line "*" or the end of the text; blank lines before the first text add nothing.
            value.clear();
            // Moves the outer loop's index, so block lines are never read as markers, even when
            // the entry is then dropped.
            while (++i < lines.size()) {
                const std::string_view blockLine = trimEnd(lines[i]);
                if (blockLine == "*") break;
                if (value.empty()) {
                    value = std::string(blockLine);
                } else {
                    value += '\n';
                    value += blockLine;
                }
            }
        }
        if (section && container && !value.empty()) handler(*section, *container, key, value);
    }
}

}  // namespace game
