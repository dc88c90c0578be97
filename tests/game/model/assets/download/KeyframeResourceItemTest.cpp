/*
 * Checks how a keyframe description and the zip it names live together in the loader. A
 * description is read as XML, its source address is rendered and checked, and the zip is then
 * requested as a resource of its own that several descriptions can share. The tests follow that
 * path to finished clips, to failures of the zip or of the description, and to removal at
 * different moments. They watch three places: the description item, the loader's cache for the
 * zip, and the reports collected by the dev server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/Environment.h"
#include "game/model/assets/download/KeyframeDescriptionFixture.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/assets/keyframeData/KeyframeXMLLibrary.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIButton.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/anim/TimelineMovie.h"

using namespace game;
using keyframedescriptiontest::description;
using loadertest::TestRefer;

namespace {

struct KeyframeResourceItemTest : keyframedescriptiontest::KeyframeDescriptionFixture {
    // The zip item the loader holds for the address, or none.
    std::shared_ptr<KeyframeZipResourceItem> zipItem(const std::string& fullUrl) const {
        // Looks only into the cache and starts no load, so null also tells a test that the zip has
        // been let go. An item of another class under the address gives null as well.
        const auto found = assets->cache().find(fullUrl);
        return found == assets->cache().end()
                   ? nullptr
                   : std::dynamic_pointer_cast<KeyframeZipResourceItem>(found->second);
    }
    // The reports after the first `before`, once `expected` have come and a while has passed.
    std::vector<std::string> reportsAfter(size_t before, size_t expected) {
        // After the expected reports have come, a condition that never holds keeps the loop
        // turning for 300 ms. A surplus report thus has time to arrive and shows up in the result,
        // which callers compare as a whole.
        reports(before + expected);
        testsupport::turnUntil(
            *loop, [] { return false; }, std::chrono::milliseconds(300));
        const auto all = reports();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
};

}  // namespace

TEST_F(KeyframeResourceItemTest, ADescriptionRendersItsSourceLoadsTheZipAndMakesANewClipOnEachRequest) {
    const std::string language = in.getInstance<Environment>()->language();
    // An empty language would make the address "app:/kf//panel.zip", and a source with an empty
    // segment is refused, so the test stops here with a clearer failure.
    ASSERT_FALSE(language.empty());
    writePack("app", "kf/" + language + "/panel.zip");
    // The zip lies in a folder named after the language while the description holds only the
    // placeholder, so the zip is found only if the address was rendered first.
    write(dir / "app/kf/panel.xml", description("app:/kf/{=$language}/panel.zip"));

    const auto item = loaded(request("app:/kf/panel.xml"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hasError()) << item->error();
    EXPECT_EQ(item->zipUrl(), "app:/kf/" + language + "/panel.zip") << "rendered by the text store";
    ASSERT_NE(item->library(), nullptr);
    ASSERT_NE(item->keyframeXMLLibrary(), nullptr);
    EXPECT_NE(item->keyframeXMLLibrary()->getLibraryItemByClass("panel"), nullptr);
    EXPECT_NE(item->xml(), nullptr);

    // Both clips come from one library, yet each must have its own movie and its own button, or a
    // change to one would show in the other.
    const auto first = item->createMovie("panel");
    const auto second = item->createMovie("panel");
    ASSERT_NE(first->movie(), nullptr);
    EXPECT_NE(first->movie(), second->movie());
    EXPECT_NE(std::dynamic_pointer_cast<keyframeData::UIButton>(first->getUIItem("btn")), nullptr)
        << "the items are built at once";
    EXPECT_NE(first->getUIItem("btn"), second->getUIItem("btn"));
    EXPECT_NE(item->createRawMovie("panel"), nullptr);
    // An unknown name throws when the library is there. Without a library the same method returns
    // null, as the test of the failed zip shows.
    EXPECT_THROW(item->createRawMovie("unknown"), std::exception);
}

TEST_F(KeyframeResourceItemTest, TwoDescriptionsOfOneZipShareItAndOneGoingLeavesItToTheOther) {
    writePack("app", "kf/shared.zip");
    write(dir / "app/kf/a.xml", description("app:/kf/shared.zip"));
    write(dir / "app/kf/b.xml", description("app:/kf/shared.zip"));
    const auto referA = request("app:/kf/a.xml");
    const auto referB = request("app:/kf/b.xml");
    const auto a = loaded(referA);
    const auto b = loaded(referB);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    const auto zip = zipItem("app:/kf/shared.zip");
    ASSERT_NE(zip, nullptr);
    // Each description counts as one refer of the zip, whatever number of refers the description
    // has itself.
    EXPECT_EQ(zip->refersCount(), 2);
    EXPECT_EQ(a->library(), zip->library());
    EXPECT_EQ(b->library(), zip->library());

    // Removing the first refer ends description "a" and its hold on the library, which takes the
    // zip's refers from 2 to 1. The zip goes when the second description lets go of it too.
    assets->removeRefer(referA);
    EXPECT_TRUE(a->removed());
    EXPECT_EQ(a->library(), nullptr);
    EXPECT_FALSE(zip->removed()) << "still held by the other description";
    EXPECT_FALSE(zip->library()->library()->disposed());
    EXPECT_NE(b->createMovie("panel")->movie(), nullptr);

    assets->removeRefer(referB);
    EXPECT_TRUE(zip->removed()) << "the last description took it with it";
    EXPECT_EQ(zipItem("app:/kf/shared.zip"), nullptr);
}

TEST_F(KeyframeResourceItemTest, TheZipLoadsInTheBackgroundExactlyWhenItsDescriptionDoes) {
    writePack("app", "kf/panel.zip");
    // Both cases name the same zip, so the first description must be let go before the second is
    // requested. Otherwise the second would be given the cached zip item, whose task still carries
    // the flag of the first.
    for (const bool background : {true, false}) {
        const std::string xml = std::string("kf/") + (background ? "back" : "front") + ".xml";
        write(dir / "app" / xml, description("app:/kf/panel.zip"));
        const auto refer = request("app:/" + xml, background);
        const auto item = loaded(refer);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->task()->isLoadingInBackground(), background);
        const auto zip = zipItem("app:/kf/panel.zip");
        ASSERT_NE(zip, nullptr);
        EXPECT_EQ(zip->task()->isLoadingInBackground(), background) << background;
        // A fresh zip item for the next case.
        assets->removeRefer(refer);
        EXPECT_EQ(zipItem("app:/kf/panel.zip"), nullptr);
    }
}

TEST_F(KeyframeResourceItemTest,
       ADescriptionWhoseZipFailedCompletesWithoutALibraryAndGivesClipsWithoutAMovie) {
    write(dir / "app/kf/lost.xml", description("app:/kf/missing.zip"));
    // Counted before the request, so that reports sent earlier don't mix with those of this load.
    const size_t before = reports().size();
    const auto item = loaded(request("app:/kf/lost.xml"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hasError()) << item->error();
    EXPECT_EQ(item->library(), nullptr);
    ASSERT_NE(item->keyframeXMLLibrary(), nullptr) << "the description is decoded all the same";
    // The missing library shows as null all the way: there is no raw movie, and the clip is a real
    // object with no movie and an empty item list. Callers must check movie() and not the clip.
    EXPECT_EQ(item->createRawMovie("panel"), nullptr);
    const auto clip = item->createMovie("panel");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->movie(), nullptr);
    EXPECT_TRUE(clip->uiList().empty());
    // The list is compared whole, so it also proves that the description, which did complete
    // without an error, sent no report of its own.
    EXPECT_EQ(reportsAfter(before, 1), std::vector<std::string>{"Error load resource app:/kf/missing.zip"})
        << "the zip's failure, once";
}

// Each of these once left its item waiting for ever, or asked for a file it should not.
TEST_F(KeyframeResourceItemTest, ADescriptionThatCannotBeUsedCompletesWithItsErrorReported) {
    writePack("app", "kf/panel.zip");
    // The file really exists, so an address that climbed out of its folder would find something to
    // load and leave an entry in the cache for the last loop to catch.
    write(dir / "storage/secret.txt", "secret");
    const struct Case {
        const char* name;
        // A string and not a pointer, because description() returns a temporary that would be gone
        // by the time the loop reads the case.
        std::string xml;
        const char* message;  // a part of the item's error
    } cases[] = {
        {"not_xml", "<library><source>app:/kf/panel.zip</source>", "is not XML"},
        {"entity",
         "<!DOCTYPE library [<!ENTITY secret SYSTEM \"file:///etc/hostname\">]>"
         "<library><source>&secret;</source></library>",
         "document type declarations are not read"},
        {"no_source", "<library>" + keyframedescriptiontest::PANEL_ITEMS + "</library>",
         "names no \"source\""},
        {"undecodable",
         description("app:/kf/panel.zip",
                     "<libraryItem class=\"panel\" libraryName=\"panel\"><widget/></libraryItem>"),
         "cannot be decoded"},
        {"parent", description("../secret.txt"), "is not a relative or app:/ address"},
        {"app_parent", description("app:/../storage/secret.txt"), "is not a relative or app:/ address"},
        {"absolute", description("/etc/hostname"), "is not a relative or app:/ address"},
        {"web", description("http://127.0.0.1:1/panel.zip"), "is not a relative or app:/ address"},
        {"query", description("kf/panel.zip?x=1"), "is not a relative or app:/ address"},
        {"empty_segment", description("app:/kf//panel.zip"), "is not a relative or app:/ address"},
        {"embedded", description("@panel.zip"), "is not a relative or app:/ address"},
        {"empty", description("  "), "is not a relative or app:/ address"},
    };
    for (const Case& c : cases) {
        const std::string url = std::string("app:/kf/broken_") + c.name + ".xml";
        // The file and the address are both derived from the case's name: "parent" gives
        // "kf/broken_parent.xml" below "app", requested as "app:/kf/broken_parent.xml". Each case
        // so gets an item of its own and not a cached one.
        write(dir / "app" / (std::string("kf/broken_") + c.name + ".xml"), c.xml);
        const size_t before = reports().size();
        const auto refer = request(url);
        const auto item = loaded(refer);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_TRUE(item->hasError()) << c.name;
        EXPECT_NE(item->error().find(c.message), std::string::npos) << c.name << ": " << item->error();
        EXPECT_EQ(item->keyframeXMLLibrary(), nullptr) << c.name;
        // Exactly one report is expected, and it names the description and not the zip, as the
        // fault lies in the description.
        EXPECT_EQ(reportsAfter(before, 1), std::vector<std::string>{"Error load resource " + url}) << c.name;
        assets->removeRefer(refer);
    }
    // Only the one description whose source was sound asked for its zip.
    for (const auto& [address, held] : assets->cache())
        EXPECT_EQ(address.find("secret"), std::string::npos) << address;
}

TEST_F(KeyframeResourceItemTest, ARelativeSourceHangsFromTheDataRoot) {
    writePack("storage", "common/panel.zip");
    // The description lies in "common" itself, yet its source must repeat that folder. Were it
    // resolved against the description, the loader would look for "common/common/panel.zip" and
    // find nothing.
    write(dir / "storage/common/panel.xml", description("common/panel.zip"));
    const auto item = loaded(request("common/panel.xml"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hasError()) << item->error();
    EXPECT_NE(item->library(), nullptr);
}

TEST_F(KeyframeResourceItemTest, ADescriptionLetGoWhileItsZipLoadsTakesTheZipWithItAndNeverCompletes) {
    // Both the description and its zip get their tasks from this factory, so the test decides when
    // each of them ends: tasks[0] is the description, tasks[1] the zip.
    const auto factory = manual();
    const auto holder = std::make_shared<TestRefer>();
    const auto item = std::dynamic_pointer_cast<KeyframeResourceItem>(
        assets->getResourceItem(holder, ResourceParam("app:/kf/a.xml", ResourceType::KEYFRAME_LIBRARY)));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(factory->tasks.size(), 1u);
    // No turn of the loop is needed between the description's bytes and the request for the zip,
    // so the second task exists as soon as finish() returns.
    factory->tasks[0]->finish(description("app:/kf/panel.zip"));
    ASSERT_EQ(factory->tasks.size(), 2u) << "the zip is asked for as soon as the description is read";
    const auto zip = zipItem("app:/kf/panel.zip");
    ASSERT_NE(zip, nullptr);

    assets->removeRefer(holder);
    EXPECT_TRUE(item->removed());
    EXPECT_TRUE(zip->removed());
    EXPECT_TRUE(assets->cache().empty());
    // The factory still owns the task, so it can end after its item was removed. The turns that
    // follow give delayed work a chance to run, and the description must still neither complete
    // nor gain a decoded library.
    factory->tasks[1]->finish("late bytes");
    turns();
    EXPECT_FALSE(item->completed());
    EXPECT_EQ(item->keyframeXMLLibrary(), nullptr);
}
