/*
 * Lists the shell commands for one full content build, runs them into a folder, does the same for
 * a second folder and compares the two trees. The paths under each folder serve as keys, so a file
 * that is missing, extra or different shows up by name or by count. Both builds have to finish
 * without a failed command before anything is compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "support/TempDir.h"

// Two builds of the drawn content give the same bytes: every room, animation and UI pack
// and every picture and tune the content tools make, each tool run twice in a process of
// its own.
namespace {

namespace fs = std::filesystem;

const fs::path CONTENT = fs::path(KESTROVA_SOURCE_DIR) / "content";

std::map<std::string, std::vector<uint8_t>> filesUnder(const fs::path& folder) {
    std::map<std::string, std::vector<uint8_t>> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        out[fs::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(in),
                                                            std::istreambuf_iterator<char>()};
    }
    return out;
}

// The commands of one content build into `out`.
std::vector<std::string> commands(const fs::path& out) {
    std::vector<std::string> list;
    const auto each = [&](const char* tool, const fs::path& folder) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            const fs::path relative = fs::relative(entry.path(), folder);
            // The tree below folder is kept: animations/preloader/loader.json becomes
            // animations/preloader/loader.zip under out.
            list.push_back(std::string(tool) + " " + entry.path().string() + " " +
                           (out / folder.filename() / relative).replace_extension(".zip").string());
        }
    };
    each(KESTROVA_ANIMPACK_PATH, CONTENT / "animations");
    each(KESTROVA_UIPACK_PATH, CONTENT / "ui");
    // Each entry here is taken as a room, whatever its extension, and gives two zips, the room and
    // its shadows.
    for (const auto& entry : fs::directory_iterator(CONTENT / "rooms")) {
        const std::string room = entry.path().stem().string();
        list.push_back(std::string(KESTROVA_ROOMPACK_PATH) + " " + entry.path().string() + " " +
                       (out / "rooms" / (room + ".zip")).string() + " " +
                       (out / "rooms" / (room + "_shadows.zip")).string());
    }
    list.push_back(std::string(KESTROVA_SPLASHMEDIA_PATH) + " " + (out / "app").string() + " " +
                   (out / "pack-sources").string());
    return list;
}

int runAll(const std::vector<std::string>& list) {
    constexpr size_t AT_ONCE = 3;
    int failed = 0;
    // A batch is waited for in full before the next starts, so seven commands run as 3, 3 and 1.
    for (size_t i = 0; i < list.size(); i += AT_ONCE) {
        std::vector<std::future<int>> running;
        // j is captured by value because the loop changes it while earlier tasks may still be
        // reading it.
        for (size_t j = i; j < std::min(list.size(), i + AT_ONCE); ++j)
            running.push_back(
                std::async(std::launch::async, [&, j] { return std::system((list[j] + " 2>&1").c_str()); }));
        for (auto& r : running) failed += r.get() != 0;
    }
    return failed;
}

}  // namespace

TEST(ContentBuild, TwoBuildsGiveTheSameBytes) {
    const testsupport::TempDir dir;
    ASSERT_EQ(runAll(commands(dir / "a")), 0);
    ASSERT_EQ(runAll(commands(dir / "b")), 0);
    const auto a = filesUnder(dir / "a"), b = filesUnder(dir / "b");
    // Guards against two builds that agree because they made next to nothing.
    EXPECT_GT(a.size(), 150u);
    // With equal counts, finding each name of a in b proves that b has no extra files.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs between two builds";
    }
}
