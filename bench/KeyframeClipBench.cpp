// Walking a keyframe movie of 100 children (buttons, pictures, containers and texts)
// into the items of its description: the target is under 1 ms a clip.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "AnimationBuilder.h"
#include "game/model/Environment.h"
#include "game/model/assets/keyframeData/KeyframeXMLLibrary.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemFactory.h"
#include "platform/anim/KeyframeAnimLibrary.h"

namespace {

// Makes a small movie pack and a matching XML description in memory, then times building a
// KeyframeClip from the two. The pack supplies the buttons, pictures and boxes, while the texts
// exist only in the description. Names tie the halves together, so a part renamed in one must be
// renamed in the other. The injector has to be filled before the description and each clip are
// injected and registered.
constexpr int KINDS = 25;  // of each of the four kinds

class BenchEnvironment : public game::Environment {
public:
    BenchEnvironment() : Environment(keys()) {}

private:
    // Static because it runs in the constructor's initialiser list, before the base class exists.
    static platform::core::Value keys() {
        platform::core::Value keys = platform::core::Value::object();
        keys.set(SYSTEM_SCALE_FACTOR, 1);
        return keys;
    }
};

// A single rectangle that fills the whole texture, so the pack needs no image file.
nlohmann::json solid(int width, int height) {
    return {{"width", width},
            {"height", height},
            {"draw",
             {{{"shape", "rect"},
               {"x", 0},
               {"y", 0},
               {"width", width},
               {"height", height},
               {"fill", "#4080c0"}}}}};
}

platform::anim::KeyframeAnimLibrary library() {
    // Three parts for each of the 25 rows make 75 children in the movie; the 25 texts of the
    // description bring the total to 100.
    nlohmann::json parts = nlohmann::json::array();
    for (int i = 0; i < KINDS; ++i) {
        // Rows are 20 apart, so row 3 has y 60 in all three columns.
        const float y = static_cast<float>(i * 20);
        parts.push_back({{"symbol", "button"}, {"name", "btn" + std::to_string(i)}, {"x", 0}, {"y", y}});
        parts.push_back({{"texture", "pic"}, {"name", "pic" + std::to_string(i)}, {"x", 100}, {"y", y}});
        parts.push_back({{"symbol", "box"}, {"name", "box" + std::to_string(i)}, {"x", 200}, {"y", y}});
    }
    // In these nested braces nlohmann::json turns a list into an object when each element is a
    // pair starting with a string, and into an array otherwise. Adding or dropping one pair of
    // braces can therefore change the shape without a compile error.
    const nlohmann::json description = {
        {"name", "clips"},
        {"frameRate", 24},
        {"textures", {{"face", solid(40, 16)}, {"pic", solid(16, 16)}}},
        {"symbols",
         {{{"name", "button"},
           {"type", "movie"},
           {"frames", 1},
           {"layers",
            {{{"keyframes",
               {{{"frame", 1},
                 {"parts",
                  {{{"texture", "face"}, {"name", "_out"}}, {{"texture", "face"}, {"name", "_over"}}}}}}}}}}},
          {{"name", "box"},
           {"type", "movie"},
           {"frames", 1},
           {"layers",
            {{{"keyframes", {{{"frame", 1}, {"parts", {{{"texture", "pic"}, {"name", "in"}}}}}}}}}}},
          {{"name", "root"},
           {"type", "movie"},
           {"frames", 1},
           {"layers", {{{"keyframes", {{{"frame", 1}, {"parts", parts}}}}}}}}}}};
    // The description is built into pack bytes and read back, so the movie comes through the pack
    // reader.
    return platform::anim::KeyframeAnimLibrary(
        platform::anim::AnimationPack::read(content::AnimationBuilder::build(description, "clips"), "clips"));
}

std::string descriptionXml() {
    std::string children;
    // Counts down, and within a row writes text, box, picture, button: exactly the reverse of the
    // order in which library() adds its parts.
    for (int i = KINDS - 1; i >= 0; --i) {
        const std::string n = std::to_string(i);
        // A text has no part in the movie, so it carries its own position and size here; its y
        // follows the same 20 per row as the parts.
        children += "<text name=\"tf" + n + "\" x=\"300\" y=\"" + std::to_string(i * 20) +
                    "\" width=\"80\" height=\"18\"><format name=\"size\">12</format><format "
                    "name=\"face\">ArialNarrow</format></text>";
        // Boxes, pictures and buttons give no position, since the movie's part of the same name
        // has one.
        children += "<element name=\"box" + n +
                    "\" libraryName=\"box\"><property name=\"ui_type\">ui_container</property></element>";
        children += "<element name=\"pic" + n +
                    "\" libraryName=\"pic\"><property name=\"ui_type\">static_image</property></element>";
        children += "<element name=\"btn" + n +
                    "\" libraryName=\"button\"><property name=\"ui_type\">button</property></element>";
    }
    return "<library><libraryItem class=\"root\" libraryName=\"root\">" + children +
           "</libraryItem><libraryItem class=\"button\" libraryName=\"button\"/>"
           "<libraryItem class=\"box\" libraryName=\"box\"/></library>";
}

void BM_WalkMovieOf100Children(benchmark::State& state) {
    platform::mvc::Injector in;
    // The injector maps itself, so that objects it fills can ask for it too.
    in.map<platform::mvc::Injector>().toValue(in);
    in.map<game::Environment>().toValue(std::make_shared<BenchEnvironment>());
    in.map<game::IKeyframeClipItemFactory>().toSingleton<game::KeyframeClipItemFactory>();
    auto description = std::make_shared<game::KeyframeXMLLibrary>(
        game::KeyframeXMLLibrary::parse(descriptionXml(), "bench.xml"));
    in.injectInto(description);
    description->register_();
    // The pack is built and read once, outside the loop, so its cost is not in the result.
    const auto runtime = library();
    size_t items = 0;
    for (auto _ : state) {
        // Each clip gets a new movie, made with the timer stopped; only constructing, injecting
        // and registering the clip, and counting its items, is timed.
        state.PauseTiming();
        const auto movie = runtime.createMovie("root");
        state.ResumeTiming();
        auto clip = std::make_shared<game::KeyframeClip>(description, "root", movie);
        in.injectInto(clip);
        clip->register_();
        items = clip->uiList().size();
        benchmark::DoNotOptimize(clip);
    }
    // The item count of the last clip, reported so that a faster time caused by a walk that found
    // fewer items can be noticed.
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_WalkMovieOf100Children)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
