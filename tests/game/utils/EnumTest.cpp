/*
 * Tests enumerations whose values are static objects with a name and an order. parse() leads from
 * a name back to the matching object within one enumeration; an unknown name throws unless the
 * caller passes a default pointer.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/utils/Enum.h"
#include "platform/core/Error.h"

namespace {

class TestPlatform final : public game::EnumOf<TestPlatform> {
public:
    static const TestPlatform WEB;
    static const TestPlatform ANDROID;
    static const TestPlatform IOS;
    // A reference, so it adds a second way to reach ANDROID and no further value.
    static const TestPlatform& DEFAULT;  // holds ANDROID's instance

private:
    using EnumOf::EnumOf;
};
// Without a second argument the order is 0.
inline const TestPlatform TestPlatform::WEB{"web"};
inline const TestPlatform TestPlatform::ANDROID{"android", 1};
inline const TestPlatform TestPlatform::IOS{"ios", 2};
inline const TestPlatform& TestPlatform::DEFAULT = ANDROID;

// Shares the name "web" with TestPlatform.
class TestChannel final : public game::EnumOf<TestChannel> {
public:
    static const TestChannel WEB;
    static const TestChannel STORE;

private:
    using EnumOf::EnumOf;
};
inline const TestChannel TestChannel::WEB{"web"};
inline const TestChannel TestChannel::STORE{"store"};

}  // namespace

TEST(Enum, ValuesHaveANameAnOrderAndPrintAsTheirName) {
    EXPECT_EQ(TestPlatform::IOS.name(), "ios");
    EXPECT_EQ(TestPlatform::IOS.order(), 2);
    EXPECT_EQ(TestPlatform::WEB.order(), 0);
    EXPECT_EQ(TestPlatform::WEB.toString(), "web");
    std::ostringstream out;
    out << TestPlatform::ANDROID;
    EXPECT_EQ(out.str(), "android");
    EXPECT_FALSE(TestPlatform::WEB == TestPlatform::IOS);
}

TEST(Enum, ParseFindsTheValueByItsExactName) {
    // Comparing addresses shows that parse() returns the constant itself, not a copy.
    EXPECT_EQ(&TestPlatform::parse("android"), &TestPlatform::ANDROID);
    EXPECT_EQ(&game::Enum::parse<TestPlatform>("ios"), &TestPlatform::IOS);
    EXPECT_TRUE(TestPlatform::parse("android") == TestPlatform::DEFAULT);  // an alias is the same value
    // A try block is used because the message is checked too. Names are case-sensitive, so
    // "Android" does not find "android".
    try {
        TestPlatform::parse("Android");
        FAIL() << "parsed";
    } catch (const platform::core::MessageError& e) {
        EXPECT_EQ(e.message(), "Value Android not exists in TestPlatform");
    }
}

TEST(Enum, ADefaultIsAnsweredInsteadOfTheFailureEvenWhenEmpty) {
    // A null default still counts as a default: null is returned, whereas leaving the argument out
    // throws.
    EXPECT_EQ(TestPlatform::parse("desktop", nullptr), nullptr);
    EXPECT_EQ(TestPlatform::parse("desktop", &TestPlatform::WEB), &TestPlatform::WEB);
    // The default is ignored when the name exists.
    EXPECT_EQ(TestPlatform::parse("ios", &TestPlatform::WEB), &TestPlatform::IOS);
    EXPECT_THROW(TestPlatform::parse("desktop"), platform::core::MessageError);
    EXPECT_THROW(TestPlatform::parse(""), platform::core::MessageError);
}

TEST(Enum, ANameSharedByTwoEnumerationsParsesToEachOnesValue) {
    EXPECT_EQ(&TestPlatform::parse("web"), &TestPlatform::WEB);
    EXPECT_EQ(&TestChannel::parse("web"), &TestChannel::WEB);
    // "android" belongs to TestPlatform only, so TestChannel must not find it.
    EXPECT_EQ(TestChannel::parse("android", nullptr), nullptr);
}
