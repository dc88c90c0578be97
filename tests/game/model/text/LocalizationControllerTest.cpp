/*
 * Exercises the choice of a language and the loading of its text files against a temporary storage
 * folder. The fixture wires an injector, an event loop and a local store, and start() injects and
 * registers a controller whose loading finishes only as turns() runs the loop. Language and
 * waiting fields are class-wide state of LocalizationController, so it is reset around each test.
 * The tests follow a language from the store to the controller, and texts from files to lookups
 * and registered fields.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/text/TextStorage.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfReadyPlayOffline.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/AssetLoaderMappings.h"
#include "support/TempDir.h"

using namespace game;
using platform::core::Value;
namespace fs = std::filesystem;

namespace {

// Stands in for a text display: "authored" remains until a localized text is set.
struct Field {
    std::string text = "authored";
    void setText(const std::string& t) { text = t; }
};

struct LocalizationFixture : ::testing::Test {
    // The folder is declared first and so destroyed last, after the stores that work inside it.
    // The clock likewise outlives the loop and the stores built on it.
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(clock);
    platform::runtime::LocalStoreRegistry stores{dir / "storage", clock};
    platform::mvc::Injector in;
    std::shared_ptr<NtfReadyPlayOffline> ready = std::make_shared<NtfReadyPlayOffline>();
    std::unique_ptr<testsupport::AssetLoaderMappings> assets;

    void SetUp() override {
        // Spanish is not one of the four supported languages, so the device language is an unknown
        // one in these tests.
        setenv("LC_ALL", "es_ES.UTF-8", 1);
        // The device language is read once per process: read it again for this locale.
        platform::runtime::RuntimeInfo::instance().setLanguage(
            platform::runtime::RuntimeInfo::languageFromEnvironment());
        // Static state left by an earlier test in the same process would otherwise decide the
        // language here.
        LocalizationController::resetClassState();
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        platform::runtime::LocalStoreRegistry::install(&stores);
        in.map<platform::runtime::EventLoop>().toValue(loop);
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>());
        in.map<Platform>().toValue(const_cast<Platform&>(Platform::ANDROID));
        in.map<Environment>().toSingleton<EnvironmentAndroid>();
        in.map<NtfReadyPlayOffline>().toValue(ready);
        assets = std::make_unique<testsupport::AssetLoaderMappings>(in);
    }
    void TearDown() override { LocalizationController::resetClassState(); }

    // Paths are relative to the storage folder, and missing parent folders are created. Binary
    // mode keeps the bytes as given, which the UTF-16 file relies on.
    void write(const std::string& relative, const std::string& bytes) {
        const fs::path file = dir / "storage" / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::shared_ptr<platform::runtime::LocalStore> store() { return stores.open("rur3"); }

    std::shared_ptr<LocalizationController> start() {
        auto controller = std::make_shared<LocalizationController>();
        controller->inject(in);
        controller->register_();
        return controller;
    }
    // Loading is spread over several turns of the loop; three are enough for the files used here.
    void turns(int n = 3) {
        for (int i = 0; i < n; ++i) loop->turn();
    }
};

}  // namespace

TEST_F(LocalizationFixture, CheckLangKeepsAStoredLanguageAndStoresEnglishForAnUnknownDevice) {
    LocalizationController::checkLang();
    EXPECT_EQ(LocalizationController::currentLanguage(), "en");
    EXPECT_EQ(store()->get("language").toText(), "en");

    // Forgets the language held in memory, so that the next checkLang has to read the stored one.
    LocalizationController::resetClassState();
    store()->set("language", "fr");
    LocalizationController::checkLang();
    EXPECT_EQ(LocalizationController::currentLanguage(), "fr");

    LocalizationController::resetClassState();
    store()->set("language", "../../etc");
    LocalizationController::checkLang();
    EXPECT_EQ(LocalizationController::currentLanguage(), "en")
        << "a stored code names a folder: only the four";
    EXPECT_EQ(store()->get("language").toText(), "en");
}

TEST_F(LocalizationFixture, OnlyTheFourLanguagesCanBeChosen) {
    // The call with an argument sets and stores the language, the one without reads it. Spanish is
    // refused even though it is the device language.
    EXPECT_THROW(LocalizationController::currentLanguage("es"), platform::core::MessageError);
    LocalizationController::currentLanguage("de");
    EXPECT_EQ(LocalizationController::currentLanguage(), "de");
    EXPECT_EQ(store()->get("language").toText(), "de");
    EXPECT_EQ(LocalizationController::languagesLocalization().size(), 4u);
}

TEST_F(LocalizationFixture, LoadsEveryTextFileOfTheLanguageAndMarksOfflinePlay) {
    LocalizationController::currentLanguage("en");
    // A lookup path is made of the @ name, the # name and the key. After "*r" the following # name
    // is found with the prefix "r:", and the "c" after the space is not part of it, so "#b c"
    // under "@a" is reached as a/r:b.
    write("localization/en/a.txt", "@items\n#soft\nname:Coins\nkey:first\n*r\n@a\n#b c\nk:v\nfmt:%s|%d\n");
    // UTF-16 LE with a byte order mark, in a subfolder; a later file replaces a key.
    const std::u16string utf16 = u"@items\n#soft\nkey:second \u00e9\n";
    std::string bytes = "\xFF\xFE";
    // Low byte first, to match the FF FE mark.
    for (char16_t c : utf16) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    write("localization/en/sub/b.TXT", bytes);
    // Belongs to another language and must not replace the English name, which is still expected
    // to be Coins.
    write("localization/de/c.txt", "@items\n#soft\nname:Münzen\n");

    bool readyHeard = false;
    ready->add([&](bool value) { readyHeard = value; });
    auto before = std::make_shared<Field>();
    // Registered before any text is loaded, so the field keeps its authored text until the load
    // completes.
    LocalizationController::addLocalizationReady(before, "items/soft/name");

    // A key missing from the loaded texts is a fault worth a line; before the load it is not.
    std::vector<std::string> warnings;
    platform::core::Log::setSink([&](platform::core::LogLevel level, const std::string& line) {
        if (level == platform::core::LogLevel::Warning) warnings.push_back(line);
    });
    // Declared after warnings, so it detaches the sink before that vector is destroyed, even when
    // an ASSERT leaves the test early.
    const struct ResetSink {
        ~ResetSink() { platform::core::Log::setSink({}); }
    } resetSink;
    // No loop turn has run yet, so the lookup gives the fallback text and logs no warning.
    const auto controller = start();
    EXPECT_EQ(controller->getString("items/soft/name"), "no key found items/soft/name");
    EXPECT_EQ(before->text, "authored");
    EXPECT_TRUE(in.hasMapping<TextStorage>());
    turns();

    ASSERT_TRUE(controller->loaded());
    EXPECT_EQ(before->text, "Coins");
    EXPECT_EQ(controller->getString("items/soft/key"), "second \xC3\xA9");
    EXPECT_EQ(controller->getString("a/r:b/k"), "v");
    // With no arguments %s gives empty text and %d gives 0, which leaves "|0".
    EXPECT_EQ(controller->getString("a/r:b/fmt"), "|0") << "rendered with no arguments";
    EXPECT_EQ(controller->getString("items/missing/x"), "no key found items/missing/x");
    EXPECT_EQ(controller->getTextItem("items/missing/x"), nullptr);
    // The one line comes from getString after the load; neither the earlier lookup nor
    // getTextItem, which returns null, adds another. The size is asserted first because the next
    // check indexes the vector.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no key found items/missing/x in the language en"), std::string::npos)
        << warnings[0];
    EXPECT_TRUE(readyHeard);
    EXPECT_TRUE(store()->get("canPlayOffline").toBoolean());

    // A field registered after the load receives its text at once, with no further turn.
    auto after = std::make_shared<Field>();
    LocalizationController::addLocalizationReady(after, "items/soft/name");
    EXPECT_EQ(after->text, "Coins");
}

TEST_F(LocalizationFixture, AnEmptyLanguageFolderStillCompletes) {
    // The unknown device language falls back to English, for which no file was written. Loading
    // must still finish and mark offline play, not wait for a first file.
    LocalizationController::checkLang();
    const auto controller = start();
    turns();
    EXPECT_TRUE(controller->loaded());
    EXPECT_TRUE(store()->get("canPlayOffline").toBoolean());
}
