// A process killed at any moment leaves the last committed flush: a child flushes in a
// loop and reports each committed flush through a pipe; the parent kills it at random
// moments and checks that the store holds exactly the last reported flush or the one
// after it (committed, not yet reported), whole, in every key, a list member kept element
// by element among them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

using namespace platform;
using core::Value;
namespace fs = std::filesystem;

namespace {

constexpr int KEYS = 8;
// The list member holds the last flushes' numbers, as the change log holds its last cases.
constexpr size_t LOG_LENGTH = 20;

std::string padding(int64_t flush, int key) {
    return std::string(200 + static_cast<size_t>(key * 37), 'a' + flush % 26);
}

// The child: every flush n sets each key to a tree stamped n, changes a row deep inside a
// handed-out tree, and pushes n onto the list member (erasing its first element past
// LOG_LENGTH), then reports n. It never returns.
[[noreturn]] void flushForever(const fs::path& folder, int reportFd) {
    core::Log::setLevel(core::LogLevel::Off);
    core::VirtualClock clock;
    runtime::LocalStoreRegistry registry(folder, clock);
    auto store = registry.open("rur3");
    int64_t n = store->get("flush").isNumber() ? static_cast<int64_t>(store->get("flush").toNumber()) : 0;
    if (!store->has("table")) store->set("table", Value::object());
    Value table = store->get("table");
    if (!store->has("log")) {
        Value log = Value::object();
        log.set("flushes", Value::list());
        store->set("log", log);
    }
    while (true) {
        ++n;
        for (int k = 0; k < KEYS; ++k) {
            Value tree = Value::object();
            tree.set("n", static_cast<double>(n));
            tree.set("text", padding(n, k));
            tree.set("list", Value::list({static_cast<double>(n), Value::date(static_cast<double>(n))}));
            store->set("key" + std::to_string(k), tree);
        }
        Value row = table.get("row" + std::to_string(n % 50));
        if (!row.isObject()) {
            row = Value::object();
            table.set("row" + std::to_string(n % 50), row);
        }
        row.set("n", static_cast<double>(n));
        table.set("last", static_cast<double>(n));
        store->pushElement("log", "flushes", static_cast<double>(n));
        if (store->getTracked("log").get("flushes").size() > LOG_LENGTH)
            store->eraseElement("log", "flushes", 0);
        store->set("flush", static_cast<double>(n));
        if (!store->flush()) _exit(3);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

}  // namespace

TEST(LocalStoreKill, AKilledWriterLeavesTheLastCommittedFlushWhole) {
    testsupport::TempDir dir;
    const fs::path folder = dir / "storage";
    core::Random random(20270101);
    int64_t reported = 0;
    int kills = 0;
    for (int round = 0; round < 30; ++round) {
        // Kill at a random moment: at once (while opening), or after some flushes.
        const useconds_t delay = static_cast<useconds_t>(random.range(0, 4) == 0 ? random.range(0, 2000)
                                                                                 : random.range(2000, 60000));
        const auto killed =
            testsupport::killAfter(delay, [&](int reportFd) { flushForever(folder, reportFd); });
        ASSERT_TRUE(killed.signalled) << "the child stopped by itself with " << killed.exitStatus;
        ++kills;
        if (!killed.reports.empty()) reported = killed.reports.back();

        core::VirtualClock clock;
        runtime::LocalStoreRegistry registry(folder, clock);
        auto store = registry.open("rur3");
        ASSERT_TRUE(fs::exists(folder / "rur3.db"));
        for (const auto& entry : fs::directory_iterator(folder))
            ASSERT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
        const int64_t n = store->has("flush") ? static_cast<int64_t>(store->get("flush").toNumber()) : 0;
        ASSERT_TRUE(n == reported || n == reported + 1)
            << "store holds flush " << n << ", last reported " << reported;
        if (n == 0) continue;
        for (int k = 0; k < KEYS; ++k) {
            const Value tree = store->get("key" + std::to_string(k));
            ASSERT_EQ(tree.get("n").toNumber(), static_cast<double>(n)) << "key" << k;
            ASSERT_EQ(tree.get("text").toText(), padding(n, k));
            ASSERT_EQ(tree.get("list").at(1).asDate(), static_cast<double>(n));
        }
        const Value table = store->get("table");
        ASSERT_EQ(table.get("last").toNumber(), static_cast<double>(n));
        ASSERT_EQ(table.get("row" + std::to_string(n % 50)).get("n").toNumber(), static_cast<double>(n));
        const Value flushes = store->get("log").get("flushes");
        ASSERT_EQ(flushes.size(), std::min(static_cast<size_t>(n), LOG_LENGTH));
        for (size_t i = 0; i < flushes.size(); ++i)
            ASSERT_EQ(flushes.at(i).toNumber(),
                      static_cast<double>(n - static_cast<int64_t>(flushes.size() - 1 - i)))
                << "log element " << i << " after flush " << n;
        reported = n;
    }
    EXPECT_EQ(kills, 30);
    EXPECT_GT(reported, 30) << "the child should have committed flushes between the kills";
}
