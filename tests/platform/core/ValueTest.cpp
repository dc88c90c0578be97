#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/JsonInPlace.h"
#include "platform/core/Value.h"
#include "platform/core/ValueObject.h"

using platform::core::Error;
using platform::core::Value;
using platform::core::VirtualClock;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

struct NumberTextCase {
    double number;
    const char* text;
};

TEST(ValueText, NumbersPrintShortestRoundTripForm) {
    const NumberTextCase cases[] = {
        {100, "100"},
        {1.5, "1.5"},
        {-1.5, "-1.5"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
        {1e-6, "0.000001"},
        {1.25e-6, "0.00000125"},
        {1e-7, "1e-7"},
        {-2.5e-9, "-2.5e-9"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {9007199254740993.0, "9007199254740992"},
        {NaN, "NaN"},
        {INF, "Infinity"},
        {-INF, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(Value(c.number).toText(), c.text) << c.text;
}

TEST(ValueText, EveryKindHasItsText) {
    EXPECT_EQ(Value().toText(), "undefined");
    EXPECT_EQ(Value(nullptr).toText(), "null");
    EXPECT_EQ(Value(true).toText(), "true");
    EXPECT_EQ(Value(false).toText(), "false");
    EXPECT_EQ(Value("").toText(), "");
    EXPECT_EQ(Value::object().toText(), "[object Object]");
    // Nested lists flatten; null and absent elements read as empty, as the scripts join them.
    EXPECT_EQ(Value::list({1, Value::list({2, "x"}), nullptr, Value()}).toText(), "1,2,x,,");
    EXPECT_EQ(Value::list().toText(), "");
    // A byte array reads as UTF-8, without a byte-order mark, bad bytes replaced.
    EXPECT_EQ(Value::bytes({0xEF, 0xBB, 0xBF, 'h', 0xC3, 0xA9, 0xFF}).toText(), "h\xC3\xA9\xEF\xBF\xBD");
}

TEST(ValueText, AListThatHoldsItselfReadsAsEmptyThere) {
    Value list = Value::list({1, 2});
    list.push(list);
    EXPECT_EQ(list.toText(), "1,2,");
    list.asList().clear();  // handles are counted: a cycle is freed only once broken
}

TEST(ValueText, DatesInUtcOrInTheClocksLocalTime) {
    EXPECT_EQ(Value::date(0).toText(), "Thu Jan 1 00:00:00 GMT+0000 1970");
    const VirtualClock moscow(0, 180), newYork(0, -300);
    EXPECT_EQ(Value::date(1798794300000.0).toText(&moscow), "Fri Jan 1 12:05:00 GMT+0300 2027");
    EXPECT_EQ(Value::date(0).toText(&newYork), "Wed Dec 31 19:00:00 GMT-0500 1969");
    EXPECT_EQ(Value::date(NaN).toText(), "Invalid Date");
    EXPECT_EQ(Value::date(8.64e15 + 1).toText(), "Invalid Date");
    EXPECT_EQ(Value::date(1500.7).toNumber(), 1500);
    EXPECT_TRUE(std::isnan(Value::date(INF).toNumber()));
}

struct TextNumberCase {
    const char* text;
    double number;
};

TEST(ValueNumber, TextsConvertStrictly) {
    const TextNumberCase cases[] = {
        {"", 0},           {"   ", 0},
        {" 12 ", 12},      {"\xC2\xA0\t7\n", 7},
        {"-3.5", -3.5},    {"+5", 5},
        {".5", 0.5},       {"5.", 5},
        {"1e3", 1000},     {"1E-2", 0.01},
        {"0x1F", 31},      {"0XfF", 255},
        {"Infinity", INF}, {"-Infinity", -INF},
        {"1e400", INF},    {"-1e400", -INF},
        {"1e-400", 0},     {"0.0000000001e-400", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Value(c.text).toNumber(), c.number) << '"' << c.text << '"';
    for (const char* bad : {"12abc", "abc", "1e", "1e+", ".", "-", "0x", "-0x10", "0x1G", "infinity", "1 2",
                            "--1", "+-1", "1,5", "NaN"})
        EXPECT_TRUE(std::isnan(Value(bad).toNumber())) << '"' << bad << '"';
}

TEST(ValueNumber, LeadingNumberReadsThePrefix) {
    const TextNumberCase cases[] = {{"12abc", 12},
                                    {"  -1.5e2x", -150},
                                    {"1e", 1},
                                    {".5.5", 0.5},
                                    {"+Infinityx", INF},
                                    {"0x10", 0},
                                    {"\xC2\xA0"
                                     "7",
                                     7}};
    for (const auto& c : cases) EXPECT_EQ(Value::leadingNumber(c.text), c.number) << c.text;
    for (const char* bad : {"", "abc", ".", "-", "true", "null", "e5"})
        EXPECT_TRUE(std::isnan(Value::leadingNumber(bad))) << '"' << bad << '"';
}

// Exponents far beyond a long's range saturate: the value is infinite or zero by the
// number's magnitude, whatever the exponent's digits would overflow to.
TEST(ValueNumber, HugeExponentsSaturate) {
    const TextNumberCase cases[] = {
        {"1e9223372036854775807", INF},         {"-1e9223372036854775807", -INF},
        {"0.1e-9223372036854775808", 0},        {"10e9223372036854775806", INF},
        {"1e+99999999999999999999999999", INF}, {"1e-99999999999999999999999999", 0},
        {"0.000001e-9223372036854775808", 0},   {"123456.789e-9223372036854775800", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Value::textToNumber(c.text), c.number) << c.text;
        EXPECT_EQ(Value::leadingNumber(std::string(c.text) + "x"), c.number) << c.text;
    }
}

TEST(ValueNumber, OtherKindsConvert) {
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_EQ(Value(nullptr).toNumber(), 0);
    EXPECT_EQ(Value(true).toNumber(), 1);
    EXPECT_EQ(Value(false).toNumber(), 0);
    EXPECT_EQ(Value::date(86400000).toNumber(), 86400000);
    EXPECT_EQ(Value::list({7}).toNumber(), 7);
    EXPECT_EQ(Value::list().toNumber(), 0);
    EXPECT_TRUE(std::isnan(Value::list({1, 2}).toNumber()));
    EXPECT_TRUE(std::isnan(Value::object().toNumber()));
}

TEST(ValueNumber, ToInt32CutsAndWraps) {
    const std::pair<Value, int32_t> cases[] = {
        {3.7, 3},
        {-3.7, -3},
        {"3.7", 3},
        {2147483647.0, 2147483647},
        {2147483648.0, -2147483647 - 1},
        {4294967297.0, 1},
        {-4294967297.0, -1},
        {1e21, -559939584},
        {NaN, 0},
        {INF, 0},
        {-INF, 0},
        {Value(), 0},
        {Value(nullptr), 0},
        {"abc", 0},
        {true, 1},
    };
    for (const auto& [v, expected] : cases) EXPECT_EQ(v.toInt32(), expected) << v.toText();
}

TEST(ValueTruth, OnlyEmptyTextZeroNaNNullAndAbsentAreFalse) {
    const std::pair<Value, bool> cases[] = {
        {Value(), false},
        {Value(nullptr), false},
        {false, false},
        {true, true},
        {0, false},
        {-0.0, false},
        {NaN, false},
        {0.5, true},
        {"", false},
        {"0", true},
        {"false", true},
        {" ", true},
        {Value::date(0), true},
        {Value::list(), true},
        {Value::object(), true},
        {Value::bytes(), true},
    };
    for (const auto& [v, expected] : cases) EXPECT_EQ(v.toBoolean(), expected) << v.toText();
}

struct EqualityCase {
    Value a, b;
    bool equal;
    const char* why;
};

TEST(ValueEquality, LooseEqualityTable) {
    const Value list = Value::list({1, 2});
    const Value obj = Value::object();
    const EqualityCase cases[] = {
        {Value(), Value(), true, "absent and absent"},
        {Value(), nullptr, true, "absent and null"},
        {nullptr, 0, false, "null is not 0"},
        {Value(), "", false, "absent is not the empty text"},
        {nullptr, false, false, "null is not false"},
        {NaN, NaN, false, "NaN equals nothing"},
        {1, 1.0, true, "numbers by value"},
        {"a", "a", true, "texts by content"},
        {"1", "1.0", false, "two texts compare as texts"},
        {1, "1.0", true, "number against text reads the text"},
        {0, "", true, "the empty text reads as 0"},
        {0, " ", true, "blanks read as 0"},
        {1, "x", false, "an unreadable text is NaN"},
        {true, 1, true, "boolean as 1"},
        {true, "1", true, "boolean as 1 against a text"},
        {false, "", true, "boolean as 0 against the empty text"},
        {true, "true", false, "the text true is not a number"},
        {false, Value(), false, "boolean is not absent"},
        {list, "1,2", true, "a list against a text by its text"},
        {Value::list({5}), 5, true, "a list against a number by its text"},
        {list, list, true, "the same list"},
        {list, Value::list({1, 2}), false, "two lists with the same elements are not the same list"},
        {obj, "[object Object]", true, "an object by its text"},
        {obj, obj, true, "the same object"},
        {Value::date(5), Value::date(5), true, "dates by time"},
        {Value::date(0), "Thu Jan 1 00:00:00 GMT+0000 1970", true, "a date against a text by its text"},
        {Value::date(0), 0, false, "a date against a number by its text"},
        {list, obj, false, "objects of different kinds"},
        {Value::bytes({'h', 'i'}), "hi", true, "a byte array by its text"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Value::looseEquals(c.a, c.b), c.equal) << c.why;
        EXPECT_EQ(Value::looseEquals(c.b, c.a), c.equal) << c.why << " (swapped)";
    }
}

TEST(ValueComparison, RelationalTable) {
    using R = Value::Relation;
    struct Case {
        Value a, b;
        R relation;
        bool result;
    };
    const Case cases[] = {
        {"abc", "abd", R::Less, true},
        {"10", "9", R::Less, true},  // texts compare unit by unit
        {10, "9", R::Less, false},   // otherwise as numbers
        {10, "9", R::Greater, true},
        {"a", 1, R::Less, false},
        {"a", 1, R::GreaterOrEqual, false},
        {NaN, NaN, R::LessOrEqual, false},
        {nullptr, 1, R::Less, true},
        {Value(), 1, R::Less, false},
        {Value(), 1, R::GreaterOrEqual, false},
        {"", " ", R::Less, true},
        {"b", "b", R::GreaterOrEqual, true},
        {true, 0, R::Greater, true},
        {Value::date(5), Value::date(6), R::Less, true},
        // U+1F600 is stored as surrogates, which sort below U+FFFF.
        {"\xF0\x9F\x98\x80", "\xEF\xBF\xBF", R::Less, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value::compare(c.a, c.b, c.relation), c.result)
            << c.a.toText() << " vs " << c.b.toText() << " relation " << static_cast<int>(c.relation);
}

TEST(ValueSharing, ListsAndObjectsAreSharedReferencesAndDeepCopyIsNot) {
    Value a = Value::object();
    a.set("items", Value::list({1}));
    Value alias = a;
    alias.get("items").push(2);
    EXPECT_EQ(a.get("items").toText(), "1,2");
    EXPECT_TRUE(alias.sameAs(a));

    Value copy = a.deepCopy();
    copy.get("items").push(3);
    copy.set("more", true);
    EXPECT_EQ(a.get("items").toText(), "1,2");
    EXPECT_FALSE(a.has("more"));
    EXPECT_FALSE(copy.sameAs(a));

    // A part shared twice, or a cycle, stays shared in the copy instead of looping.
    Value shared = Value::list({1});
    Value root = Value::list({shared, shared});
    root.push(root);
    Value rootCopy = root.deepCopy();
    EXPECT_TRUE(rootCopy.at(0).sameAs(rootCopy.at(1)));
    EXPECT_FALSE(rootCopy.at(0).sameAs(shared));
    EXPECT_TRUE(rootCopy.at(2).sameAs(rootCopy));
    root.asList().clear();
    rootCopy.asList().clear();
}

// Taking a tree as its own: what only the tree holds is kept, what another handle also
// reaches is copied, and a part met twice comes out as one part.
TEST(ValueSharing, ExclusiveKeepsWhatOnlyTheTreeHoldsAndCopiesTheRest) {
    Value outside = Value::list({1});
    Value own = Value::object();
    own.set("n", 2);
    Value tree = Value::object();
    tree.set("own", own);
    tree.set("outside", outside);
    tree.set("again", outside);
    // Known by its members' address: a handle would make it shared.
    const platform::core::ValueObject* ownMembers = &own.asObject();
    own = Value();
    outside.push(9);  // seen in the tree before it is taken

    Value taken = std::move(tree).exclusive();
    EXPECT_EQ(&taken.get("own").asObject(), ownMembers);
    EXPECT_FALSE(taken.get("outside").sameAs(outside));
    EXPECT_TRUE(taken.get("outside").sameAs(taken.get("again")));
    outside.push(10);
    EXPECT_EQ(taken.get("outside").toText(), "1,9");
    EXPECT_EQ(taken.toJson(), R"({"own":{"n":2},"outside":[1,9],"again":[1,9]})");

    // A root another handle holds is copied whole.
    Value held = Value::list({Value::list({1})});
    const Value other = held;
    Value copy = std::move(held).exclusive();
    EXPECT_FALSE(copy.sameAs(other));
    EXPECT_FALSE(copy.at(0).sameAs(other.at(0)));
    copy.at(0).push(2);
    EXPECT_EQ(other.toJson(), "[[1]]");
}

std::string keyOf(int i) {
    return std::string("k").append(std::to_string(i));
}

// A copy of an object large enough to be indexed finds its members and keeps their
// order; setting one of them again changes it in place.
TEST(ValueSharing, ADeepCopyOfALargeObjectFindsEveryMember) {
    Value source = Value::object();
    for (int i = 0; i < 40; ++i) source.set(keyOf(i), Value::list({i}));
    Value copy = source.deepCopy();
    ASSERT_EQ(copy.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(copy.get(keyOf(i)).at(0).toNumber(), i) << keyOf(i);
        EXPECT_FALSE(copy.get(keyOf(i)).sameAs(source.get(keyOf(i))));
    }
    copy.set(keyOf(7), "seven");
    EXPECT_EQ(copy.size(), 40u);
    EXPECT_EQ(copy.asObject().entries()[7].second.toText(), "seven");
    EXPECT_EQ(source.get(keyOf(7)).at(0).toNumber(), 7);
}

TEST(ValueObjects, MembersKeepInsertionOrderAtAnySize) {
    Value obj = Value::object();
    for (int i = 30; i > 0; --i) obj.set(keyOf(i), i);
    obj.set("k30", "again");  // an existing key keeps its place
    EXPECT_TRUE(obj.asObject().remove("k15"));
    EXPECT_FALSE(obj.asObject().remove("k15"));
    ASSERT_EQ(obj.size(), 29u);
    EXPECT_EQ(obj.asObject().entries().front().first, "k30");
    EXPECT_EQ(obj.get("k30").toText(), "again");
    EXPECT_EQ(obj.get("k14").toInt32(), 14);
    EXPECT_EQ(obj.get("k1").toInt32(), 1);
    EXPECT_TRUE(obj.get("k15").isUndefined());
    int expected = 30;
    for (const auto& [key, value] : obj.asObject()) {
        if (expected == 15) --expected;
        EXPECT_EQ(key, keyOf(expected--));
    }
}

// Keys alike in length and in their first and last bytes, the empty key among them,
// are told apart in objects small and indexed, with room reserved ahead or not, and
// after one of them goes.
TEST(ValueObjects, KeysAlikeAtTheirEndsAreToldApart) {
    std::vector<std::string> held = {"", "ab"};
    for (int i = 0; i < 38; ++i) held.push_back("a" + std::to_string(100 + i) + "b");
    const std::vector<std::string> missing = {"a99xb", "a999b", "a", "b", "ba", "a100", " "};
    for (const std::size_t count : {1u, 2u, 6u, 11u, 12u, 40u})
        for (const bool reserved : {false, true}) {
            Value obj = Value::object();
            if (reserved) obj.asObject().reserve(40);
            for (std::size_t i = 0; i < count; ++i) obj.set(held[i], static_cast<int>(i));
            const std::string where = std::to_string(count) + (reserved ? " reserved" : "");
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(obj.get(held[i]).toInt32(), int(i)) << where;
            for (std::size_t i = count; i < held.size(); ++i) EXPECT_FALSE(obj.has(held[i])) << where;
            for (const auto& key : missing) EXPECT_FALSE(obj.has(key)) << where << " " << key;
            EXPECT_TRUE(obj.asObject().remove(held[count - 1]));
            EXPECT_FALSE(obj.has(held[count - 1])) << where;
            for (std::size_t i = 0; i + 1 < count; ++i)
                EXPECT_EQ(obj.get(held[i]).toInt32(), int(i)) << where;
            obj.set(held[count - 1], "back");
            EXPECT_EQ(obj.get(held[count - 1]).toText(), "back") << where;
            EXPECT_EQ(obj.size(), count) << where;
        }
}

TEST(ValueAccess, WrongKindFailsWithBothKindsNamed) {
    try {
        Value(3).asText();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Value is a number, not a text");
    }
    EXPECT_THROW(Value().set("a", 1), Error);
    EXPECT_THROW(Value("x").push(1), Error);
    EXPECT_TRUE(Value("x").get("a").isUndefined());
    EXPECT_TRUE(Value::list({1}).at(5).isUndefined());
}

TEST(ValueJson, ReadsAndWritesInOrder) {
    const Value v = Value::fromJson(R"({"z": 1, "a": [true, null, "x\n\u00e9"], "m": {"n": 2.5}, "z": 3})");
    EXPECT_EQ(v.get("z").toNumber(), 3);
    EXPECT_TRUE(v.get("a").at(1).isNull());
    EXPECT_EQ(v.toJson(), R"({"z":3,"a":[true,null,"x\n)"
                          "\xC3\xA9"
                          R"("],"m":{"n":2.5}})");
    EXPECT_EQ(Value::fromJson("12345678901234567890").toText(), "12345678901234567000");
}

TEST(ValueJson, WritesEveryKind) {
    Value obj = Value::object();
    obj.set("absent", Value());
    obj.set("nan", NaN);
    obj.set("date", Value::date(1798761600000.0));
    obj.set("bytes", Value::bytes({1, 255}));
    obj.set("list", Value::list({Value(), -INF}));
    obj.set("ctl", std::string("\x01\"\\", 3));
    EXPECT_EQ(obj.toJson(),
              R"({"nan":null,"date":"2027-01-01T00:00:00.000Z","bytes":[1,255],"list":[null,null],)"
              R"("ctl":"\u0001\"\\"})");
    Value cyclic = Value::list();
    cyclic.push(cyclic);
    EXPECT_THROW(cyclic.toJson(), Error);
    cyclic.asList().clear();
}

TEST(ValueJson, BadTextsFailWithTheirPosition) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"a\": tru}", "line 1, column 10"},
        {"[1,\n 2,,]", "line 2, column 4"},
        {"", "line 1, column 1"},
        {"{} x", "line 1, column 4"},
    };
    for (const auto& [json, where] : cases) {
        try {
            Value::fromJson(json);
            ADD_FAILURE() << "no error for " << json;
        } catch (const Error& e) {
            EXPECT_NE(e.message().find("Bad JSON: "), std::string::npos) << e.message();
            EXPECT_NE(e.message().find(where), std::string::npos) << e.message();
        }
    }
    EXPECT_THROW(Value::fromJson(std::string(5000, '[')), Error);
}

