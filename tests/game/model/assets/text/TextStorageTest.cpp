/*
 * Checks how keyed texts are found across several libraries and how they are rendered with
 * arguments and templates. The first tests build libraries straight from bytes; the last one
 * fetches them through the loader and removes the resources again. Text items do not keep the text
 * they found: they look up their key when rendered, so the same item can change its answer as
 * libraries come and go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/text/TextLibrary.h"
#include "game/model/assets/text/TextStorageImpl.h"
#include "game/notify/NtfResourceRemoved.h"
#include "platform/core/Random.h"
#include "platform/mvc/Injector.h"

using namespace game;
using platform::core::Value;

namespace {

// The store accepts byte values and throws on a text value, as a later test checks.
Value bytesOf(const std::string& text) {
    return Value::bytes(Value::Bytes(text.begin(), text.end()));
}

struct TextStorageFixture : ::testing::Test {
    platform::mvc::Injector in;
    std::shared_ptr<NtfResourceRemoved> removed = std::make_shared<NtfResourceRemoved>();
    std::shared_ptr<TextStorageImpl> store = std::make_shared<TextStorageImpl>();

    // The mappings must be complete before inject() resolves the store's dependencies from them,
    // and register_() comes after the injection.
    void SetUp() override {
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>());
        in.map<Platform>().toValue(const_cast<Platform&>(Platform::ANDROID));
        in.map<Environment>().toSingleton<EnvironmentAndroid>();
        in.map<NtfResourceRemoved>().toValue(removed);
        store->inject(in);
        store->register_();
    }
};

TEST_F(TextStorageFixture, KeyedTextsComeFromTheOldestLibraryThatHoldsThem) {
    const auto early = store->getTextItemRaw("s@c#late");
    EXPECT_EQ(early->render(), "[s@c#late not exists]");

    // The source starts with the UTF-8 byte order mark. Were it not skipped, the first line would
    // not begin with "@", and the entry would have no section and be dropped.
    store->createLibraryFromBytes(bytesOf("\xEF\xBB\xBF@s\n#c\nk:first %s\n"));
    // Defines "s@c#k" a second time to show that the older library wins. The "*p" line prefixes
    // the container that follows, so "#task_t" is stored as "p:task_t".
    store->createLibraryFromBytes(bytesOf("@s\n#c\nk:second\nlate:here\n*p\n@quest_q\n#task_t\ntitle:T\n"));

    EXPECT_EQ(store->getTextItemRaw("s@c#k")->render({Value("x")}), "first x")
        << "the byte order mark is skipped";
    EXPECT_EQ(early->render(), "here") << "an item made before its library looks the key up again";
    // The first argument names the "@" line, the second the "#" line.
    EXPECT_EQ(store->getTextItem("quest_q", "p:task_t", "title")->render(), "T");
    // The arguments fill the placeholders of the key before the lookup, giving
    // "quest_q@p:task_t#title".
    EXPECT_EQ(store->getTextItemF("quest_%s@p:task_%s#title", {Value("q"), Value("t")})->render(), "T");
    EXPECT_EQ(store->getTextItemRaw("s@c#missing")->renderEx(Value::object()), "[s@c#missing not exists]");
    // The environment's values are not texts of the store.
    EXPECT_EQ(store->getTextItemRaw("language")->render(), "[language not exists]");
}

TEST_F(TextStorageFixture, TemplatesSeeTheCallerThenTheStoreLookup) {
    auto env = in.getInstance<Environment>();
    store->createLibraryFromBytes(bytesOf("@s\n#c\nname:Coins {=$language}\n"));
    // With an empty language the comparisons below would not show that the template was filled in.
    ASSERT_FALSE(env->language().empty());

    const auto item = store->createTextItem("{=$language}:%s");
    EXPECT_EQ(item->render({Value(1)}), env->language() + ":1")
        << "the environment's values, through the store";
    Value dict = Value::object();
    dict.set("language", "xx");
    // The dictionary replaces the template part and the list fills "%s": "{=$language}:%s" becomes
    // "xx:2".
    EXPECT_EQ(item->renderEx(dict, {Value(2)}), "xx:2") << "the caller's values first";
    EXPECT_EQ(store->getTextItemRaw("s@c#name")->renderEx(dict), "Coins xx")
        << "library texts use the store's engine";
    EXPECT_EQ(store->getTextItemRaw("s@c#name")->render(), "Coins " + env->language());
}

TEST_F(TextStorageFixture, LibrariesAreMadeOfBytesOnly) {
    EXPECT_THROW(store->createLibraryFromBytes(Value("@s\n#c\nk:v")), platform::core::Error);
    EXPECT_EQ(TextLibrary(nullptr, {}).size(), 0u);
}

// A text pack fetched through the loader: its library lives as long as its resource.
using TextStorageLoaderTest = loadertest::LoaderFixture;

TEST_F(TextStorageLoaderTest, ARemovedTextResourceTakesItsLibraryWithIt) {
    const auto store = std::make_shared<TextStorageImpl>();
    store->inject(in);
    store->register_();
    write(dir / "storage" / "texts" / "a.txt", "@s\n#c\nk:from a\n");
    write(dir / "storage" / "texts" / "b.txt", "@s\n#c\nk:from b\nonly:b\n");
    const auto holdsA = std::make_shared<loadertest::TestRefer>();
    const auto holdsB = std::make_shared<loadertest::TestRefer>();
    // Each resource has a single holder, so dropping that holder is enough to have the resource
    // removed.
    const auto request = [&](const std::shared_ptr<loadertest::TestRefer>& refer, const char* url) {
        return assets->getResourceItem(
            refer, ResourceParam(url, ResourceType::BYTES, std::nullopt, false, true, &TaskType::INTERNAL));
    };
    const auto a = request(holdsA, "texts/a.txt");
    const auto b = request(holdsB, "texts/b.txt");
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return a->completed() && b->completed(); }));
    // The creation order decides the lookup order, so the library of "a" must be made first to
    // answer for the shared key.
    store->createLibraryFromBytes(a->dynamicData());
    store->createLibraryFromBytes(b->dynamicData());
    const auto text = store->getTextItemRaw("s@c#k");
    EXPECT_EQ(text->render(), "from a");

    // Nobody else holds "a", so its resource is removed and the store drops the library made from
    // that data. The text item was created earlier and now finds the key in "b".
    assets->removeRefer(holdsA);
    ASSERT_TRUE(a->removed());
    EXPECT_EQ(text->render(), "from b") << "the next library answers once the first is gone";
    assets->removeRefer(holdsB);
    EXPECT_EQ(text->render(), "[s@c#k not exists]");
    EXPECT_EQ(store->getTextItemRaw("s@c#only")->render(), "[s@c#only not exists]");
}

}  // namespace
