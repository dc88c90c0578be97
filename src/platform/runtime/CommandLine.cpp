/*
 * Sorts the words of a command line into named options and positional words. `parse` checks each
 * name against the two lists given to the constructor and records it in `_given`, which `has`,
 * `value` and `values` then read. Results add up over several calls, and words handled before a
 * throw stay recorded.
 */
#include "platform/runtime/CommandLine.h"

#include <algorithm>
#include <stdexcept>

namespace platform::runtime {

CommandLine::CommandLine(std::vector<std::string> valueOptions, std::vector<std::string> flags)
    : _valueOptions(std::move(valueOptions)), _flags(std::move(flags)) {}

void CommandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    if (argc > 0) _program = argv[0];
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    parse(args);
}

void CommandLine::parse(const std::vector<std::string>& args) {
    auto known = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word.rfind("--", 0) != 0) {
            _positional.push_back(word);
            continue;
        }
        std::string name = word.substr(2);
        std::optional<std::string> inlineValue;
        // The first "=" splits the word: "--env=A=B" gives the name "env" and the value "A=B".
        if (const auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (known(_flags, name)) {
            if (inlineValue) throw std::invalid_argument("option --" + name + " takes no value");
            // Creates an entry with no values, so that `has` finds the flag while `value` still
            // returns nothing.
            _given[name];
        } else if (known(_valueOptions, name)) {
            if (inlineValue) {
                _given[name].push_back(*inlineValue);
            } else {
                if (i + 1 >= args.size()) throw std::invalid_argument("option --" + name + " needs a value");
                // The next word is the value whatever it looks like, even with leading dashes; the
                // increment keeps the loop from reading it again as an option.
                _given[name].push_back(args[++i]);
            }
        } else {
            throw std::invalid_argument("unknown option " + word);
        }
    }
}

bool CommandLine::has(const std::string& name) const {
    return _given.count(name) != 0;
}

std::optional<std::string> CommandLine::value(const std::string& name) const {
    auto it = _given.find(name);
    if (it == _given.end() || it->second.empty()) return std::nullopt;
    return it->second.back();
}

std::vector<std::string> CommandLine::values(const std::string& name) const {
    auto it = _given.find(name);
    return it == _given.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace platform::runtime
