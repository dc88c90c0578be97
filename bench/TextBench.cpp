// The text engine's hot paths: the room clock formatted every frame, a localised
// template rendered on every update, and tokenising a template when a text item is made.
#include <benchmark/benchmark.h>

#include <string>

#include "game/model/text/Formatter.h"
#include "game/model/text/TextPreprocessor.h"
#include "game/model/text/tokenParser/TextProcessorTokenParser.h"

using game::Formatter;
using game::TextExpression;
using game::TextPreprocessor;
using game::TextProcessorTokenParser;
using platform::core::Value;

namespace {

void BM_FormatClockText(benchmark::State& state) {
    int seconds = 0;
    for (auto _ : state) {
        // The minutes wrap at the hour: 3,725 seconds give 62 % 60 = 2 minutes and 5 seconds. The
        // count grows on every pass, so no two neighbouring passes format the same pair.
        std::string text = Formatter::format("%2:0d:%2:0d", seconds / 60 % 60, seconds % 60);
        benchmark::DoNotOptimize(text);
        ++seconds;
    }
}
BENCHMARK(BM_FormatClockText);

void BM_FormatClockTextIntoBuffer(benchmark::State& state) {
    std::string out;
    int seconds = 0;
    for (auto _ : state) {
        // The string lives outside the loop and clear() in practice keeps its capacity, so later
        // passes write into memory already held, where BM_FormatClockText receives a new string
        // each time.
        const Value args[] = {seconds / 60 % 60, seconds % 60};
        out.clear();
        Formatter::formatInto(out, Value(), "%2:0d:%2:0d", args);
        benchmark::DoNotOptimize(out.data());
        ++seconds;
    }
}
BENCHMARK(BM_FormatClockTextIntoBuffer);

void BM_RenderLocalisedTemplate(benchmark::State& state) {
    platform::core::Random random(1);
    TextPreprocessor preprocessor(random, Value::object());
    // Parsed once, ahead of the loop: the timed part is exec() and the final format, while parsing
    // has its own benchmark below.
    TextExpression tokens(
        TextProcessorTokenParser("Welcome back, {=$name}! You have {=$count} {? $count > 1, 'new letters', "
                                 "'new letter'} waiting.")
            .getAll());
    Value dict = Value::object();
    dict.set("name", "Inspector");
    int count = 0;
    for (auto _ : state) {
        // The count cycles through 0 to 4, so the template's condition is false for 0 and 1 and
        // true for 2, 3 and 4; both wordings are rendered in every five passes.
        dict.set("count", count++ % 5);
        std::string text = Formatter::format(preprocessor.exec(tokens, dict));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_RenderLocalisedTemplate);

void BM_TokeniseTemplate(benchmark::State& state) {
    const std::string text =
        "Case {=$case_id}: {casen $clues, 1, '%d clue found', else, '%d clues found'} in the "
        "{case $room, 'lab', 'laboratory', 'flat', 'apartment', else, 'city'}; reward {= $coins * 2} "
        "coins and {='%d', $xp} XP.";
    state.counters["characters"] = static_cast<double>(text.size());
    for (auto _ : state) {
        // The parser is made anew on each pass, so its construction counts in the time along with
        // getAll().
        TextProcessorTokenParser parser(text);
        auto tokens = parser.getAll();
        benchmark::DoNotOptimize(tokens.data());
    }
}
BENCHMARK(BM_TokeniseTemplate);

}  // namespace

BENCHMARK_MAIN();
