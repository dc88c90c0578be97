#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace game {

// The "format" entries of a text child by name ("italic", "bold", "alignment",
// "fillColor", "size", "face"), read on demand.
class TextChildFormat {
public:
    TextChildFormat(std::map<std::string, std::string> entries, double m)
        : _entries(std::move(entries)), _m(m) {}

    // Present with a text that is not empty, whatever the text ("false" too).
    bool italic() const { return flag("italic"); }
    bool bold() const { return flag("bold"); }
    std::string alignment() const { return entry("alignment"); }
    std::string face() const { return entry("face"); }
    // The value times m; not-a-number when absent.
    double size() const;
    // The text after its first character read as a hexadecimal number ("#ff8800" is
    // 0xFF8800); black when absent or when no hexadecimal digit follows.
    uint32_t fillColor() const;
    bool has(const std::string& name) const { return _entries.count(name) != 0; }

private:
    bool flag(const std::string& name) const;
    std::string entry(const std::string& name) const;

    std::map<std::string, std::string> _entries;
    double _m;
};

}  // namespace game
