/*
 * Loads JSON and XML request files that name other files to include, and checks the merged
 * payload, the error text and the loader's cache. Each loading test writes its files below the
 * storage folder, registers a refer for one address and lets the item complete, by turning the
 * loop or by finishing the task by hand. An item stays cached while a refer holds it, so tests
 * that reuse an address or check disposal keep the refer and remove it themselves. The root that
 * include names may refer to is tested on its own, without files.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/assets/download/RequestResourceItem.h"
#include "game/model/assets/download/ResourceIncludes.h"
#include "platform/core/ValueObject.h"

using namespace game;
using loadertest::TestRefer;
using platform::core::Value;

namespace {

// The XML and JSON requests over files in the storage folder, as the game reads them.
struct RequestItemsTest : loadertest::LoaderFixture {
    // Files go one level below dir, so a name starting with "../" would lead to dir itself; the
    // refused include test relies on that.
    void file(const std::string& relative, const std::string& text) {
        write(dir / "storage" / relative, text);
    }

    // The item of one request once its refer has been called.
    template <class Item>
    std::shared_ptr<Item> load(const std::string& url, const ResourceType& kind,
                               std::shared_ptr<TestRefer>* holder = nullptr) {
        const auto refer = std::make_shared<TestRefer>(std::vector<ResourceParam>{{url, kind}});
        assets->registerRefer(refer);
        EXPECT_TRUE(testsupport::turnUntil(*loop, [&] { return refer->calls == 1; }))
            << url << " never completed";
        // The caller needs the refer to release the item later with removeRefer.
        if (holder) *holder = refer;
        // EXPECT_TRUE only records the failure and goes on, so an uncalled refer is checked again
        // here and gives null instead of an exception from at().
        if (refer->calls != 1) return nullptr;
        return std::dynamic_pointer_cast<Item>(refer->received.at(url));
    }
    std::shared_ptr<RequestJsonResourceItem> json(const std::string& url,
                                                  std::shared_ptr<TestRefer>* holder = nullptr) {
        return load<RequestJsonResourceItem>(url, ResourceType::REQUEST_JSON, holder);
    }
    std::shared_ptr<RequestResourceItem> xml(const std::string& url,
                                             std::shared_ptr<TestRefer>* holder = nullptr) {
        return load<RequestResourceItem>(url, ResourceType::REQUEST, holder);
    }
    // Joins the root's direct children as name=text, in document order: <a>own</a><b>1</b> gives
    // "a=own b=1", and an empty element gives "a=".
    static std::string children(const RequestResourceItem& item) {
        std::string names;
        for (const auto& child : item.responce().document_element().children())
            names += std::string(names.empty() ? "" : " ") + child.name() + "=" + child.child_value();
        return names;
    }
    // The cache is keyed by the full address and not by the url a refer asked with, hence the
    // prefix.
    bool cached(const std::string& relative) const {
        return assets->cache().count("app-storage:/" + relative) != 0;
    }
};

// A case folder wins wherever it stands in the path, even below common and even as the last part
// with no slash after it. With neither folder the root is empty.
TEST(ResourceIncludes, TheRootIsCommonOrTheWholeCaseFolderWhichWins) {
    const std::pair<const char*, const char*> cases[] = {
        {"app-storage:/harbour/_project.json", ""},
        {"app-storage:/common/_project.json", "common"},
        {"app-storage:/common/rooms/case_3/pier.json", "case_3"},
        {"http://host/assets/case_12/x.json", "case_12"},
        {"app-storage:/case_7", "case_7"},
    };
    for (const auto& [address, root] : cases) EXPECT_EQ(ResourceIncludes::rootOf(address), root) << address;
}

// Traced for list: a starts with [1], b brings [2,"d"] because d is already merged into it, and c
// adds "c". Only list onto list appends: own changes from [5] to 7, and section is replaced whole,
// so its kept is lost. Keys that a already has keep their place and new ones follow, which fixes
// the order in the expected text. What b holds outside data is dropped, and the include key goes
// too.
TEST_F(RequestItemsTest, JsonIncludesMergeInListOrderListsAppendedEverythingElseReplaced) {
    // The root of this address is case_12, so {=$root}/b becomes case_12/b, and the .json ending
    // is added to names in a JSON list.
    file("case_12/a.json", R"({"data": {"include": ["{=$root}/b", "common/c"],
        "list": [1], "number": 1, "own": [5], "section": {"kept": true, "x": 1}}})");
    file("case_12/b.json", R"({"data": {"include": ["common/d"], "list": [2], "number": 2, "third": 3,
        "own": 7, "section": {"x": 2}}, "outside": 1})");
    file("common/c.json", R"({"data": {"list": ["c"]}})");
    file("common/d.json", R"({"data": {"list": ["d"], "deep": true}})");
    const auto item = json("case_12/a.json");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hasError()) << item->error();
    // b arrives with its own include merged; c follows b as listed.
    EXPECT_EQ(
        item->responce().toJson(),
        R"({"data":{"list":[1,2,"d","c"],"number":2,"own":7,"section":{"x":2},"third":3,"deep":true}})");
    EXPECT_TRUE(item->dynamicData().sameAs(item->responce()));
}

TEST_F(RequestItemsTest, AnEmptyIncludeListGoesThroughTheLoaderAndIsRemoved) {
    file("a.json", R"({"data": {"include": [], "x": 1}})");
    file("b.json", R"({"data": {"include": false, "x": 1}})");
    const auto withList = json("a.json");
    ASSERT_NE(withList, nullptr);
    EXPECT_EQ(withList->responce().toJson(), R"({"data":{"x":1}})");
    // A value that counts as false includes nothing and stays as written.
    EXPECT_EQ(json("b.json")->responce().toJson(), R"({"data":{"include":false,"x":1}})");
}

// The cases go from the outside in: text that does not parse, a top level that is not an object, a
// data that is absent or of another type, then an include of the wrong shape. One wrong entry is
// enough to fail the whole list, as in ["b", 2].
TEST_F(RequestItemsTest, JsonThatCannotBeReadCompletesWithItsErrorAndAnEmptyPayload) {
    const std::pair<const char*, const char*> cases[] = {
        {"{oops", "bad.json is not JSON: "},
        {"[1]", "bad.json must hold one object, not list"},
        {R"({"other": {}})", R"(bad.json has no "data" object (it holds absent))"},
        {R"({"data": 5})", R"(bad.json has no "data" object (it holds number))"},
        {R"({"data": {"include": "b"}})", "bad.json: include must be a list of file names, not text"},
        {R"({"data": {"include": ["b", 2]}})",
         "bad.json: include must be a list of file names, not of number"},
    };
    for (const auto& [text, message] : cases) {
        file("bad.json", text);
        std::shared_ptr<TestRefer> holder;
        const auto item = json("bad.json", &holder);
        ASSERT_NE(item, nullptr) << text;
        EXPECT_TRUE(item->completed()) << text;
        // Only the start is compared, because the parser's own wording follows "is not JSON: ".
        EXPECT_EQ(item->error().substr(0, std::string(message).size()), message) << text;
        // Even a failed item has a data object, so readers can look into it without checking for
        // the error first.
        EXPECT_EQ(item->responce().toJson(), R"({"data":{}})") << text;
        // Releasing the refer drops the item from the cache; the next round can then read its new
        // text under the same address.
        assets->removeRefer(holder);
    }
    // Each was reported by the base, naming the file.
    const auto sent = reports(std::size(cases));
    // The count is exact: one report for each case, all under the same full address.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Error load resource app-storage:/bad.json"),
              static_cast<long>(std::size(cases)));

    // A file that cannot be had is an empty payload, without error.
    const auto missing = json("missing.json");
    EXPECT_FALSE(missing->hasError());
    EXPECT_EQ(missing->responce().toJson(), R"({"data":{}})");
}

// Of the eight names, three are asked for and give nothing, and five are refused by their form.
// The merge goes on past each of them, and the including file ends without an error of its own.
TEST_F(RequestItemsTest, AFailingOrRefusedIncludeAddsNothingAndTheFileKeepsItsOwn) {
    // Lies beside the storage folder, exactly where "../secret" would lead. Its key would show up
    // in the payload if the include were followed.
    write(dir / "secret.json", R"({"data": {"leak": 1}})");
    file("a.json", R"({"data": {"include": ["gone", "broken", "nodata", "../secret", "/etc/passwd", "app:/x",
        "@Embedded", "{=$root}../secret"], "own": [1]}})");
    file("broken.json", "{oops");
    // Its own list stands outside data, so the file fails as a whole and the 2 must not reach the
    // result.
    file("nodata.json", R"({"own": [2]})");
    const auto item = json("a.json");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hasError()) << item->error();
    EXPECT_EQ(item->responce().toJson(), R"({"data":{"own":[1]}})");
    EXPECT_FALSE(cached("../secret.json"));
    // The refused ones never reach the loader; each is reported.
    const auto sent = reports(7);
    for (const char* refused : {"../secret", "/etc/passwd", "app:/x", "@Embedded", "{=$root}../secret"})
        EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const std::string& r) {
            // The name is reported as written. The root of a.json is empty, so {=$root}../secret
            // amounts to "../secret", yet the message still shows the placeholder.
            return r.rfind(std::string("a.json: the include \"") + refused + "\"", 0) == 0;
        })) << refused;
    // Looks for the word in every cached address, as the check above covers just one spelling.
    for (const auto& address : assets->cache()) EXPECT_EQ(address.first.find("secret"), std::string::npos);
}

// Two items in a ring would each wait for the other to complete, so the ring has to be broken with
// an error. The message names first the file whose include closes the ring.
TEST_F(RequestItemsTest, AFileThatIncludesItselfFailsDirectlyOrNotInsteadOfWaiting) {
    file("self.json", R"({"data": {"include": ["self"]}})");
    file("a.json", R"({"data": {"include": ["b"], "x": 1}})");
    file("b.json", R"({"data": {"include": ["a"]}})");
    file("top.json", R"({"data": {"include": ["a"], "top": 1}})");
    // The smallest ring: the file that closes it and the file it leads back to are the same.
    EXPECT_EQ(json("self.json")->error(), "self.json includes self.json, which includes it");
    // Every file of the chain fails; one that only includes the chain merges it as empty.
    const auto top = json("top.json");
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->hasError());
    EXPECT_EQ(top->responce().toJson(), R"({"data":{"top":1}})");
    // No refer of the test asked for a.json; it is in the cache because top.json, whose refer is
    // still registered, included it.
    const auto a =
        std::dynamic_pointer_cast<RequestJsonResourceItem>(assets->cache().at("app-storage:/a.json"));
    // Loading starts at top, goes to a and then to b, and b asks for a again. The error found in b
    // is passed on unchanged to a, so both carry the same text.
    EXPECT_EQ(a->error(), "b.json includes a.json, which includes it");
    EXPECT_EQ(json("b.json")->error(), a->error());

    file("x.xml", "<r><include>y.xml</include></r>");
    file("y.xml", "<r><include>x.xml</include></r>");
    EXPECT_EQ(xml("x.xml")->error(), "y.xml includes x.xml, which includes it");
}

// An including item holds its includes for as long as it lives itself, not just until they are
// merged. Releasing the one outer refer must therefore release the whole tree.
TEST_F(RequestItemsTest, DisposingARequestReleasesItsIncludes) {
    file("a.json", R"({"data": {"include": ["b"]}})");
    file("b.json", R"({"data": {}})");
    file("a.xml", "<r><include>b.xml</include></r>");
    file("b.xml", "<r/>");
    std::shared_ptr<TestRefer> jsonHolder, xmlHolder;
    json("a.json", &jsonHolder);
    xml("a.xml", &xmlHolder);
    // Checked before the removal, as otherwise the later check would also pass if the includes had
    // never been cached.
    for (const char* include : {"b.json", "b.xml"}) EXPECT_TRUE(cached(include)) << include;
    assets->removeRefer(jsonHolder);
    assets->removeRefer(xmlHolder);
    for (const char* gone : {"a.json", "b.json", "a.xml", "b.xml"}) EXPECT_FALSE(cached(gone)) << gone;
}

TEST_F(RequestItemsTest, AnXmlWithoutIncludesCompletesInTheCallThatDeliveredItsData) {
    // From here a task finishes when the test says so, which lets it look at the item before and
    // after the data arrives.
    const auto factory = manual();
    const auto refer =
        std::make_shared<TestRefer>(std::vector<ResourceParam>{{"list.xml", ResourceType::REQUEST}});
    assets->registerRefer(refer);
    ASSERT_EQ(factory->tasks.size(), 1u);
    // The refer has not been served yet, so the item is taken from the cache, where it is the
    // single entry.
    const auto item = std::dynamic_pointer_cast<RequestResourceItem>(assets->cache().begin()->second);
    ASSERT_NE(item, nullptr);
    // The loop is not turned between this call and the checks, so completion has to happen inside
    // finish itself.
    factory->tasks[0]->finish("<packs><pack id='a'/></packs>");
    EXPECT_TRUE(item->completed());
    EXPECT_FALSE(item->hasError());
    EXPECT_EQ(std::string(item->responce().document_element().child("pack").attribute("id").value()), "a");
}

// Includes are followed depth first: more.xml brings b, its own include element and then c from
// deep.xml, before x.xml adds d. Unlike the JSON key, the include elements stay in the result, and
// their names are written with the file ending.
TEST_F(RequestItemsTest, XmlIncludesAppendTheirRootsChildrenInDocumentOrder) {
    file("case_3/list.xml",
         "<list><a>own</a><include>{=$root}/more.xml</include><include>common/x.xml</include></list>");
    file("case_3/more.xml", "<more><b>1</b><include>common/deep.xml</include></more>");
    file("common/deep.xml", "<deep><c>2</c></deep>");
    file("common/x.xml", "<x><d>3</d></x>");
    const auto item = xml("case_3/list.xml");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hasError()) << item->error();
    EXPECT_EQ(children(*item),
              "a=own include={=$root}/more.xml include=common/x.xml b=1 include=common/deep.xml c=2 d=3");
    // The dynamic data is the merged document as text.
    const std::string merged = text(item->dynamicData());
    // The included children must stand inside the root, right before its closing tag.
    EXPECT_NE(merged.find("<c>2</c><d>3</d></list>"), std::string::npos) << merged;
}

TEST_F(RequestItemsTest, XmlThatIsNotAPlainWellFormedDocumentCompletesWithItsError) {
    std::string deep;
    // Running up to and including MAX_DEPTH gives one level too many: with a limit of 64, 65
    // elements nest.
    for (int i = 0; i <= RequestResourceItem::MAX_DEPTH; ++i) deep += "<n>";
    for (int i = 0; i <= RequestResourceItem::MAX_DEPTH; ++i) deep += "</n>";
    const std::pair<std::string, std::string> cases[] = {
        {"<a><b></a>", "bad.xml is not XML: "},
        {R"(<?xml version="1.0"?><!DOCTYPE a [<!ENTITY e SYSTEM "file:///etc/passwd">]><a>&e;</a>)",
         "bad.xml: document type declarations are not read"},
        {R"(<!DOCTYPE a [<!ENTITY x "xx"><!ENTITY y "&x;&x;">]><a>&y;</a>)",
         "bad.xml: document type declarations are not read"},
        {deep, "bad.xml: elements nest deeper than 64"},
    };
    for (const auto& [body, message] : cases) {
        file("bad.xml", body);
        std::shared_ptr<TestRefer> holder;
        const auto item = xml("bad.xml", &holder);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->error().substr(0, message.size()), message) << body;
        // A failed XML item has no root element at all, whereas a failed JSON item still offers an
        // empty data object.
        EXPECT_FALSE(item->responce().first_child()) << "an empty document: " << body;
        assets->removeRefer(holder);
    }
    // A file that cannot be had, or an include that fails, is an empty document without error.
    file("list.xml", "<list><a/><include>bad.xml</include><include>gone.xml</include></list>");
    const auto list = xml("list.xml");
    EXPECT_FALSE(list->hasError());
    // Nothing is appended, but the list keeps its own children, including the two include
    // elements.
    EXPECT_EQ(children(*list), "a= include=bad.xml include=gone.xml");
    const auto missing = xml("missing.xml");
    EXPECT_FALSE(missing->hasError());
    EXPECT_FALSE(missing->responce().first_child());
}

}  // namespace
