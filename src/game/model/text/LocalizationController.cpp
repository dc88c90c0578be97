/*
 * Loads the texts of one language and hands them out by key, holding back requests that come
 * before the texts do. register_ reads the current language once and starts a file search, so
 * checkLang has to run earlier to affect it; inject must also come first, because register_ uses
 * the injector and event loop it sets. The search result goes through scanned to the assets,
 * resourceList names the files to load, and resourcesComplete parses them and releases the waiting
 * requests. The static methods share one process-wide state, while the parsed texts belong to the
 * controller.
 */
#include "game/model/text/LocalizationController.h"

#include <optional>
#include <string_view>

#include "game/GlobalConst.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/text/OldTxtLibrary.h"
#include "game/model/assets/text/TextItemImpl.h"
#include "game/model/assets/text/TextStorage.h"
#include "game/model/assets/text/TextStorageImpl.h"
#include "game/model/text/Formatter.h"
#include "game/model/text/TextPreprocessor.h"
#include "game/notify/NtfReadyPlayOffline.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/UnicodeText.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

// Lives apart from the controller, so requests made before one is registered have a place to wait.
// The pointer is weak: this state does not keep the controller alive, so its owner has to hold it.
struct ClassState {
    std::weak_ptr<LocalizationController> instance;
    std::optional<std::string> currentLanguage;  // none: the device's language
    std::vector<std::function<void()>> pending;
};

ClassState& state() {
    static ClassState s;
    return s;
}

std::shared_ptr<platform::runtime::LocalStore> store() {
    return platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
}

}  // namespace

// Null before register_ has run and again once the controller is destroyed, so callers have to
// check the result.
std::shared_ptr<LocalizationController> LocalizationController::instance() {
    return state().instance.lock();
}

void LocalizationController::resetClassState() {
    state() = ClassState{};
}

bool LocalizationController::isLanguage(const std::string& code) {
    return code == LANGUAGE_RU || code == LANGUAGE_EN || code == LANGUAGE_FR || code == LANGUAGE_DE;
}

const std::vector<std::pair<std::string, std::string>>& LocalizationController::languagesLocalization() {
    static const std::vector<std::pair<std::string, std::string>> names = {{LANGUAGE_RU, "русский"},
                                                                           {LANGUAGE_EN, "english"},
                                                                           {LANGUAGE_FR, "français"},
                                                                           {LANGUAGE_DE, "deutsch"}};
    return names;
}

std::string LocalizationController::currentLanguage() {
    const auto& current = state().currentLanguage;
    return current ? *current : GlobalConst::DEFAULT_LANGUAGE();
}

void LocalizationController::currentLanguage(const std::string& value) {
    // Checked before anything changes, so a rejected code leaves both the current language and the
    // store as they were.
    if (!isLanguage(value))
        throw platform::core::MessageError("Language " + value + " is not one of ru, en, fr, de");
    state().currentLanguage = value;
    const auto local = store();
    local->set(STORE_LANGUAGE, value);
    local->flush();
}

void LocalizationController::checkLang() {
    // A stored "fr" becomes current without a write. With nothing stored and a supported device
    // language, nothing changes. A stored "es" is overwritten with "en", even when the device
    // language is supported.
    const Value stored = store()->get(STORE_LANGUAGE);
    if (stored.isText() && isLanguage(stored.asText())) {
        state().currentLanguage = stored.asText();
    } else if (!stored.isUndefined() || !isLanguage(currentLanguage())) {
        // Nothing usable stored and a device language the game has no texts for.
        currentLanguage(LANGUAGE_EN);
    }
}

void LocalizationController::addLocalizationReady(const std::string& key,
                                                  std::function<void(const std::string&)> setText) {
    const auto controller = instance();
    if (controller && controller->_loaded) {
        setText(controller->getString(key));
        return;
    }
    // The waiting callback looks the controller up again when it runs instead of holding it, so a
    // request made before registration still reaches the controller that finally loads.
    state().pending.push_back([key, setText = std::move(setText)] {
        if (const auto loaded = instance()) setText(loaded->getString(key));
    });
}

