#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Random.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/FileFinder.h"

namespace game {

class Assets;
class NtfReadyPlayOffline;
class TextItem;
class TextItemImpl;
class TextPreprocessor;

// The texts of the current language. On registration it lists the language's ".txt"
// files under "app-storage:/localization/<language>", has the loader read them, and
// keeps one text item per key "section/container/key" (a later file's entry replaces
// an earlier one). The chosen language and the fact that the texts have loaded once
// ("canPlayOffline") live in the local store "rur3".
//
// Only "ru", "en", "fr" and "de" are languages: the code names a folder, so anything
// else, from the store or the device, reads as "en".
class LocalizationController : public IService,
                               public IResourceRefer,
                               public std::enable_shared_from_this<LocalizationController> {
public:
    static inline const std::string LANGUAGE_RU = "ru";
    static inline const std::string LANGUAGE_EN = "en";
    static inline const std::string LANGUAGE_FR = "fr";
    static inline const std::string LANGUAGE_DE = "de";
    static inline const std::string STORE_LANGUAGE = "language";
    static inline const std::string STORE_CAN_PLAY_OFFLINE = "canPlayOffline";
    static inline const std::string NO_KEY_FOUND = "no key found ";

    // The registered controller, or none.
    static std::shared_ptr<LocalizationController> instance();

    // Sets the field's text (`setText`) to the key's text as soon as the texts are
    // loaded: at once when they already are. A field destroyed meanwhile is skipped.
    template <class Field>
    static void addLocalizationReady(const std::shared_ptr<Field>& field, const std::string& key) {
        std::weak_ptr<Field> weak = field;
        addLocalizationReady(key, [weak](const std::string& text) {
            if (const auto f = weak.lock()) f->setText(text);
        });
    }
    static void addLocalizationReady(const std::string& key, std::function<void(const std::string&)> setText);

    // The stored language becomes current; with none stored, a current language that
    // is not one of the four becomes "en" and is stored.
    static void checkLang();
    static std::string currentLanguage();
    // Stores the language and writes the store; it takes effect at the next start.
    // Fails with a MessageError for a code that is not one of the four.
    static void currentLanguage(const std::string& value);
    static bool isLanguage(const std::string& code);
    // Code and display name of each language.
    static const std::vector<std::pair<std::string, std::string>>& languagesLocalization();
    // Forgets the class-level state (language, registered controller, waiting fields),
    // as a new process starts without it.
    static void resetClassState();

    LocalizationController();
    ~LocalizationController() override;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override {}

    bool loaded() const { return _loaded; }
    // The key's text rendered with no arguments, or "no key found " and the key.
    std::string getString(const std::string& key) const;
    std::shared_ptr<TextItem> getTextItem(const std::string& key) const;
    void setCurrentLanguage(const std::string& value) { currentLanguage(value); }

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

private:
    void scanned(const std::vector<std::string>& urls);

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<NtfReadyPlayOffline> _ntfReadyPlayOffline;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::unique_ptr<platform::runtime::FileFinder> _finder;
    std::vector<std::string> _files;
    bool _loaded = false;
    std::unordered_map<std::string, std::shared_ptr<TextItemImpl>> _texts;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<TextPreprocessor> _preprocessor;
};

}  // namespace game
