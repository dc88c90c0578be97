/*
 * Builds a chain of scopes in which each one stacks its variable sources into a single dictionary.
 * That dictionary and the scope's one preprocessor go to each text item made here, so a template
 * is evaluated against the scope that was asked for the item. Requests for the injector and the
 * end of a scope both travel upwards through the parents.
 */
#include "game/asset/common/AssetEnvironment.h"

#include "game/model/assets/text/TextItemImpl.h"
#include "game/model/text/TextPreprocessor.h"
#include "platform/core/Random.h"

namespace game {

using platform::core::Value;

namespace {

// An absent or null value and a null dictionary both mean no arguments; an empty object still
// counts as given and becomes a source.
bool isGiven(const AssetEnvironment::Arguments& args) {
    if (const auto* value = std::get_if<Value>(&args)) return !value->isNullish();
    return std::get<std::shared_ptr<const DictionarySource>>(args) != nullptr;
}

// The random choices of configuration templates; seeded, so a load repeats exactly.
platform::core::Random& scopeRandom() {
    static platform::core::Random random;
    return random;
}

}  // namespace

AssetEnvironment::AssetEnvironment(const std::string& root, std::shared_ptr<AssetEnvironment> parent,
                                   const Arguments& customArgs)
    : _parent(std::move(parent)) {
    // The push order is the lookup order, so a `root` among the custom arguments hides the scope's
    // own.
    auto sources = std::make_shared<MultiDictionary::Sources>();
    if (isGiven(customArgs)) sources->push_back(customArgs);
    Value own = Value::object();
    own.set("root", root);
    sources->push_back(own);
    // A child sees its parent's own variables, not what the parent answers as `varibles`.
    if (_parent && _parent->_variables)
        sources->push_back(std::shared_ptr<const DictionarySource>(_parent->_variables));
    _variables = std::make_shared<MultiDictionary>(sources);
    _preprocessor = std::make_shared<TextPreprocessor>(scopeRandom());
}

AssetEnvironment::~AssetEnvironment() = default;

std::shared_ptr<TextItem> AssetEnvironment::getTextItem(const std::string& text) const {
    return std::make_shared<TextItemImpl>(text, _preprocessor, _variables);
}

// Each scope passes the question up until one that overrides this answers; a chain without such a
// scope gives null.
platform::mvc::Injector* AssetEnvironment::injector() const {
    return _parent ? _parent->injector() : nullptr;
}

void AssetEnvironment::destroy() {
    if (_preprocessor) _preprocessor->destroy();
    _variables.reset();
    // This call is virtual, so the climb stops at a scope whose override does nothing, such as
    // AssetEnvironmentRoot.
    if (_parent) _parent->destroy();
    _parent.reset();
}

}  // namespace game
