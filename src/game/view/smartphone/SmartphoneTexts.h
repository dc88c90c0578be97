#pragma once

#include <string>

namespace game {

// The phone's texts: "smartphone_dialogs/" + contact + "/" + item, and the window's own.
struct SmartphoneTexts {
    static constexpr const char* SECTION = "smartphone_dialogs/";
    static constexpr const char* STATUS_ONLINE = "window_smartphone/status_online/text";
    static constexpr const char* STATUS_OFFLINE = "window_smartphone/status_offline/text";
    static constexpr const char* TYPING = "window_smartphone/typing/text";
    static constexpr const char* OFFLINE = "window_smartphone/offline/text";

    static std::string key(const std::string& contact, const std::string& item) {
        return SECTION + contact + "/" + item;
    }
    // The key's text: the localisation's missing-key text for a key it lacks, the key
    // itself while no texts are loaded.
    static std::string text(const std::string& key);
    static std::string text(const std::string& contact, const std::string& item) {
        return text(key(contact, item));
    }
};

}  // namespace game
