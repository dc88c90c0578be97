// A text template `{command arg, ...}`: tokenised, then evaluated with a dictionary,
// an environment and registered functions, as text items render their texts.
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "game/model/text/TextPreprocessor.h"
#include "game/model/text/tokenParser/TextProcessorTokenParser.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"

using game::TextExpression;
using game::TextPreprocessor;
using game::TextProcessorTokenParser;
using platform::core::Error;
using platform::core::Value;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TextExpression tokens;
    try {
        tokens = TextExpression(TextProcessorTokenParser(fuzz::text(data, size)).getAll());
    } catch (const Error&) {
        return 0;
    }
    // The generator is built with the same number for each input, so a failing input can be
    // repeated from its bytes alone.
    platform::core::Random random(7);
    Value env = Value::object();
    env.set("locale", "en");
    Value player = Value::object();
    player.set("name", "Mira");
    player.set("level", 12);
    env.set("player", player);
    TextPreprocessor pre(random, env);
    // Called without arguments it gives an empty Value, since args[0] would then read past the
    // end.
    pre.setFunction("first", [](const std::vector<Value>& args) { return args.empty() ? Value() : args[0]; });
    // The function below captures this variable by reference, so what one call stores the next one
    // returns: coins with 5, then coins without arguments, gives 5 both times. It must outlive
    // both exec calls.
    Value counter = 0;
    pre.setFunction("game", TextPreprocessor::FunctionTable{
                                {"coins", [&counter](const std::vector<Value>& args) {
                                     if (!args.empty()) counter = args[0];
                                     return counter;
                                 }}});
    Value dict = Value::object();
    dict.set("count", 2);
    dict.set("who", "keeper");
    dict.set("list", Value::list({1, "a"}));
    try {
        (void)pre.exec(tokens, dict);
        // The same tokens run again after a reset, this time without passing dict. An Error in the
        // first exec skips this second pass.
        tokens.reset();
        (void)pre.exec(tokens);
    } catch (const Error&) {
    }
    return 0;
}