// The error text of a bad JSON text, or "" when it reads.
std::string jsonError(std::string_view json) {
    try {
        Value::fromJson(json);
    } catch (const Error& e) {
        return e.message();
    }
    return "";
}

// A NUL byte does not end the text: it is as wrong as any other byte after the
// document, and the text after it is not dropped.
TEST(ValueJson, ANulOrAnythingButWhiteSpaceAfterTheDocumentFails) {
    const std::pair<std::string_view, const char*> cases[] = {
        {std::string_view("[1]\0[2]", 7), "line 1, column 4"},
        {std::string_view("{\"a\": 1}\n\0", 10), "line 2, column 1"},
        {std::string_view("[1] \0", 5), "line 1, column 5"},
        {std::string_view("\0", 1), "line 1, column 1"},
        {std::string_view("[\"a\0b\"]", 7), "line 1, column 4"},
        {"[1] [2]", "line 1, column 5"},
        {"1 2", "line 1, column 3"},
    };
    for (const auto& [json, where] : cases) {
        const std::string message = jsonError(json);
        EXPECT_NE(message.find("Bad JSON: "), std::string::npos) << message;
        EXPECT_NE(message.find(where), std::string::npos) << message;
    }
    EXPECT_EQ(Value::fromJson(" [1] \r\n\t ").toJson(), "[1]");
}

