#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/model/text/tokenParser/TextExpression.h"
#include "game/utils/DictionarySource.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"

namespace game {

// Evaluates the template language over the tokens of a template made once by
// TextProcessorTokenParser: plain text with expressions `{command arg, arg, ...}`.
// Commands: `=`/`format`, `?`/`assert`, `case`, `casen` (plural forms),
// `case_random`, `case_chance`, and functions registered with `setFunction`.
// Arguments are infix expressions over properties (`$name`), words, numbers, quoted
// strings and nested expressions.
//
// Properties come from the per-call dictionary, then from the names source when one is
// set (a store's lookup), then from the environment (objects).
// Random choices draw from the injected random source.
//
// A malformed argument fails with an Error "Wrong expression: ..."; everything else
// (unknown commands, missing properties, missing arguments) gives empty text.
class TextPreprocessor {
public:
    using Value = platform::core::Value;
    using Function = std::function<Value(const std::vector<Value>& args)>;
    // The members of a registered object, callable as `name.member`. A member that
    // stands for a property gives its value when called with no argument and sets it
    // when called with one.
    using FunctionTable = std::unordered_map<std::string, Function>;

    static constexpr std::string_view PROP_LOCALE = "locale";
    static constexpr int MAX_NESTING = 200;

    explicit TextPreprocessor(platform::core::Random& random, Value env = Value());

    std::string exec(TextExpression& tokens, const Value& dict = Value());

    // The dictionary asked after the per-call one; read at every lookup, so names added
    // to it later are seen. Held weakly: its owner (a store whose texts hold this
    // preprocessor) keeps it.
    void setSource(const std::shared_ptr<const DictionarySource>& source) { _source = source; }

    void setFunction(const std::string& name, Function function);
    void setFunction(const std::string& name, FunctionTable members);
    void destroy();

private:
    struct Registered {
        Function function;
        FunctionTable members;
    };
    class Evaluation;

    const Function* findFunction(std::string_view name) const;

    platform::core::Random& _random;
    Value _env;
    std::weak_ptr<const DictionarySource> _source;
    std::unordered_map<std::string, Registered> _functions;
};

}  // namespace game
