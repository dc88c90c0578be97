#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::runtime {

// A zip archive read from bytes held in memory: its member names and the bytes of a
// member by name. Opening bytes that are not a whole zip (truncated, damaged, empty)
// fails with a core::Error saying so; a member whose data does not check out (a bad
// checksum, a size other than its entry says) fails when it is read. An archive that
// names a member by an absolute path or with a ".." step is refused when it is opened,
// so no member name can ever point outside the folder it would be unpacked into.
class ZipArchive {
public:
    // `sourceName` names the archive in error messages.
    ZipArchive(std::vector<uint8_t> bytes, std::string sourceName);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // False for an empty name, an absolute one ("/x", "\\x", "C:x") and one with a ".."
    // step (either slash counts as a separator).
    static bool isSafeMemberName(const std::string& name);

    const std::string& sourceName() const { return _sourceName; }
    // The names of the members as stored, folders included, in archive order.
    const std::vector<std::string>& names() const { return _names; }
    bool contains(const std::string& name) const;
    // The uncompressed size the entry declares; fails for an unknown member.
    uint64_t sizeOf(const std::string& name) const;
    // The member's bytes. Fails for an unknown member, and for one larger than
    // `maxBytes`, which is checked before anything is unpacked.
    std::vector<uint8_t> read(const std::string& name, uint64_t maxBytes) const;

private:
    struct Handle;

    int64_t indexOf(const std::string& name) const;

    std::vector<uint8_t> _bytes;  // the archive reads from these while it is open
    std::string _sourceName;
    std::unique_ptr<Handle> _handle;
    std::vector<std::string> _names;
};

}  // namespace platform::runtime
