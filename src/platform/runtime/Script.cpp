/*
 * Turns script text into a list of commands, checking each line against the verb table before
 * keeping it. load reads a file whole and hands it to parse, which appends to the commands already
 * held and throws at the first bad line. Arguments stay plain words until scriptNumber or
 * scriptNamePath interprets them.
 */
#include "platform/runtime/Script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform::runtime {

// Only the word count is declared here: "tap a b" is accepted by parse, and a word that is not a
// number shows up when scriptNumber reads it.
std::vector<Script::Verb> Script::standardVerbs() {
    return {
        {"tap", 1, 2},          // tap X Y | tap NAME/PATH
        {"drag", 4, 5},         // drag X1 Y1 X2 Y2 MS | drag NAME/PATH DX DY MS
        {"pinch", 5, 5},        // pinch CX CY FROM_DISTANCE TO_DISTANCE MS
        {"key", 1, 1},          // key NAME (ctrl+, shift+, alt+ prefixes)
        {"type", 1, 1, true},   // type TEXT
        {"wait", 1, 1},         // wait MS
        {"waitfor", 1, 2},      // waitfor NAME/PATH [TIMEOUT_MS]
        {"waitvisible", 1, 2},  // waitvisible NAME/PATH [TIMEOUT_MS]
        {"waitgone", 1, 2},     // waitgone NAME/PATH [TIMEOUT_MS]
        {"screenshot", 1, 1},   // screenshot FILE
        {"deactivate", 0, 0},   // the application goes to the background
        {"activate", 0, 0},     // and comes back
        {"quit", 0, 0},
    };
}

Script::Script(std::vector<Verb> verbs) : _verbs(std::move(verbs)) {}

void Script::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::invalid_argument("cannot read script " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    parse(buffer.str());
}

void Script::parse(const std::string& text) {
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        // Blank and comment lines are counted too, so that the number in a message matches the
        // file.
        ++lineNo;
        // getline cuts at '\n' only, so a file with CRLF line ends leaves a '\r' that would
        // otherwise stick to the last word.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const auto start = raw.find_first_not_of(" \t");
        if (start == std::string::npos || raw[start] == '#') continue;
        std::istringstream words(raw.substr(start));
        ScriptCommand command;
        command.line = lineNo;
        command.text = raw;
        words >> command.verb;
        const Verb* verb = nullptr;
        // The search runs to the end, so of two verbs with the same name the later one in the list
        // applies.
        for (const auto& v : _verbs)
            if (v.name == command.verb) verb = &v;
        if (!verb)
            throw std::invalid_argument("script line " + std::to_string(lineNo) + ": unknown command '" +
                                        raw + "'");
        if (verb->restIsOneWord) {
            // Only the blanks before the text are dropped: "type  a b" gives the single argument
            // "a b". A line with nothing after the verb gives no argument and fails the count
            // check below.
            std::string rest;
            std::getline(words, rest);
            const auto first = rest.find_first_not_of(" \t");
            if (first != std::string::npos) command.args.push_back(rest.substr(first));
        } else {
            std::string word;
            while (words >> word) command.args.push_back(word);
        }
        if (command.args.size() < verb->minArgs || command.args.size() > verb->maxArgs)
            throw std::invalid_argument("script line " + std::to_string(lineNo) +
                                        ": wrong number of arguments in '" + raw + "'");
        _commands.push_back(std::move(command));
    }
}

double scriptNumber(const ScriptCommand& command, size_t index) {
    const std::string& word = command.args.at(index);
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stod stops at the first character it cannot use, so "12ms" uses 2 of 4 characters and is
    // refused. "inf" and "nan" are read whole, and isfinite turns them away.
    if (used != word.size() || !std::isfinite(value))
        throw std::invalid_argument("script line " + std::to_string(command.line) + ": '" + word +
                                    "' is not a number in '" + command.text + "'");
    return value;
}

std::vector<std::string> scriptNamePath(std::string_view path) {
    std::vector<std::string> names;
    size_t start = 0;
    // For "core//play", start goes 0, 5, 6, 11: the empty stretch at 5 is skipped, and 11 is past
    // the length of 10, which ends the loop.
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) names.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return names;
}

}  // namespace platform::runtime
