#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::runtime {

// One line of a headless script: a verb and its words, with the line it came from.
struct ScriptCommand {
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
    std::string text;  // the line as written, for messages
};

// A headless script: a small text file of commands, one a line, that drives a run.
// Blank lines and lines starting with '#' are skipped. Each verb declares how many
// words it takes, so a misspelt verb or a missing word is an error naming the line
// before anything runs.
class Script {
public:
    struct Verb {
        std::string name;
        size_t minArgs;
        size_t maxArgs;
        bool restIsOneWord = false;  // the rest of the line is one argument (texts with spaces)
    };

    // The verbs every run understands: tap, drag, pinch, key, type, wait, waitfor,
    // waitvisible, waitgone, screenshot, deactivate, activate, quit. A game adds its own
    // (for instance to wait for a location).
    static std::vector<Verb> standardVerbs();

    explicit Script(std::vector<Verb> verbs = standardVerbs());

    // Throws std::invalid_argument("script line N: ...") on the first bad line.
    void parse(const std::string& text);
    void load(const std::string& path);

    const std::vector<ScriptCommand>& commands() const { return _commands; }

private:
    std::vector<Verb> _verbs;
    std::vector<ScriptCommand> _commands;
};

// Numbers in script words; throw std::invalid_argument naming the line.
double scriptNumber(const ScriptCommand& command, size_t index);

// The names of a name path ("core/menu/play"), empty names dropped. A name "*" stands for
// any one child and "**" for any run of children, none included; any other name, also
// one holding a "*" among other characters, is a child's name as written.
std::vector<std::string> scriptNamePath(std::string_view path);
inline constexpr std::string_view ANY_CHILD = "*";
inline constexpr std::string_view ANY_CHILDREN = "**";

}  // namespace platform::runtime
