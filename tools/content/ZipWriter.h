#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// Builds a zip archive in memory. Members are deflated and carry a fixed time stamp, so
// the same content always gives the same bytes.
class ZipWriter {
public:
    // A member of that name replaces an earlier one.
    void add(const std::string& name, std::vector<uint8_t> bytes);
    void add(const std::string& name, const std::string& text);
    // The archive; fails with a core::Error when libzip cannot write it.
    std::vector<uint8_t> bytes() const;

private:
    struct Member {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Member> _members;
};

}  // namespace content
