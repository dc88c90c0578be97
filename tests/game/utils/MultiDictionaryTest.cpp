/*
 * Exercises layered lookup in MultiDictionary and the splitting of an address by QueryString. A
 * dictionary asks its sources in order and its parent last, and a source may be a plain value
 * object or a DictionarySource. The query tests fix which pairs survive the split and what an
 * address without parameters gives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/utils/MultiDictionary.h"
#include "game/utils/QueryString.h"

using game::DictionarySource;
using game::MultiDictionary;
using game::QueryString;
using platform::core::Value;

namespace {

Value object(std::initializer_list<std::pair<const char*, Value>> members) {
    Value o = Value::object();
    for (const auto& [k, v] : members) o.set(k, v);
    return o;
}

// A typed source with two accessors, one of which is itself a layered dictionary.
class Typed : public DictionarySource {
public:
    // Claims "proxy" although member() returns undefined for it and memberNames() leaves it out,
    // so a name can be present without being listed.
    bool hasMember(std::string_view n) const override { return n == "language" || n == "proxy"; }
    Value member(std::string_view n) const override { return n == "language" ? Value("fr") : Value(); }
    std::vector<std::string> memberNames() const override { return {"language"}; }
};

}  // namespace

TEST(MultiDictionary, FirstSourceWithTheKeyWinsAndTheParentComesLast) {
    // "n" is null in the first source and 4 in the second, which separates a key that is absent
    // from one that holds null.
    auto sources = std::make_shared<MultiDictionary::Sources>(
        MultiDictionary::Sources{object({{"a", 1}, {"n", nullptr}}), object({{"a", 2}, {"b", 3}, {"n", 4}})});
    MultiDictionary dict(sources);
    dict.setParent(std::make_shared<Typed>());

    EXPECT_EQ(dict.get("a").toNumber(), 1);
    EXPECT_EQ(dict.get("b").toNumber(), 3);
    EXPECT_TRUE(dict.get("n").isNull()) << "a source that has the key answers, even with null";
    EXPECT_EQ(dict.get("language").toText(), "fr");
    EXPECT_TRUE(dict.get("missing").isUndefined());
    EXPECT_TRUE(dict.has("language"));
    EXPECT_FALSE(dict.has("missing"));

    EXPECT_FALSE(dict.remove("a"));
    EXPECT_EQ(dict.get("a").toNumber(), 1) << "deleting leaves the key readable";

    // Each key is listed once, at its first appearance: "a" and "n" from the first source, "b"
    // from the second, then the parent's "language". The parent's "proxy" is missing because
    // listing goes by memberNames().
    EXPECT_EQ(dict.keys(), (std::vector<std::string>{"a", "n", "b", "language"}));
}

TEST(MultiDictionary, DynamicSourcesSeeLaterAppendsACopyDoesNot) {
    auto sources = std::make_shared<MultiDictionary::Sources>();
    // The true flag keeps the dictionary on the shared list, while the default takes the list as
    // it is at construction. Both must therefore be built before the push_back below.
    MultiDictionary live(sources, true);
    MultiDictionary copy(sources);
    sources->push_back(object({{"k", "v"}}));
    EXPECT_EQ(live.get("k").toText(), "v");
    EXPECT_FALSE(copy.has("k"));
}

TEST(QueryString, ParametersAreSplitAsTheyStand) {
    // The second "?" ends the query, so "tail=9" is in neither the query string nor the
    // parameters. "flag" has no "=" and "=x" has no name, so both are dropped, leaving k and v.
    const QueryString q("http://host/page?k=1&flag&=x&v=a=b&k=2?tail=9");
    EXPECT_EQ(q.url(), "http://host/page?k=1&flag&=x&v=a=b&k=2?tail=9");
    EXPECT_EQ(q.getQueryString(), "k=1&flag&=x&v=a=b&k=2");
    const Value& p = q.parameters();
    EXPECT_EQ(p.get("k").toText(), "2") << "a repeated key keeps its last value";
    EXPECT_EQ(p.get("v").toText(), "a=b") << "the value keeps its second =";
    EXPECT_FALSE(p.has("flag"));
    EXPECT_FALSE(p.has(""));
    EXPECT_EQ(p.size(), 2u);
}

TEST(QueryString, NoHostingPageAndNoQueryGiveNothing) {
    for (const char* address : {"", "http://host/page", "http://host/page?"}) {
        const QueryString q(address);
        EXPECT_EQ(q.getQueryString(), "") << address;
        EXPECT_EQ(q.parameters().size(), 0u) << address;
    }
}
