/*
 * Checks how ZipArchive opens, lists and reads zips held in memory. The tests build small archives
 * with zipBytes, damage or misname some of them, and hand the bytes to the constructor under the
 * label pack.zip. openError turns a refused open into its message, so that the tests can compare
 * texts. Whole structure and member names are judged when the archive opens, a member's data when
 * it is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/runtime/ZipArchive.h"
#include "support/ZipBytes.h"

using platform::core::Error;
using platform::runtime::ZipArchive;
using ::testing::HasSubstr;

namespace {

// Zips written by libzip as stored (uncompressed) data, so a test can find and damage a
// member's bytes.
using testsupport::zipBytes;

std::string text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string openError(std::vector<uint8_t> bytes) {
    try {
        ZipArchive zip(std::move(bytes), "pack.zip");
    } catch (const Error& e) {
        return e.message();
    }
    return "";
}

}  // namespace

TEST(ZipArchive, ListsAndReadsMembersByName) {
    ZipArchive zip(zipBytes({{"library.json", "{}"}, {"pics/atlas.png", "PNGDATA"}}), "pack.zip");
    EXPECT_THAT(zip.names(), ::testing::ElementsAre("library.json", "pics/atlas.png"));
    EXPECT_TRUE(zip.contains("pics/atlas.png"));
    EXPECT_FALSE(zip.contains("atlas.png"));
    EXPECT_EQ(text(zip.read("pics/atlas.png", 100)), "PNGDATA");
    EXPECT_EQ(zip.sizeOf("library.json"), 2u);
}

TEST(ZipArchive, BytesThatAreNoWholeZipFailToOpenWithTheSourceName) {
    const auto whole = zipBytes({{"library.json", "{\"name\": \"x\"}"}});
    // No bytes, the first half, all but the last 4 bytes, and 200 bytes of x. A zip ends with the
    // record that leads to its directory, so even the 4 byte cut makes it unreadable.
    const std::vector<std::vector<uint8_t>> broken = {
        {},
        std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)),
        std::vector<uint8_t>(whole.begin(), whole.end() - 4),
        std::vector<uint8_t>(200, 'x'),
    };
    for (const auto& bytes : broken) {
        const std::string message = openError(bytes);
        EXPECT_THAT(message, HasSubstr("pack.zip: ")) << bytes.size() << " bytes";
        EXPECT_THAT(message, HasSubstr("zip archive")) << bytes.size() << " bytes";
    }
}

TEST(ZipArchive, AMemberWhoseDataIsDamagedFailsWhenRead) {
    const std::string body = "the member's own bytes, long enough to find";
    auto bytes = zipBytes({{"a.txt", body}});
    const std::string all = text(bytes);
    const size_t at = all.find(body);
    ASSERT_NE(at, std::string::npos);
    // Offset 3 is the space after "the", and 0x20 ^ 0x20 makes it a zero byte. No length changes,
    // so the archive still opens below, outside the try, and only the read fails.
    bytes[at + 3] ^= 0x20;  // the checksum no longer matches
    ZipArchive zip(std::move(bytes), "pack.zip");
    try {
        zip.read("a.txt", 1000);
        FAIL() << "a damaged member was read";
    } catch (const Error& e) {
        EXPECT_THAT(e.message(), HasSubstr("pack.zip: member \"a.txt\" is damaged"));
    }
}

TEST(ZipArchive, SizeLimitAndUnknownMembersAreErrors) {
    ZipArchive zip(zipBytes({{"big.bin", std::string(1000, 'x')}}), "pack.zip");
    // The limit is inclusive: 1000 bytes fail against 999 and pass against 1000.
    EXPECT_THROW(zip.read("big.bin", 999), Error);
    EXPECT_EQ(zip.read("big.bin", 1000).size(), 1000u);
    EXPECT_THROW(zip.read("missing.bin", 1000), Error);
}

TEST(ZipArchive, MemberNamesThatLeaveTheFolderAreRefused) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Two dots are refused only as a whole path segment, so ..a and b..c pass while a/.. does not.
    // A backslash separates segments just as a slash does.
    const std::vector<Case> cases = {
        {"library.json", true},
        {"a/b/c.png", true},
        {"..a/b..c", true},
        {"dir/", true},
        {"/etc/passwd", false},
        {"\\windows\\x", false},
        {"C:x.png", false},
        {"../x", false},
        {"a/../../x", false},
        {"a\\..\\x", false},
        {"a/..", false},
        {"..", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZipArchive::isSafeMemberName(c.name), c.safe) << '"' << c.name << '"';

    // One bad name is enough to refuse the whole archive, though ok.txt comes first.
    for (const std::string bad : {"../escape.txt", "/abs.txt", "a/../../escape.txt"}) {
        const std::string message = openError(zipBytes({{"ok.txt", "1"}, {bad, "2"}}));
        EXPECT_THAT(message, HasSubstr("pack.zip: member \"" + bad + "\" has an absolute or \"..\" path"))
            << bad;
    }
}