LocalizationController::LocalizationController() = default;

LocalizationController::~LocalizationController() = default;

void LocalizationController::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_assets, _ntfReadyPlayOffline, _loop, _random);
    _preprocessor = std::make_shared<TextPreprocessor>(*_random);
}

void LocalizationController::register_() {
    // weak_from_this yields a usable pointer only when a shared_ptr already owns the controller.
    state().instance = weak_from_this();
    if (_injector->hasMapping<TextStorage>()) _injector->unmap<TextStorage>();
    _injector->map<TextStorage>().toSingleton<TextStorageImpl>();
    _injector->getInstance<TextStorage>();

    const std::string current = currentLanguage();
    // Without a checkLang call the device's language may still be outside the four. The fallback
    // here applies to this load only and is not stored.
    const std::string language = isLanguage(current) ? current : LANGUAGE_EN;
    _finder = std::make_unique<platform::runtime::FileFinder>(*_loop);
    // The search may finish after the controller is gone; the weak pointer then makes the callback
    // do nothing.
    std::weak_ptr<LocalizationController> self = weak_from_this();
    _finder->find(
        std::string(platform::runtime::ApplicationFolders::STORAGE_SCHEME) + "localization/" + language,
        "txt", [self](const std::vector<std::string>& urls) {
            if (const auto controller = self.lock()) controller->scanned(urls);
        });
}

void LocalizationController::scanned(const std::vector<std::string>& urls) {
    // Set before registering, so that the list is ready whenever resourceList is called.
    _files = urls;
    _assets->registerRefer(shared_from_this());
}

void LocalizationController::resourceList(std::vector<ResourceParam>& list) {
    const auto scheme = platform::runtime::ApplicationFolders::STORAGE_SCHEME;
    // Loading uses paths without the scheme: "app-storage:/localization/ru/a.txt" is listed as
    // "localization/ru/a.txt". The list is cleared afterwards, so a second call adds nothing.
    for (const auto& url : _files) list.emplace_back(url.substr(scheme.size()), ResourceType::BYTES);
    _files.clear();
    _finder.reset();
}

void LocalizationController::resourcesComplete(const Items& dictionary) {
    for (const auto& [key, item] : dictionary) {
        // An item without bytes is skipped, and the remaining files still give their texts.
        if (!item->dynamicData().isBytes()) continue;
        const auto& bytes = item->dynamicData().asBytes();
        const std::string text = platform::core::UnicodeText::decode(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        OldTxtLibrary::getResult(text, [this](const std::string& section, const std::string& container,
                                              const std::string& entry, const std::string& value) {
            _texts[Formatter::format("%s/%s/%s", Value(section), Value(container), Value(entry))] =
                std::make_shared<TextItemImpl>(value, _preprocessor);
        });
    }
    // Set before the queue is drained, so a callback that calls addLocalizationReady is served at
    // once and does not grow the queue being emptied.
    _loaded = true;
    auto& pending = state().pending;
    while (!pending.empty()) {
        // Each callback leaves the queue before it runs, so whatever it does to the queue cannot
        // invalidate it. Taking from the back runs the newest request first.
        const auto callback = std::move(pending.back());
        pending.pop_back();
        callback();
    }
    const auto local = store();
    local->set(STORE_CAN_PLAY_OFFLINE, true);
    local->flush();
    _ntfReadyPlayOffline->dispatch(true);
    _assets->removeRefer(shared_from_this());
}

std::string LocalizationController::getString(const std::string& key) const {
    const auto it = _texts.find(key);
    if (it != _texts.end()) return it->second->render();
    // Before loading ends a missing key is expected, so only later misses are logged.
    if (_loaded)
        platform::core::Log::warning("texts: " + NO_KEY_FOUND + key + " in the language " +
                                     currentLanguage());
    return NO_KEY_FOUND + key;
}

std::shared_ptr<TextItem> LocalizationController::getTextItem(const std::string& key) const {
    const auto it = _texts.find(key);
    return it == _texts.end() ? nullptr : it->second;
}

}  // namespace game
