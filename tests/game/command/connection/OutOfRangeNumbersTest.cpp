#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "game/command/connection/ConnectionLost.h"
#include "game/command/connection/SelectAccount.h"
#include "game/command/storage/NeedMoreSpace.h"
#include "game/model/windows/WindowsList.h"
#include "platform/core/Clock.h"

using namespace game;
using platform::core::Value;

// Sizes and times from the server or the pack check that are missing, not numbers, not
// finite or out of range are left out of the windows' texts; in range they show as
// ever. Run under the sanitizers, a cast without a range check fails here.
TEST(OutOfRangeNumbers, AreLeftOutOfTheWindowsTexts) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    constexpr double MB = 1048576;
    struct Case {
        const char* name;
        Value number;      // as the server sends it; undefined when missing
        const char* size;  // the megabytes shown, "" when left out
        const char* date;  // the date shown, "" when left out
    };
    const Case cases[] = {
        {"missing", Value(), "", ""},
        {"text", Value("86400000"), "", ""},
        {"not a number", Value(std::nan("")), "", ""},
        {"infinite", Value(INF), "", ""},
        {"minus infinite", Value(-INF), "", ""},
        {"huge", Value(1e300), "", ""},
        {"minus huge", Value(-1e300), "", ""},
        {"a long long of megabytes and more", Value(9223372036854775808.0 * MB), "", ""},
        {"before the year 1", Value(1798761600000.0 + 62135596800001.0), "60972555", ""},
        {"negative", Value(-86400000.0), "", "2.1.2027"},
        {"one day", Value(86400000.0), "82", "31.12.2026"},
        {"fifty megabytes", Value(50 * MB), "50", "31.12.2026"},
        {"back to the year 1", Value(1798761600000.0 + 62135596800000.0), "60972555", "1.1.1"},
    };
    const platform::core::VirtualClock clock;  // 2027-01-01 00:00 UTC
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string size = c.size;
        const std::optional<double> bytes =
            c.number.isNumber() ? std::optional<double>(c.number.asNumber()) : std::nullopt;

        EXPECT_EQ(
            ConnectionLost::texts("need_download", "en", bytes)->message,
            "We want the game to look pretty! Allow the app download " + size + " mb of additional assets.");
        if (bytes) {
            EXPECT_EQ(NeedMoreSpace::message("en", *bytes), size.empty() ? "Need" : "Need " + size + "MB");
        }

        Value progress = Value::object();
        progress.set("level", 3);
        if (!c.number.isUndefined()) progress.set("sinceLastOnline", c.number);
        EXPECT_EQ(SelectAccount::fillMessage("level _level_, seen _date_", progress, clock),
                  std::string("level 3, seen ") + c.date);
    }
}
