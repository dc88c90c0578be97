// The interviews' two hot paths:
// - a quest event resolved against the 200 dialog records of a case (two of them match,
//   each made as a model over its row and checked against the waiting requests);
// - a 2,000-unit line cut into the pieces that its dialog panel shows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/interviews/InterviewAssetList.h"
#include "game/command/interviews/InterviewHandleCaseSectionStatusChanged.h"
#include "game/model/cases/StoryFixture.h"
#include "game/model/cases/resolver/ICaseSection.h"
#include "game/model/cases/resolver/IStatusChangedResolver.h"
#include "game/model/cases/resolver/SectionEvent.h"
#include "game/model/interviews/InterviewScene.h"
#include "platform/core/Log.h"
#include "platform/core/Utf16.h"

namespace {

constexpr int DIALOGS = 200;

// Triggers of every kind the quests' events compare; two wait for quest 1.3's completion.
std::string harbourWithDialogs() {
    std::string dialogs;
    for (int d = 0; d < DIALOGS; ++d) {
        const bool match = d == 17 || d == 150;
        const char* type = d % 3 == 0 ? "task" : "quest";
        const char* status = d % 2 ? "completed" : "started";
        const std::string target = match ? "1.3" : "9." + std::to_string(d) + (d % 3 == 0 ? ":t1" : "");
        dialogs += (d ? ", " : "") + std::string(R"({"name": "dialog_)") + std::to_string(d) +
                   R"(", "onEvent": {"type": ")" + (match ? "quest" : type) + R"(", "status": ")" +
                   (match ? "completed" : status) + R"(", "value": ")" + target +
                   R"("}, "replic": [{"message": "r1", "character": "anna"}]})";
    }
    std::string harbour = storytest::HARBOUR;
    harbour.insert(harbour.find(R"("quest": [)"), R"("dialog": [)" + dialogs + "], ");
    return harbour;
}

class Section final : public game::ICaseSection {
public:
    std::vector<std::string> location() const override { return {"case_1", "1.3"}; }
};

struct World : storytest::StoryFixture {
    void TestBody() override {}
    bool open() {
        platform::core::Log::setLevel(platform::core::LogLevel::Off);
        SetUp();
        startStory(harbourWithDialogs());
        return in.hasMapping<game::CaseProfile>() && current()->dialogAssets() &&
               current()->dialogAssets()->size() == DIALOGS;
    }
};

void BM_ResolveQuestEventAgainst200Dialogs(benchmark::State& state) {
    World world;
    if (!world.open()) {
        state.SkipWithError("the case did not open with its dialogs");
        return;
    }
    const auto resolver = world.in.getInstance<game::IStatusChangedResolver>(
        game::InterviewHandleCaseSectionStatusChanged::RESOLVER);
    const game::SectionEvent completed(game::EventType::QUEST, game::EventStatus::COMPLETED);
    const auto section = std::make_shared<Section>();
    for (auto _ : state) resolver->resolve(completed, section);
    state.counters["waiting"] = static_cast<double>(world.screen->getIntermediateScreens().size());
    world.TearDown();
}
BENCHMARK(BM_ResolveQuestEventAgainst200Dialogs)->Unit(benchmark::kMicrosecond);

void BM_SplitLine2000Units(benchmark::State& state) {
    // Sentences of 47 units and a comma-separated run without dots, in Cyrillic and Latin.
    std::string line;
    for (int part = 0; platform::core::Utf16::length(line) < 2000; ++part)
        line += part % 2 ? "Свет двигался вдоль причала, низко и медленно. "
                         : "a lantern, a rope, a net, a bucket ";
    line = line.substr(0, platform::core::Utf16::byteOffset(line, 2000));
    std::size_t pieces = 0;
    for (auto _ : state) {
        const auto split = game::InterviewScene::split(line);
        pieces = split.size();
        benchmark::DoNotOptimize(split.data());
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["units"] = static_cast<double>(platform::core::Utf16::length(line));
}
BENCHMARK(BM_SplitLine2000Units)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
