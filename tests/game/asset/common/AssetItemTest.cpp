/*
 * Fixes how records built from JSON behave: typed readers and their defaults, ids and locations,
 * template rendering, and the lists that hold records by name. Two small subclasses make inherited
 * members public so that the tests can call them directly. The records live in a scope named
 * "common", which is why the template {=$root} renders as "common" here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/DropAssetList.h"
#include "platform/core/Error.h"

using namespace game;
using platform::core::Value;

namespace {

// Opens the readers to the test.
class TestRecord : public AssetItem {
public:
    using AssetItem::AssetItem;
    using AssetItem::getAttributeFrom;
    using AssetItem::getFirst;
    using AssetItem::getFirstBool;
    using AssetItem::getFirstInt;
    using AssetItem::getFirstNum;
    using AssetItem::getPropertyList;
};

// Reads its entries from the "item" key and has the base build them as `TestRecord`, which the
// static cast in the merge test relies on.
class RecordList : public AssetStorage {
public:
    RecordList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
        : AssetStorage(env, source, "item", kind<TestRecord>()) {}
    using AssetStorage::get;
};

std::shared_ptr<AssetEnvironment> scope() {
    return std::make_shared<AssetEnvironment>("common", nullptr);
}

TestRecord record(const std::string& json) {
    return TestRecord(scope(), Value::fromJson(json));
}

// Turns a platform error into its message so that it can be compared. Another kind of exception
// escapes and fails the test, and "no error" makes a missing failure visible.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::core::Error& e) {
        return e.message();
    }
    return "no error";
}

}  // namespace

TEST(AssetItem, TypedReadersAndTheirDefaults) {
    const TestRecord r = record(R"({"i": "-7.9", "j": "7.9", "t": "TRUE", "b": true, "zero": 0, "text0": "0",
                               "abc": "abc", "n": 5, "arr": [3, 4], "obj": {"value": "lamp", "count": 2}})");
    // Fractions are cut toward zero: "-7.9" gives -7, not -8, and "7.9" gives 7.
    EXPECT_EQ(r.getFirstInt("i"), -7);
    EXPECT_EQ(r.getFirstInt("j"), 7);
    // The text "TRUE" does not read as true, while the JSON boolean in the next line does.
    EXPECT_FALSE(r.getFirstBool("t"));
    EXPECT_TRUE(r.getFirstBool("b"));
    EXPECT_TRUE(r.getFirstBool("absent", true));
    EXPECT_TRUE(std::isnan(r.getFirstNum("abc")));
    EXPECT_EQ(r.getFirstInt("zero", 9), 9) << "a stored 0 counts as missing";
    EXPECT_EQ(r.getFirstInt("text0", 9), 0) << "the text 0 is a value";
    EXPECT_EQ(r.getFirst("n"), "5");
    EXPECT_EQ(r.getFirst("absent", 1), "1");
    EXPECT_EQ(r.getFirst("absent"), std::nullopt);
    EXPECT_EQ(r.getFirstNum("absent"), 0);
    // The default goes through the same number conversion as a stored text, so "none" becomes NaN.
    // Without a default a missing key gives 0.
    EXPECT_TRUE(std::isnan(r.getFirstNum("absent", "none")));
    // An array is read through its first element, and an object through its `value` member.
    EXPECT_EQ(r.getFirstInt("arr"), 3);
    EXPECT_EQ(r.getFirst("obj"), "lamp");
    EXPECT_EQ(r.getAttributeFrom("obj", "count"), "2");
    // An array has no member called `count`, so the default is returned.
    EXPECT_EQ(r.getAttributeFrom("arr", "count", "d"), "d");
}

// A text default is given back as it stands, whichever way it is given; a value found
// wins over it and is rendered when it holds a template.
TEST(AssetItem, TextDefaultsStandAsGiven) {
    const TestRecord r = record(R"({"zero": 0, "empty": "", "e": [], "nulls": [null], "n": 5,
                                    "obj": {"value": "lamp"}, "one": "{=$root}", "t": "text"})");
    // Looks like a template that would render as "common". Getting it back unchanged shows that
    // defaults are not rendered, and the std::string covers the other way of passing one beside
    // the literals.
    const std::string given = "{=$root}";
    // Five ways of having no value: no key, the number 0, an empty text, an empty array and an
    // array holding just null.
    for (const char* key : {"absent", "zero", "empty", "e", "nulls"}) {
        EXPECT_EQ(r.getFirst(key, "none"), "none") << key;
        EXPECT_EQ(r.getFirst(key, given), "{=$root}") << key;
        EXPECT_EQ(r.getFirst(key, ""), "") << key;
    }
    for (const auto& [key, expected] : std::vector<std::pair<const char*, const char*>>{
             {"n", "5"}, {"obj", "lamp"}, {"one", "common"}, {"t", "text"}}) {
        EXPECT_EQ(r.getFirst(key, "none"), expected) << key;
        EXPECT_EQ(r.getFirst(key, given), expected) << key;
    }
}

TEST(AssetItem, AnEmptyArrayWithoutDefaultFailsAndAMissingKeyDoesNot) {
    const TestRecord r = record(R"({"e": [], "o": {}})");
    // `rfind` from position 0 matches only at the start, so this checks the beginning of the
    // message and leaves the rest open.
    EXPECT_EQ(errorOf([&] { r.getFirst("e"); }).rfind("Tag e not found in ", 0), 0u);
    // With a default, the same empty array that failed above gives 4.
    EXPECT_EQ(r.getFirstInt("e", 4), 4);
    EXPECT_EQ(errorOf([&] { r.getAttributeFrom("o", "count"); }), "Attribute count not found in o");
    EXPECT_EQ(r.getFirstInt("missing"), 0);
}

TEST(AssetItem, IdLocationAndCount) {
    struct Case {
        const char* json;
        const char* id;
    };
    // `name` is preferred and `id` steps in when it is missing. A name may also be wrapped in an
    // object or be the first of an array; the four rows take these in turn.
    for (const Case c :
         {Case{R"({"name": {"value": "lamp"}})", "lamp"}, Case{R"({"name": ["lamp", "vase"]})", "lamp"},
          Case{R"({"id": "lamp"})", "lamp"}, Case{R"({"name": "lamp", "id": "vase"})", "lamp"}})
        EXPECT_EQ(record(c.json).id(), c.id) << c.json;
    // The parts passed to the constructor come first and the record's own id is added last, giving
    // a, b, c. Without such parts the location is the id alone.
    const TestRecord located(scope(), Value::fromJson(R"({"name": "c"})"), {Value("a"), Value("b")});
    const auto location = located.location();
    ASSERT_EQ(location.size(), 3u);
    EXPECT_EQ(location[2].toText(), "c");
    EXPECT_EQ(record(R"({"name": "c"})").location().size(), 1u);

    // The number 0 counts as missing and gives the default of 1, so a count of nothing has to be
    // written as the text "0".
    EXPECT_EQ(AssetItemWithCount(scope(), Value::fromJson(R"({"count": 0})")).count(), 1);
    EXPECT_EQ(AssetItemWithCount(scope(), Value::fromJson(R"({"count": "0"})")).count(), 0);
}

TEST(AssetItem, TemplatesRenderInTheScope) {
    const TestRecord r = record(R"({"list": ["a", "{=$root}"], "one": "{=$root}"})");
    const auto list = r.getPropertyList("list");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].toText(), "a");
    EXPECT_EQ(list[1].toText(), "common");
    // A single text is treated as a list of one. The function's result replaces the element, so
    // the rendered "common" comes out as "common!".
    const auto one = r.getPropertyList("one", [](const Value& v) { return Value(v.toText() + "!"); });
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].toText(), "common!");
    EXPECT_EQ(r.getFirst("one"), "common");
}

TEST(AssetStorage, NamesAreUniqueMergesKeepTheFirstAndParentsAnswerLast) {
    const auto env = scope();
    // A repeated name inside one source is an error already while the list is built, unlike a
    // merge, which skips it.
    EXPECT_EQ(
        errorOf([&] { RecordList(env, Value::fromJson(R"({"item": [{"name": "a"}, {"name": "a"}]})")); }),
        "AssetStorage [AssetStorage item] already contains item a");
    // Records without a name have no id that could clash, so both are kept.
    RecordList unnamed(env, Value::fromJson(R"({"item": [{"x": 1}, {"x": 2}]})"));
    EXPECT_EQ(unnamed.size(), 2u);

    RecordList list(env, Value::fromJson(R"({"item": [{"name": "a", "v": 1}, {"name": "b"}]})"));
    RecordList other(env, Value::fromJson(R"({"item": [{"name": "a", "v": 2}, {"name": "c"}]})"));
    // "a" is in both lists, so 2 + 2 entries become 3, and the kept "a" still has v = 1 from the
    // first list.
    list.addArray(other.list());
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(std::static_pointer_cast<TestRecord>(list.get("a"))->getFirstInt("v"), 1);
    EXPECT_FALSE(list.exists("zzz"));
    EXPECT_TRUE(list.exists("c"));

    RecordList single(env, Value::fromJson(R"({"item": {"name": "only"}})"));
    EXPECT_EQ(single.size(), 1u);
}

TEST(DropAssetList, ChanceAndWeightSelections) {
    // "a" has neither a chance above 0 nor a weight and is in neither selection; "b" is chosen by
    // weight alone and "c" by chance alone.
    DropAssetList drops(scope(), Value::fromJson(R"({"dropItem": [{"name": "a", "chance": 0},
        {"name": "b", "chance": 0, "weight": 5}, {"name": "c", "chance": 30}]})"));
    const auto chance = drops.getAllItemWithChance();
    ASSERT_EQ(chance.size(), 1u);
    EXPECT_EQ(chance[0]->id(), "c");
    const auto weight = drops.getAllItemWithWeight();
    ASSERT_EQ(weight.size(), 1u);
    EXPECT_EQ(weight[0]->id(), "b");
    // The filter narrows the selection by chance: "c" is the one entry with a chance, and the
    // filter turns it down.
    EXPECT_TRUE(drops.getAllItemWithChance([](const auto& e) { return e->id() != "c"; }).empty());
}

TEST(DropAssetList, AnItemListedTwiceKeepsBothEntriesInListOrder) {
    // Unlike the record list above, a drop list accepts the same name twice, since its two "bomb"
    // entries differ in count, chance and weight.
    DropAssetList drops(scope(), Value::fromJson(R"({"dropItem": [{"name": "bomb", "count": 2, "chance": 50},
        {"name": "lamp", "weight": 1}, {"name": "bomb", "count": 3, "chance": 20, "weight": 4}]})"));
    std::vector<std::string> listed;
    for (const auto& record : drops.list())
        listed.push_back(*record->id() + " " +
                         std::to_string(std::dynamic_pointer_cast<AssetItemWithCount>(record)->count()));
    EXPECT_EQ(listed, (std::vector<std::string>{"bomb 2", "lamp 1", "bomb 3"}));
    const auto chance = drops.getAllItemWithChance();
    ASSERT_EQ(chance.size(), 2u);
    EXPECT_EQ(chance[0]->count(), 2);
    EXPECT_EQ(chance[1]->count(), 3);
    // The lamp and the second bomb have weights; the first bomb has just a chance.
    EXPECT_EQ(drops.getAllItemWithWeight().size(), 2u);
    EXPECT_TRUE(drops.exists("bomb"));
    EXPECT_TRUE(drops.exists("lamp"));
    EXPECT_FALSE(drops.exists("salt"));
}