// A text read where it lies ends where its view ends: what the room after it holds,
// even what would complete the text, is never read as part of it.
TEST(ValueJson, ATextReadInPlaceEndsWhereItsViewEnds) {
    const std::pair<std::string_view, const char*> cases[] = {
        {"[1]", "[1]"},
        {"12", "12"},
        {"{\"a\": \"b\"}", "{\"a\":\"b\"}"},
        {"[1", "line 1"},
        {"tru", "line 1"},
        {"\"abc", "line 1"},
        {"[1]\n", "[1]"},
        {"", "line 1, column 1"},
    };
    for (const std::string& room : {std::string(80, ']'), std::string(80, '7'), std::string(80, '\0')})
        for (const auto& [json, expected] : cases) {
            std::string buffer(json);
            buffer += room;
            const std::string_view text(buffer.data(), json.size());
            std::string got;
            try {
                got = platform::core::fromJsonInPlace(text, room.size()).toJson();
            } catch (const Error& e) {
                got = e.message();
            }
            EXPECT_NE(got.find(expected), std::string::npos) << json << ": " << got;
            EXPECT_EQ(got, jsonError(json).empty() ? Value::fromJson(json).toJson() : jsonError(json))
                << json;
        }
}

TEST(ValueJson, NumbersReadAsReals) {
    const std::pair<const char*, double> cases[] = {
        {"18446744073709551615", 18446744073709551615.0},
        {"18446744073709551616", 18446744073709551616.0},  // past 64 bits
        {"-9223372036854775809", -9223372036854775809.0},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1e-400", 0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"-2.5E+3", -2500},
        {"0.1", 0.1},
    };
    for (const auto& [json, number] : cases) EXPECT_EQ(Value::fromJson(json).asNumber(), number) << json;
    EXPECT_FALSE(std::signbit(Value::fromJson("-0").asNumber()));  // an integer has no negative zero
    EXPECT_TRUE(std::signbit(Value::fromJson("-0.0").asNumber()));
    for (const char* json :
         {"1e400", "[-1e400]", "1.8e308", "01", "1.", ".5", "+1", "-", "0x10", "NaN", "Infinity"})
        EXPECT_NE(jsonError(json).find("Bad JSON: "), std::string::npos) << json;
    EXPECT_NE(jsonError("[1, 1e400]").find("number overflow"), std::string::npos) << jsonError("[1, 1e400]");
}

