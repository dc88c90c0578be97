#include <gtest/gtest.h>

#include "game/model/interviews/DialogLine.h"

using game::DialogLine;

// The statistics id joins the non-empty parts with "_"; an empty field leaves the id
// starting with "_".
TEST(DialogLine, TheStatisticsIdJoinsTheNonEmptyParts) {
    struct Case {
        DialogLine line;
        const char* expected;
    };
    for (const Case& c :
         {Case{{"id1", "a", "c", "m"}, "a_id1_c_m"}, Case{{"id1", "", "c", "m"}, "_id1_c_m"},
          Case{{"", "ben_package_dialog", "vera", "replic_1"}, "ben_package_dialog_vera_replic_1"},
          Case{{"", "", "", ""}, ""}})
        EXPECT_EQ(c.line.statisticsId(), c.expected);
}
