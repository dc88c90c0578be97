/*
 * Feeds small sources to the parser of a line-based text format and compares the entries it
 * delivers. A helper flattens each callback into one string, so a plain list comparison covers
 * section, container, key, value and order together. The tables cover the line syntax and the
 * values that span several lines, and a separate test covers what is left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/assets/text/OldTxtLibrary.h"

using game::OldTxtLibrary;

namespace {

// Every delivered entry as "section/container/key=value".
std::vector<std::string> entries(const std::string& source) {
    std::vector<std::string> out;
    // The parser hands over entries one at a time and keeps duplicates, so the list shows what a
    // map would hide.
    OldTxtLibrary::getResult(
        source, [&](const std::string& s, const std::string& c, const std::string& k, const std::string& v) {
            out.push_back(s + "/" + c + "/" + k + "=" + v);
        });
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(OldTxtLibrary, KeysAreSectionContainerAndEntry) {
    struct Case {
        const char* name;
        std::string source;
        Lines expected;
    };
    // With "*r", "@a" and "#b c", the prefix "r" joins the container id as "r:b" and the rest of
    // the "#" line is ignored. Trailing blanks of a value are cut but leading ones stay: "name: x"
    // gives " x".
    const Case cases[] = {
        {"plain entry", "@items\n#soft\nname:x", {"items/soft/name=x"}},
        {"blank after the colon stays", "@items\n#soft\nname: x  \t", {"items/soft/name= x"}},
        {"words after the container id are a remark", "@a\n#b c\nk:v", {"a/b/k=v"}},
        {"room prefix", "*r\n@a\n#b c\nk:v", {"a/r:b/k=v"}},
        {"room prefix survives a new section", "*r\n@a\n#b\nk:1\n@z\n#y\nk:2", {"a/r:b/k=1", "z/r:y/k=2"}},
        {"bare star sets an empty prefix", "*\n@a\n#b\nk:v", {"a/:b/k=v"}},
        {"blank after # gives the empty id", "@a\n# name\nk:v", {"a//k=v"}},
        {"key is trimmed, value split at the first colon", "@a\n#b\n  k  :x:y", {"a/b/k=x:y"}},
        {"line without colon has the empty key", "@a\n#b\njust text", {"a/b/=just text"}},
        {"crlf line ends", "@a\r\n#b\r\nk:v\r\n", {"a/b/k=v"}},
        {"comments and blank lines", "; top\n\n@a\n  ; inner\n#b\n\n k:v", {"a/b/k=v"}},
        {"a star after a blank is a plain value", "@a\n#b\nk: *", {"a/b/k= *"}},
        {"later duplicate is delivered too, in order", "@a\n#b\nk:1\nk:2", {"a/b/k=1", "a/b/k=2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(entries(c.source), c.expected) << c.name;
}

TEST(OldTxtLibrary, EntriesOutsideAContainerOrWithoutValueAreDropped) {
    const Lines none;
    EXPECT_EQ(entries("k:v"), none);
    EXPECT_EQ(entries("#b\nk:v"), none) << "no section";
    EXPECT_EQ(entries("@a\nk:v"), none) << "no container yet";
    // Entering "c" forgets container "b", so the entry has a section but no container and is lost.
    EXPECT_EQ(entries("@a\n#b\n@c\nk:v"), none) << "a section clears the container";
    EXPECT_EQ(entries("@a\n#b\nk:\nj:   "), none) << "empty values";
}

TEST(OldTxtLibrary, BlockValues) {
    struct Case {
        const char* name;
        std::string source;
        Lines expected;
    };
    // A value of just "*" opens a block that ends at a line holding "*" in its first column. In
    // between, markers such as "@" are plain text, and "a", a blank line and "b" are joined to
    // "a\n\nb".
    const Case cases[] = {
        {"inner blank line kept", "@a\n#b\nk:*\na\n\nb\n*\nn:1", {"a/b/k=a\n\nb", "a/b/n=1"}},
        {"leading blank lines dropped, indents kept",
         "@a\n#b\nk:*\n\n  \n  x  \n@not a section\n*",
         {"a/b/k=  x\n@not a section"}},
        {"indented star does not close", "@a\n#b\nk:*\nx\n  *\n*", {"a/b/k=x\n  *"}},
        {"unclosed block runs to the end", "@a\n#b\nk:*\nx\ny", {"a/b/k=x\ny"}},
        {"empty block is dropped", "@a\n#b\nk:*\n\n*\nn:1", {"a/b/n=1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(entries(c.source), c.expected) << c.name;
}