TEST(ValueJson, TextsEscapesAndEncoding) {
    EXPECT_EQ(Value::fromJson(R"("\u00e9\ud83d\ude00\/\"\\\b\f\n\r\t")").asText(),
              "\xC3\xA9\xF0\x9F\x98\x80/\"\\\b\f\n\r\t");
    EXPECT_EQ(Value::fromJson(R"("a\u0000b")").asText(), std::string("a\0b", 3));
    EXPECT_EQ(Value::fromJson("\"\xE2\x82\xAC\"").asText(), "\xE2\x82\xAC");  // UTF-8 passes through
    EXPECT_EQ(Value::fromJson("\xEF\xBB\xBF[1]").toJson(), "[1]");            // a byte order mark is skipped
    const std::pair<const char*, const char*> bad[] = {
        {R"(["\ud800"])", "line 1, column 9"},         // a lone high surrogate
        {R"(["\ud800\u0041"])", "line 1, column 14"},  // not followed by a low one
        {R"(["\udc00"])", "line 1, column 8"},         // a lone low surrogate
        {R"(["\x"])", "line 1, column 4"},
        {"[\"\xC3\x28\"]", "line 1, column 4"},      // broken UTF-8
        {"[\"\xED\xA0\x80\"]", "line 1, column 4"},  // an encoded surrogate
        {"[\"a\tb\"]", "line 1, column 4"},          // an unescaped control character
        {"\xEF\xBB[1]", "line 1, column"},
    };
    for (const auto& [json, where] : bad) {
        const std::string message = jsonError(json);
        EXPECT_NE(message.find("Bad JSON: "), std::string::npos) << json << ": " << message;
        EXPECT_NE(message.find(where), std::string::npos) << json << ": " << message;
    }
}

