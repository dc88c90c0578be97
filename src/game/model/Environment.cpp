/*
 * Answers settings by key from several sources joined in one proxy: system values, the platform's
 * keys, the parent frame's and the page's parameters, launch parameters, declared defaults and
 * user variables. The constructor gathers the sources; register_ adds the system values that need
 * the running platform and then checks that the required keys are present. inject has to come
 * before register_, which uses the platform. The getters here read through the proxy on each call,
 * and member offers getters by name.
 */
#include "game/model/Environment.h"

#include "game/GlobalConst.h"
#include "game/model/Platform.h"
#include "game/utils/QueryString.h"
#include "platform/core/Error.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LaunchParameters.h"
#include "platform/runtime/RuntimeInfo.h"

namespace game {

using platform::core::Value;

// A key that is required and has no default must come from some source: the scale factor, which
// neither the constructor nor register_ sets, has to arrive from another one or register_ throws.
const std::vector<Environment::Declaration>& Environment::declarations() {
    static const std::vector<Declaration> all = {
        {SYSTEM_URL, false, {}},
        {SYSTEM_QUERY_STRING, false, {}},
        {SYSTEM_PLAYER_VERSION, true, {}},
        {SYSTEM_DEBUG_PLAYER, true, {}},
        {SYSTEM_PLATFORM, true, {}},
        {SYSTEM_SCALE_FACTOR, true, {}},
        {SYSTEM_ADDATIONAL_UI_SCALE, false, {}},
        {LOCAL_DATA_ROOT, true, Value(DEFAULT_DATA_ROOT)},
        {LOCAL_SOCIAL_NETWORK, true, Value("offline")},
        {LOCAL_LANGUAGE, true, Value("en")},
        {STORE_PAGE_ANDROID, false, Value(DEFAULT_STORE_PAGE_ANDROID)},
        {STORE_PAGE_IOS, false, Value(DEFAULT_STORE_PAGE_IOS)},
    };
    return all;
}

Environment::Environment(Value platformKeys) {
    const QueryString page("");
    _systemValues.set(SYSTEM_URL, page.url());
    _systemValues.set(SYSTEM_QUERY_STRING, page.getQueryString());

    Value parentFrame = Value::object();
    // This parameter is itself an address, so its query is parsed a second time into a source of
    // its own; without it that source stays empty.
    const Value parentLocation = page.parameters().get(PARENT_FRAME_LOCATION);
    if (!parentLocation.isUndefined()) parentFrame = QueryString(parentLocation.toText()).parameters();

    Value launcher = Value::object();
    for (const auto& [key, value] : platform::runtime::LaunchParameters::get()) launcher.set(key, value);

    Value defaults = Value::object();
    for (const auto& declaration : declarations())
        if (!declaration.defaultValue.isUndefined()) defaults.set(declaration.key, declaration.defaultValue);

    _proxy = std::make_shared<MultiDictionary>(std::make_shared<MultiDictionary::Sources>(
        MultiDictionary::Sources{_systemValues, std::move(platformKeys), parentFrame, page.parameters(),
                                 launcher, defaults, _userVariables}));
}

void Environment::inject(platform::mvc::Injector& in) {
    in.fill(_platform);
}

void Environment::register_() {
    _systemValues.set(SYSTEM_PLAYER_VERSION, platform::runtime::RuntimeInfo::instance().versionText());
    _systemValues.set(SYSTEM_DEBUG_PLAYER, platform::runtime::RuntimeInfo::isDebugger());
    _systemValues.set(SYSTEM_PLATFORM, _platform->name());
    _systemValues.set(LOCAL_LANGUAGE, GlobalConst::DEFAULT_LANGUAGE());

    // Runs after the writes above, since the player version, the debug flag and the platform are
    // required and have no default.
    for (const auto& declaration : declarations()) {
        if (!declaration.required || _proxy->has(declaration.key)) continue;
        // The error lists every required key with its value, not just the first one missing, so
        // several gaps show in one message.
        std::string listing;
        for (const auto& each : declarations()) {
            if (!each.required) continue;
            if (!listing.empty()) listing += "\n";
            listing += each.key + " = " + _proxy->get(each.key).toText();
        }
        throw platform::core::Error("Переменная окружения " + declaration.key + " не найдена\n" + listing);
    }
}

double Environment::scaleFactor() const {
    return _proxy->get(SYSTEM_SCALE_FACTOR).toNumber();
}

double Environment::addationalUIScale() const {
    return _proxy->get(SYSTEM_ADDATIONAL_UI_SCALE).toNumber();
}

std::string Environment::localDataRoot() const {
    return _proxy->get(LOCAL_DATA_ROOT).toText();
}

std::string Environment::data_root() const {
    // Platforms are compared by address, so a copy of WEB would not count; with no platform
    // injected yet the internal root is used.
    return _platform && _platform.get() == &Platform::WEB ? localDataRoot() : internalDataRoot();
}

std::string Environment::language() const {
    return _proxy->get(LOCAL_LANGUAGE).toText();
}

std::string Environment::socialNetwork() const {
    return _proxy->get(LOCAL_SOCIAL_NETWORK).toText();
}

bool Environment::hasUserVarible(const std::string& name) const {
    // Looks at the user variables alone: a key known only to another source gives false.
    return _userVariables.has(name);
}

void Environment::setUserVarible(const std::string& name, Value value) {
    _userVariables.set(name, std::move(value));
}

// The answer is true in every case and does not tell whether the name was set.
bool Environment::removeUserVarible(const std::string& name) {
    _userVariables.asObject().remove(name);
    return true;
}

// These names and the chain in member must stay in step: a name added only here makes hasMember
// true while member gives an empty Value.
std::vector<std::string> Environment::memberNames() const {
    return {"scaleFactor",      "scaleMultilier", "addationalUIScale", "localDataRoot",
            "internalDataRoot", "data_root",      "language",          "socialNetwork"};
}

bool Environment::hasMember(std::string_view name) const {
    for (const auto& each : memberNames())
        if (each == name) return true;
    return false;
}

Value Environment::member(std::string_view name) const {
    if (name == "scaleFactor") return scaleFactor();
    if (name == "scaleMultilier") return scaleMultilier();
    if (name == "addationalUIScale") return addationalUIScale();
    if (name == "localDataRoot") return localDataRoot();
    if (name == "internalDataRoot") return internalDataRoot();
    if (name == "data_root") return data_root();
    if (name == "language") return language();
    if (name == "socialNetwork") return socialNetwork();
    return {};
}

}  // namespace game
