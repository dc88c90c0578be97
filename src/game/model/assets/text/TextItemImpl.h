#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/text/TextItem.h"
#include "game/model/text/tokenParser/TextExpression.h"
#include "game/utils/DictionarySource.h"

namespace game {

class TextPreprocessor;

// A template text split into tokens once, when it is made, and evaluated by its
// preprocessor at every rendering, then formatted with the arguments. Without a
// preprocessor it shares one whose environment is empty. `variables` (a scope's
// layered names) are looked up after the caller's dictionary.
class TextItemImpl : public TextItem {
public:
    explicit TextItemImpl(const std::string& source, std::shared_ptr<TextPreprocessor> preprocessor = nullptr,
                          std::shared_ptr<const DictionarySource> variables = nullptr);

    std::string renderEx(const Value& dict, const std::vector<Value>& args = {}) const override;

private:
    TextExpression _tokens;
    std::shared_ptr<TextPreprocessor> _preprocessor;
    std::shared_ptr<const DictionarySource> _variables;
};

}  // namespace game
