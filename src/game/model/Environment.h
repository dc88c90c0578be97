#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/utils/DictionarySource.h"
#include "game/utils/MultiDictionary.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace game {

class Platform;

// The settings that come from outside the game's data, in layers; the first layer that
// has a key gives its value:
//   1. system values (address and query of a hosting page; runtime version, debug flag,
//      platform and device language, set at registration),
//   2. the platform's own keys,
//   3. the parameters of a parent frame's address, 4. the hosting page's parameters,
//   5. the launcher's parameters (`--env KEY=VALUE`, `--data-root URL`),
//   6. the defaults declared with the keys,
//   7. user variables, which only fill keys that no other layer has.
// The layered dictionary is also the variable source of templates in asset addresses
// and configuration texts.
class Environment : public IService, public DictionarySource {
public:
    using Value = platform::core::Value;

    // A key with its declarations: whether start-up needs it, and its default.
    struct Declaration {
        std::string key;
        bool required = false;
        Value defaultValue;  // absent: none
    };

    static inline const std::string SYSTEM_URL = "url";
    static inline const std::string SYSTEM_QUERY_STRING = "query_string";
    static inline const std::string SYSTEM_PLAYER_VERSION = "player_version";
    static inline const std::string SYSTEM_DEBUG_PLAYER = "debug_player";
    static inline const std::string SYSTEM_PLATFORM = "platform";
    static inline const std::string SYSTEM_SCALE_FACTOR = "scale_factor";
    static inline const std::string SYSTEM_ADDATIONAL_UI_SCALE = "addational_ui_scale";
    static inline const std::string LOCAL_DATA_ROOT = "";
    static inline const std::string LOCAL_SOCIAL_NETWORK = "social_network";
    static inline const std::string LOCAL_LANGUAGE = "language";

    // The asset server's base address when the launcher names none.
    static inline const std::string DEFAULT_DATA_ROOT = "http://127.0.0.1:8480/quennet/assets_production/";
    static inline const std::string PARENT_FRAME_LOCATION = "parent_frame_location";
    // The store pages that an outdated client opens: the Android store's listing, and
    // the other store's page elsewhere (`--env store_page_android=URL` replaces one).
    static inline const std::string STORE_PAGE_ANDROID = "store_page_android";
    static inline const std::string STORE_PAGE_IOS = "store_page_ios";
    static inline const std::string DEFAULT_STORE_PAGE_ANDROID =
        "https://play.google.com/store/apps/details?id=com.kestrova.game";
    static inline const std::string DEFAULT_STORE_PAGE_IOS =
        "https://apps.apple.com/app/kestrova/id1000000000";

    static const std::vector<Declaration>& declarations();

    void inject(platform::mvc::Injector& in);
    // Fills the system values, then fails with an Error naming the first required key
    // that no layer has, followed by every required key and its value.
    void register_() override;
    void remove() override {}

    const std::shared_ptr<MultiDictionary>& proxy() const { return _proxy; }

    double scaleFactor() const;
    double scaleMultilier() const { return 1 / scaleFactor(); }
    double addationalUIScale() const;
    // The asset server's base address.
    std::string localDataRoot() const;
    // The storage folder's address.
    std::string internalDataRoot() const { return "app-storage:/"; }
    // Where the platform's own asset tasks read from: the asset server on the web, the
    // storage folder elsewhere.
    std::string data_root() const;
    std::string language() const;
    std::string socialNetwork() const;

    bool hasUserVarible(const std::string& name) const;
    void setUserVarible(const std::string& name, Value value);
    bool removeUserVarible(const std::string& name);

    // The readable accessors above, by name (the dictionary itself is not one of them).
    bool hasMember(std::string_view name) const override;
    Value member(std::string_view name) const override;
    std::vector<std::string> memberNames() const override;

protected:
    explicit Environment(Value platformKeys);

private:
    Value _systemValues = Value::object();
    Value _userVariables = Value::object();
    std::shared_ptr<MultiDictionary> _proxy;
    std::shared_ptr<Platform> _platform;
};

}  // namespace game