TEST(ValueJson, NestingIsLimitedToAThousandLevels) {
    const auto nested = [](std::size_t depth, char open, char close, const std::string& inner) {
        std::string json;
        for (std::size_t i = 0; i < depth; ++i) json += open == '{' ? "{\"k\":" : "[";
        json += inner;
        json += std::string(depth, close);
        return json;
    };
    Value deepest = Value::fromJson(nested(1000, '[', ']', "7"));
    for (int i = 0; i < 999; ++i) deepest = deepest.at(0);
    EXPECT_EQ(deepest.at(0).toNumber(), 7);
    EXPECT_EQ(Value::fromJson(nested(999, '{', '}', "[]")).get("k").isObject(), true);
    for (const std::size_t depth : {1001, 1024, 1025, 5000}) {
        EXPECT_EQ(jsonError(nested(depth, '[', ']', "7")), "Bad JSON: nested deeper than 1000 levels")
            << depth;
        EXPECT_EQ(jsonError(nested(depth, '{', '}', "7")), "Bad JSON: nested deeper than 1000 levels")
            << depth;
    }
    // Parts already made when the depth fails are freed (the sanitiser's leak check
    // sees any that is not).
    EXPECT_EQ(jsonError(R"(["a text longer than sixteen bytes", {"k": [1, "v"]}, )" +
                        nested(1001, '[', ']', "7") + "]"),
              "Bad JSON: nested deeper than 1000 levels");
}

