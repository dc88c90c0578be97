/*
 * Checks the parsing of options that take a value, flags that take none and plain words, and the
 * exact messages for bad input.
 */
#include <gtest/gtest.h>

#include "platform/runtime/CommandLine.h"

using platform::runtime::CommandLine;

TEST(CommandLine, ReadsValuesFlagsAndRepeats) {
    CommandLine cli({"frames", "env"}, {"headless"});
    // Both ways to give a value are used. Only the first equals sign splits, so --env=b=2 gives
    // "b=2".
    cli.parse({"--headless", "--frames", "5", "--env", "a=1", "--env=b=2", "word"});
    EXPECT_TRUE(cli.has("headless"));
    EXPECT_EQ(cli.value("frames"), "5");
    EXPECT_EQ(cli.values("env"), (std::vector<std::string>{"a=1", "b=2"}));
    EXPECT_EQ(cli.positional(), (std::vector<std::string>{"word"}));
    // An option that was not given has no value, which is no error.
    EXPECT_FALSE(cli.value("missing"));
}

TEST(CommandLine, RejectsUnknownOptionsAndMissingValues) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {{{"--nope"}, "unknown option --nope"},
                          {{"--frames"}, "option --frames needs a value"},
                          {{"--headless=1"}, "option --headless takes no value"}};
    for (const auto& c : cases) {
        CommandLine cli({"frames"}, {"headless"});
        try {
            cli.parse(c.args);
            // Reached only when parse did not throw.
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
