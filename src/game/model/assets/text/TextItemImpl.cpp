/*
 * Renders a template in two stages: the preprocessor evaluates the tokens parsed at construction,
 * then the formatter fills in the arguments. A "%" that an expression yields therefore reaches the
 * formatter too.
 */
#include "game/model/assets/text/TextItemImpl.h"

#include "game/model/text/Formatter.h"
#include "game/model/text/TextPreprocessor.h"
#include "game/model/text/tokenParser/TextProcessorTokenParser.h"
#include "platform/core/Random.h"
#include "platform/core/ValueObject.h"

namespace game {

using platform::core::Value;

namespace {

std::shared_ptr<TextPreprocessor> sharedDefault() {
    static platform::core::Random random;
    static const auto preprocessor = std::make_shared<TextPreprocessor>(random);
    return preprocessor;
}

}  // namespace

TextItemImpl::TextItemImpl(const std::string& source, std::shared_ptr<TextPreprocessor> preprocessor,
                           std::shared_ptr<const DictionarySource> variables)
    : _tokens(TextProcessorTokenParser(source).getAll()),
      _preprocessor(preprocessor ? std::move(preprocessor) : sharedDefault()),
      _variables(std::move(variables)) {}

std::string TextItemImpl::renderEx(const Value& dict, const std::vector<Value>& args) const {
    Value names = dict;
    if (_variables) {
        // Merging into a new object keeps the scope's names out of the caller's dictionary.
        names = Value::object();
        if (dict.isObject())
            for (const auto& [key, value] : dict.asObject()) names.set(key, value);
        for (const auto& key : _variables->memberNames())
            if (!names.has(key)) names.set(key, _variables->member(key));
    }
    // Evaluation works on a copy, so the stored tokens stay as parsed for the next rendering.
    TextExpression tokens = _tokens;
    const std::string text = _preprocessor->exec(tokens, names);
    return Formatter::formatList(Value(), text, std::span<const Value>(args));
}

}  // namespace game
