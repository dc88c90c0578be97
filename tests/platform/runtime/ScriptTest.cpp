/*
 * Checks that script text is turned into a list of commands, that bad lines are refused with their
 * line number, and that the verb table can be extended. Parsing checks the verb and the argument
 * count, while scriptNumber checks numbers later.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Script.h"

using platform::runtime::Script;

TEST(Script, ParsesCommandsSkippingCommentsAndBlankLines) {
    Script script;
    script.parse("# a run\n\ntap 10 20\r\ntap menu/play\ntype hello world\nwaitfor map 5000\nquit\n");
    const auto& c = script.commands();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].verb, "tap");
    EXPECT_EQ(c[0].args, (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(c[0].line, 3);
    // The rest of a type line is one argument, inner space included.
    EXPECT_EQ(c[2].args, (std::vector<std::string>{"hello world"}));
    EXPECT_EQ(c[3].args.size(), 2u);
    EXPECT_EQ(platform::runtime::scriptNumber(c[3], 1), 5000);
}

TEST(Script, BadLinesAreErrorsNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait 5\nclick 1 2\n", "script line 2: unknown command 'click 1 2'"},
        {"drag 1 2 3\n", "script line 1: wrong number of arguments in 'drag 1 2 3'"},
        {"quit now\n", "script line 1: wrong number of arguments in 'quit now'"},
    };
    for (const auto& c : cases) {
        Script script;
        try {
            script.parse(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    Script script;
    // parse accepts "soon" because the count is right; only reading it as a number throws.
    script.parse("wait soon\n");
    EXPECT_THROW(platform::runtime::scriptNumber(script.commands()[0], 0), std::invalid_argument);
}

TEST(Script, GamesAddTheirOwnVerbs) {
    auto verbs = Script::standardVerbs();
    verbs.push_back({"waitlocation", 1, 2});
    Script script(verbs);
    script.parse("waitlocation preload 3000\n");
    EXPECT_EQ(script.commands()[0].verb, "waitlocation");
}
