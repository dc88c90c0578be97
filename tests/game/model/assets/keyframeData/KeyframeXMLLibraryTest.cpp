/*
 * Decodes small keyframe descriptions, written inline as XML, and checks the values that come out
 * of them. Most tests go through the fixture DescriptionTest: decode() maps an environment with
 * the wanted scale factor, then parses, injects and registers a library. item() wraps child markup
 * in a single library item and hands that item back, and failureOf() turns a failed decoding into
 * its message. The mappings live in the fixture's injector, so one test can decode many
 * descriptions in a row with different scale factors. Refusals of whole documents are checked on
 * the static parse() alone, without an injector.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/model/Environment.h"
#include "game/model/assets/keyframeData/KeyframeElementImp.h"
#include "game/model/assets/keyframeData/KeyframeLibraryItem.h"
#include "game/model/assets/keyframeData/KeyframeShapeType.h"
#include "game/model/assets/keyframeData/KeyframeXMLLibrary.h"
#include "game/model/assets/keyframeData/RootKeyframeElement.h"
#include "game/model/assets/keyframeData/TextLibraryChild.h"
#include "platform/core/Error.h"
#include "platform/mvc/Injector.h"

using namespace game;
using platform::core::Value;

namespace {

// An environment whose only platform key is the scale factor.
class ScaledEnvironment : public Environment {
public:
    // keys() has to be static, because it runs to make the argument of the base constructor,
    // before the base of this object exists.
    explicit ScaledEnvironment(double scaleFactor) : Environment(keys(scaleFactor)) {}

private:
    static Value keys(double scaleFactor) {
        Value keys = Value::object();
        keys.set(SYSTEM_SCALE_FACTOR, scaleFactor);
        return keys;
    }
};

struct DescriptionTest : ::testing::Test {
    // Shared by the decode() calls of one test. GoogleTest makes a new fixture for each test, so
    // mappings do not carry over from one test to the next.
    platform::mvc::Injector in;

    // The description decoded as its resource item would: parsed, injected, registered.
    std::shared_ptr<KeyframeXMLLibrary> decode(const std::string& xml, double scaleFactor = 1) {
        // A test that loops over cases comes here more than once, so the injector maps itself only
        // the first time.
        if (!in.hasMapping<platform::mvc::Injector>()) in.map<platform::mvc::Injector>().toValue(in);
        // The environment is replaced on every call, since the scale factor may change between
        // cases: the property test goes from 1 to 2 and back on one injector.
        if (in.hasMapping<Environment>()) in.unmap<Environment>();
        in.map<Environment>().toValue(std::make_shared<ScaledEnvironment>(scaleFactor));
        auto library = std::make_shared<KeyframeXMLLibrary>(KeyframeXMLLibrary::parse(xml, "test.xml"));
        in.injectInto(library);
        library->register_();
        return library;
    }
    // The one library item "it" of a description whose item holds `children`.
    std::shared_ptr<KeyframeLibraryItem> item(const std::string& children, double scaleFactor = 1) {
        // The library is let go when this returns and only the item is kept. A test that follows a
        // child to its library item, or looks several items up, has to call decode() and hold the
        // library itself.
        const auto library = decode(
            "<library><libraryItem class=\"It\" libraryName=\"it\">" + children + "</libraryItem></library>",
            scaleFactor);
        return library->getLibraryItem("it");
    }
    // Gives the message of a MessageError thrown while the children are decoded. An exception of
    // another type is not caught and fails the test by itself.
    std::string failureOf(const std::string& children) {
        try {
            item(children);
        } catch (const platform::core::MessageError& e) {
            return e.what();
        }
        // Returned when decoding succeeds, so a comparison with the expected message fails with
        // readable text.
        return "no failure";
    }
};

// The start of the text decides. "12" at scale factor 2 becomes 12 * 1/2 = 6, and " 1.5e1 "
// becomes 15 in spite of its blanks. "12px" starts with a number but is not one as a whole, so it
// gives not-a-number. "0", "0.0" and "0x10" start with zero and stay text, as do "left" and the
// empty text.
TEST_F(DescriptionTest, PropertyValuesAreScaledNumbersOnlyWhenTheyStartWithANumberOtherThanZero) {
    struct Case {
        const char* text;
        double scaleFactor;
        Value expected;  // a number, not-a-number, or the text itself
    };
    const Case cases[] = {
        {"12", 1, Value(12)},       {"0", 1, Value("0")},     {"12px", 1, Value(std::nan(""))},
        {"left", 1, Value("left")}, {"12", 2, Value(6)},      {" 1.5e1 ", 1, Value(15)},
        {"-4", 1, Value(-4)},       {"0.0", 1, Value("0.0")}, {"", 1, Value("")},
        {"0x10", 1, Value("0x10")},
    };
    for (const Case& c : cases) {
        // The plain auto makes a copy of the table, which is needed because the item and the child
        // it is read from are temporaries that end with this statement.
        const auto properties =
            item(std::string("<element name=\"e\"><property name=\"p\">") + c.text + "</property></element>",
                 c.scaleFactor)
                ->getChildByName("e")
                ->properties();
        const Value& value = properties.at("p");
        // Text cases are taken first, so that toNumber() is asked only of expected values that are
        // numbers.
        if (c.expected.isText()) {
            ASSERT_TRUE(value.isText()) << c.text;
            EXPECT_EQ(value.toText(), c.expected.toText()) << c.text;
        } else if (std::isnan(c.expected.toNumber())) {
            // Not-a-number compares unequal even to itself, so it needs its own branch with isnan
            // in place of EXPECT_EQ.
            ASSERT_TRUE(value.isNumber()) << c.text;
            EXPECT_TRUE(std::isnan(value.toNumber())) << c.text;
        } else {
            ASSERT_TRUE(value.isNumber()) << c.text;
            EXPECT_EQ(value.toNumber(), c.expected.toNumber()) << c.text;
        }
    }
}

// With scale factor 2 every length is halved. Positions and sizes of texts and the sides of a
// scaling grid are then cut to integers, while shape coordinates and the font size keep their
// fraction: width 101 becomes 50.5 and then 50, but size 25 becomes 12.5.
TEST_F(DescriptionTest, LengthsAreMultipliedByOneOverTheScaleFactorAsTheyAreRead) {
    const auto scaled = item(R"(<text name="t" x="7" y="-3" width="101" height="20" lineType="multiline">
                                  <format name="size">25</format></text>
                                <shape type="rect" name="r" x="1" y="2" width="10" height="5"/>
                                <shape type="path" name="p"><vertex x="3" y="4"/><vertex x="9" y="1"/></shape>
                                <value name="scalingGrid" left="11" right="91" top="5" bottom="45"/>)",
                             2);
    const auto text = std::dynamic_pointer_cast<TextLibraryChild>(scaled->getChildByName("t"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->width(), 50) << "cut to an integer";
    EXPECT_EQ(text->x(), 3);
    // -3 becomes -1.5, and rounding down would give -2 here.
    EXPECT_EQ(text->y(), -1) << "cut toward zero";
    EXPECT_EQ(text->height(), 10);
    EXPECT_EQ(text->lineType(), "multiline");
    EXPECT_DOUBLE_EQ(text->format().size(), 12.5) << "a real number";

    const auto rect = scaled->getRectShape("r");
    ASSERT_NE(rect, nullptr);
    EXPECT_DOUBLE_EQ(rect->x(), 0.5);
    EXPECT_DOUBLE_EQ(rect->width(), 5);
    EXPECT_DOUBLE_EQ(rect->height(), 2.5);
    const auto path = scaled->getPathShape("p");
    ASSERT_NE(path, nullptr);
    EXPECT_DOUBLE_EQ(path->points()[0].x(), 1.5);
    EXPECT_DOUBLE_EQ(path->points()[1].y(), 0.5);

    // ASSERT ends the test when there is no grid, because the lines below dereference the
    // optional.
    ASSERT_TRUE(scaled->scaleGrid().has_value());
    EXPECT_EQ(scaled->scaleGrid()->left(), 5) << "5.5 cut";
    // 91 becomes 45.5 and is cut to 45; in the same way 5 gives 2 for the top and 45 gives 22 for
    // the bottom.
    EXPECT_EQ(scaled->scaleGrid()->right(), 45);
    EXPECT_EQ(scaled->scaleGrid()->top(), 2);
    EXPECT_EQ(scaled->scaleGrid()->bottom(), 22);
}

// The index counts children of the same name from 0 in file order, whatever their kind: the three
// named a get 0, 1 and 2, and b gets 0. The list itself runs the other way, so position 0 holds
// the last child of the file, which has the highest index of its name.
TEST_F(DescriptionTest, SameNamedChildrenAreNumberedInFileOrderAndListedLastFirst) {
    const auto it = item(R"(<element name="a" libraryName="first"/>
                            <element name="b"/>
                            <text name="a" libraryName="second"/>
                            <element name="a" libraryName="third"/>)");
    ASSERT_EQ(it->numChildren(), 4);
    // The list holds the children last first.
    EXPECT_EQ(it->getChildAt(0)->libraryName(), "third");
    EXPECT_EQ(it->getChildAt(0)->index(), 2);
    EXPECT_EQ(it->getChildAt(1)->libraryName(), "second");
    EXPECT_EQ(it->getChildAt(1)->index(), 1) << "elements and texts share the numbering";
    EXPECT_EQ(it->getChildAt(1)->type(), "text");
    EXPECT_EQ(it->getChildAt(2)->index(), 0) << "b is numbered on its own";
    EXPECT_EQ(it->getChildAt(3)->libraryName(), "first");
    EXPECT_EQ(it->getChildAt(3)->index(), 0);
    // Of several children with one name the search returns the last in the file, which stands
    // first in the list.
    EXPECT_EQ(it->getChildByName("a")->libraryName(), "third");
    EXPECT_EQ(it->getChildByName("z"), nullptr);
    // Position 4 is one past the end and gives null, not an exception.
    EXPECT_EQ(it->getChildAt(4), nullptr);
    EXPECT_EQ(it->childs().size(), 4u);
}

// The grid is written as four sides, and rect() turns them into a corner and a size: width is 90 -
// 10 = 80 and height is 45 - 5 = 40.
TEST_F(DescriptionTest, AScalingGridIsARectangleFromCoordinatesAndTheLastOneWins) {
    const auto single = item(R"(<value name="scalingGrid" left="10" right="90" top="5" bottom="45"/>)");
    ASSERT_TRUE(single->scaleGrid().has_value());
    const auto rect = single->scaleGrid()->rect();
    EXPECT_EQ(rect.x, 10);
    EXPECT_EQ(rect.y, 5);
    EXPECT_EQ(rect.width, 80);
    EXPECT_EQ(rect.height, 40);

    // The second grid names only its left side. It replaces the first as a whole and does not
    // merge with it, otherwise right would still be 2.
    const auto twice = item(R"(<value name="scalingGrid" left="1" right="2" top="3" bottom="4"/>
                               <value name="other" left="99"/>
                               <value name="scalingGrid" left="7"/>)");
    ASSERT_TRUE(twice->scaleGrid().has_value());
    EXPECT_EQ(twice->scaleGrid()->left(), 7);
    EXPECT_EQ(twice->scaleGrid()->right(), 0) << "a missing number is cut to 0";
    EXPECT_FALSE(item("<value name=\"other\"/>")->scaleGrid().has_value());
}

// Bounds of polygones and paths come from the smallest and largest coordinates of their points.
// The path runs from y -1 to 3, so its height is 4, and its x is the smaller of -2 and 4.
TEST_F(DescriptionTest, ShapesKeepFileOrderAndTheirBoundsAndAreFoundByNameAndKind) {
    const auto it = item(R"(<shape type="polygone" name="poly"><vertex x="0" y="0"/><vertex x="10" y="0"/>
                              <vertex x="5" y="8"/></shape>
                            <shape type="path" name="bounds"><vertex x="-2" y="3"/><vertex x="4" y="-1"/></shape>
                            <shape type="rect" name="bounds" x="1" y="2" width="3" height="4"/>)");
    ASSERT_EQ(it->numShapes(), 3);
    const auto poly = it->getPolygoneShape("poly");
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->x(), 0);
    EXPECT_EQ(poly->y(), 0);
    EXPECT_EQ(poly->width(), 10);
    EXPECT_EQ(poly->height(), 8);
    ASSERT_EQ(poly->points().size(), 3u);
    EXPECT_EQ(poly->points()[2].x(), 5);

    // The typed getters take the first shape of the name and then check its kind, so the rectangle
    // further down the list is hidden behind the path.
    EXPECT_EQ(it->getRectShape("bounds"), nullptr) << "the first shape of that name is a path";
    const auto path = it->getPathShape("bounds");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->rectangle().x, -2);
    EXPECT_EQ(path->rectangle().height, 4);
    // With a kind given, the search itself passes over shapes of other kinds and reaches the
    // rectangle at position 2. Without one, as further below, it stops at the first shape of the
    // name.
    const auto rect = it->getShapeByName("bounds", &KeyframeShapeType::RECT);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect, it->getShapeAt(2));
    const auto corners = rect->points();
    ASSERT_EQ(corners.size(), 4u);
    // Corner 2 lies opposite the origin: x is 1 + 3 = 4 and y is 2 + 4 = 6.
    EXPECT_EQ(corners[2].x(), 4);
    EXPECT_EQ(corners[2].y(), 6);
    EXPECT_EQ(it->getShapeByName("bounds"), path);
    EXPECT_EQ(it->getPolygoneShape("bounds"), nullptr);
}

// Each format entry is read by its own rule: the colour as hexadecimal after the #, and the flags
// by whether there is any text at all. Only the value named text sets the default text; the one
// named other has no effect on it.
TEST_F(DescriptionTest, TextFormatsDefaultTextsAndAttributes) {
    const auto it = item(R"(<text name="t" lineType="single" extra="x">
                              <format name="fillColor">#ff8800</format>
                              <format name="bold">false</format>
                              <format name="italic"></format>
                              <format name="face">Arial</format>
                              <property name="ui_type">label</property>
                              <value name="text">Hello</value></text>
                            <text name="plain"><value name="other">ignored</value></text>)");
    const auto text = std::dynamic_pointer_cast<TextLibraryChild>(it->getChildByName("t"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->format().fillColor(), 0xFF8800u);
    EXPECT_TRUE(text->format().bold()) << "any text that is not empty, false too";
    EXPECT_FALSE(text->format().italic());
    EXPECT_EQ(text->format().face(), "Arial");
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_EQ(text->properties().at("ui_type").toText(), "label");
    EXPECT_EQ(text->attribute("extra"), "x");
    // name, lineType and extra: attributes the text has no getter for are kept as well.
    EXPECT_EQ(text->attributes().size(), 3u);

    const auto plain = std::dynamic_pointer_cast<TextLibraryChild>(it->getChildByName("plain"));
    ASSERT_NE(plain, nullptr);
    // A text without a default has no value at all, which differs from an empty string.
    EXPECT_FALSE(plain->text().has_value());
    EXPECT_EQ(plain->format().fillColor(), 0u) << "black without a colour";
    EXPECT_FALSE(plain->format().bold());
    // A missing size is not-a-number rather than 0, so code that reads it has to test with isnan.
    EXPECT_TRUE(std::isnan(plain->format().size()));
}

// A kind that is not in its enumeration stops the decoding, and the message carries the offending
// text. A shape without a type attribute is looked up with an empty text, which is why that
// message has two blanks after "Value".
TEST_F(DescriptionTest, UnknownKindsFailNamingTheValueAndTheEnumeration) {
    struct Case {
        const char* children;
        const char* message;
    };
    const Case cases[] = {
        {"<frame name=\"f\"/>", "Value frame not exists in KeyframeElementType"},
        {"<item clipName=\"c\" itemType=\"box\" itemName=\"n\" itemID=\"1\"/>",
         "Value box not exists in PlayRoomItemType"},
        {"<shape type=\"oval\" name=\"o\"/>", "Value oval not exists in KeyframeShapeType"},
        {"<shape name=\"untyped\"/>", "Value  not exists in KeyframeShapeType"},
    };
    for (const Case& c : cases) EXPECT_EQ(failureOf(c.children), c.message) << c.children;
}

// The root element may have any name, and a source element beside the items is passed over. Items
// are keyed by library name, where a later one takes the place of an earlier, while a lookup by
// class searches the items that are left.
TEST_F(DescriptionTest, ItemsAreDecodedInFileOrderAndFoundByNameAndClass) {
    const auto library = decode(R"(<anything>
        <source>{=$data_root}rooms/pier.zip</source>
        <libraryItem class="Room" libraryName="room">
          <element name="door" libraryName="door"/>
          <item clipName="item_book_02" itemType="item" itemName="book" itemID="02"/>
          <item clipName="mask_shade_01" itemType="mask" itemName="shade" itemID="01"/>
        </libraryItem>
        <libraryItem class="Door" libraryName="door"/>
        <libraryItem class="Door" libraryName="door2"/>
        <libraryItem class="Replaced" libraryName="door"/>
      </anything>)");
    const auto room = library->getLibraryItem("room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->className(), "Room");
    ASSERT_EQ(room->items().size(), 2u);
    EXPECT_EQ(room->items()[0].clipName(), "item_book_02");
    EXPECT_EQ(room->items()[0].type(), PlayRoomItemType::ITEM);
    EXPECT_EQ(room->items()[0].name(), "book");
    EXPECT_EQ(room->items()[0].id(), "02");
    EXPECT_EQ(room->items()[1].type(), PlayRoomItemType::MASK);
    EXPECT_TRUE(room->items()[1].type().notItem());

    EXPECT_EQ(library->getLibraryItem("door")->className(), "Replaced")
        << "a later item replaces the earlier";
    // The door element stands before both door items in the file, yet it resolves to the
    // replacement, because the child goes by library name to what the library holds.
    EXPECT_EQ(room->getChildByName("door")->libraryItem(), library->getLibraryItem("door"));
    // The first item of class Door was replaced under its name, so door2 is the only one left with
    // that class.
    EXPECT_EQ(library->getLibraryItemByClass("Door"), library->getLibraryItem("door2"));
    EXPECT_EQ(library->getLibraryItemByClassName("Room"), room);
    EXPECT_EQ(library->getLibraryItemByClass("None"), nullptr);
    EXPECT_TRUE(library->containsLibraryItem("door2"));
    // The key is the library name, not the class, so "Door" is not found.
    EXPECT_FALSE(library->containsLibraryItem("Door"));
    // Four libraryItem elements leave three items, since two of them share the name door.
    EXPECT_EQ(library->libraryItems().size(), 3u);

    // Stands for the top of an item that no parent has placed: it has no name, type or properties,
    // its index is 0, and its library name is taken from the item.
    const RootKeyframeElement root(room);
    EXPECT_EQ(root.libraryItem(), room);
    EXPECT_EQ(root.libraryName(), "room");
    EXPECT_FALSE(root.name().has_value());
    EXPECT_FALSE(root.type().has_value());
    EXPECT_EQ(root.index(), 0);
    EXPECT_TRUE(root.properties().empty());
}

// A child does not keep its library alive. Once the last owner lets the library go, libraryItem()
// gives null, so callers have to hold the library for as long as they follow children to items.
TEST_F(DescriptionTest, AChildOutlivingItsLibraryFindsNoItem) {
    auto library =
        decode(R"(<l><libraryItem libraryName="a"><element name="e" libraryName="a"/></libraryItem></l>)");
    const auto child = library->getLibraryItem("a")->getChildByName("e");
    EXPECT_NE(child->libraryItem(), nullptr);
    library.reset();
    EXPECT_EQ(child->libraryItem(), nullptr);
}

// parse() has to throw for each of these texts, with a message that begins with the source name
// and mentions the reason.
TEST_F(DescriptionTest, DescriptionsWithDeclarationsDeepNestingOrBrokenXmlAreRefused) {
    // Forty nested elements inside the library item, which with the item and the root makes a
    // depth of 42.
    const std::string deep = [] {
        std::string open, close;
        for (int i = 0; i < 40; ++i) {
            open += "<n>";
            close = "</n>" + close;
        }
        return "<l><libraryItem libraryName=\"a\">" + open + close + "</libraryItem></l>";
    }();
    struct Case {
        std::string xml;
        const char* mentions;
    };
    const Case cases[] = {
        {"<!DOCTYPE l [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><l><libraryItem libraryName=\"&e;\"/></l>",
         "document type"},
        {"<!DOCTYPE l [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><l>&b;</l>", "document type"},
        {deep, "deeper than"},
        {"<l><libraryItem></l>", "test.xml"},
        {"", "no root element"},
        {"just text", "test.xml"},
    };
    for (const Case& c : cases) {
        try {
            KeyframeXMLLibrary::parse(c.xml, "test.xml");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.xml << " was read";
        } catch (const platform::core::Error& e) {
            EXPECT_NE(e.message().find(c.mentions), std::string::npos) << e.message();
            // Position 0 means that the message starts with the source name, which is stricter
            // than merely containing it.
            EXPECT_EQ(e.message().find("test.xml"), 0u) << e.message();
        }
    }
}

}  // namespace