// A key given twice keeps its first place and takes its last value, in objects small
// and large.
TEST(ValueJson, RepeatedKeysKeepTheirFirstPlace) {
    std::string json = "{";
    for (int i = 0; i < 40; ++i) json += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    json += "\"k3\":\"last\",\"k39\":null}";
    const Value object = Value::fromJson(json);
    ASSERT_EQ(object.size(), 40u);
    EXPECT_EQ(object.asObject().entries()[3].first, "k3");
    EXPECT_EQ(object.get("k3").toText(), "last");
    EXPECT_TRUE(object.get("k39").isNull());
    for (int i = 0; i < 39; ++i)
        if (i != 3) {
            EXPECT_EQ(object.get("k" + std::to_string(i)).toNumber(), i);
        }
    EXPECT_TRUE(object.get("k40").isUndefined());
}

// The parts of a read document live on their own: parts kept after the document goes
// stay whole and can still be changed, and parts moved between documents or within one
// are freed with the last handle (the sanitiser's leak check sees any that is not).
TEST(ValueJson, PartsOfADocumentOutliveIt) {
    Value list, text, object;
    {
        const Value doc = Value::fromJson(R"({"list": [1, "a text longer than sixteen bytes", {"k": "v"}],
                                              "object": {"name": "inner", "more": [true]}})");
        list = doc.get("list");
        text = list.at(1);
        object = doc.get("object");
        // Within the document and across to another one.
        doc.asObject().set("again", object);
        Value other = Value::fromJson(R"({"x": []})");
        other.get("x").push(list);
        list.push(other);
    }
    EXPECT_EQ(text.asText(), "a text longer than sixteen bytes");
    EXPECT_EQ(list.at(2).get("k").asText(), "v");
    object.set("added", Value("later"));
    EXPECT_EQ(object.toJson(), R"({"name":"inner","more":[true],"added":"later"})");
    // Break the cycle between the two documents made above so both are freed.
    list.asList().pop_back();
    EXPECT_EQ(list.size(), 3u);
}

}  // namespace
