#pragma once

#include <memory>
#include <string>

#include "game/model/assets/text/TextItem.h"
#include "game/utils/MultiDictionary.h"
#include "platform/mvc/Injector.h"

namespace game {

class TextPreprocessor;

// The variables that templates in configuration data may use. A scope looks a name up
// in its custom arguments, then in its own `root`, then in its parent's own variables.
class AssetEnvironment {
public:
    using Arguments = MultiDictionary::Source;

    AssetEnvironment(const std::string& root, std::shared_ptr<AssetEnvironment> parent,
                     const Arguments& customArgs = platform::core::Value());
    virtual ~AssetEnvironment();

    // A text item over `text` whose rendering evaluates its templates in this scope.
    std::shared_ptr<TextItem> getTextItem(const std::string& text) const;
    virtual platform::mvc::Injector* injector() const;
    // The scope's variables (for the root scope, the application environment's).
    virtual std::shared_ptr<const DictionarySource> varibles() const { return _variables; }
    // Ends this scope and the scopes above it.
    virtual void destroy();

protected:
    const std::shared_ptr<MultiDictionary>& ownVariables() const { return _variables; }

private:
    std::shared_ptr<AssetEnvironment> _parent;
    std::shared_ptr<MultiDictionary> _variables;
    std::shared_ptr<TextPreprocessor> _preprocessor;
};

}  // namespace game
