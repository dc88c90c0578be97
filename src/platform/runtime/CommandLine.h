#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::runtime {

// The process's command line: `--name value` options (repeatable), `--flag` switches
// and positional words. Which names take a value is declared up front, so that a
// missing value or an unknown option is a clear error, not a silent misreading.
class CommandLine {
public:
    CommandLine(std::vector<std::string> valueOptions, std::vector<std::string> flags);

    // Throws std::invalid_argument with a message naming the offending word.
    void parse(int argc, const char* const* argv);
    void parse(const std::vector<std::string>& args);

    bool has(const std::string& name) const;
    std::optional<std::string> value(const std::string& name) const;  // the last one given
    std::vector<std::string> values(const std::string& name) const;   // all, in order
    const std::vector<std::string>& positional() const { return _positional; }
    const std::string& program() const { return _program; }

private:
    std::vector<std::string> _valueOptions;
    std::vector<std::string> _flags;
    std::map<std::string, std::vector<std::string>> _given;
    std::vector<std::string> _positional;
    std::string _program;
};

}  // namespace platform::runtime
