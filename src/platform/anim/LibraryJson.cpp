/*
 * Turns the text of a library file into a checked AnimationDefinition. The header is checked
 * first, then symbols, layers, keyframes and parts are read from the outside in, each level
 * handing its path down for error messages. Textures are checked as they are met, but symbol
 * references wait for checkReferences, because a part may name a symbol that comes later in the
 * file. The first fault throws, so a half-read definition is never returned.
 */
#include "platform/anim/LibraryJson.h"

#include <numbers>
#include <set>

#include "platform/anim/JsonFields.h"
#include "platform/core/Error.h"

namespace platform::anim {

namespace {

constexpr const char* FILE_NAME = "library.json";
constexpr const char* FORMAT_NAME = "kestrova-animation";
// Bounds a movie's length, and through it each frame number and duration, so sums such as frame +
// duration stay far inside an int.
constexpr int MAX_FRAMES = 100000;
// Deeper nesting of symbols in symbols is refused, so building a movie never recurses far.
constexpr int MAX_NESTING = 32;
// Events a movie dispatches itself; a sequence of one of these names would be confused with them.
const std::set<std::string, std::less<>> RESERVED_EVENTS = {
    "complete", "frameEntered", "added", "removed", "addedToStage", "removedFromStage", "enterFrame"};

// Extends a path by one list element, counted from 0: "library.json", "symbols" and 2 give
// "library.json.symbols[2]".
std::string item(const std::string& path, const char* key, size_t index) {
    return path + "." + key + "[" + std::to_string(index) + "]";
}

PartDefinition readPart(const nlohmann::json& json, const std::string& path,
                        const std::function<bool(const std::string&)>& hasTexture) {
    const JsonFields f(json, path);
    PartDefinition part;
    const bool texture = f.has("texture");
    const bool symbol = f.has("symbol");
    // The two flags are equal when both members are present or both are absent, so one comparison
    // refuses both cases.
    if (texture == symbol) throw core::Error(path + ": a part names either a \"texture\" or a \"symbol\"");
    part.kind = texture ? PartDefinition::Kind::Texture : PartDefinition::Kind::Symbol;
    part.ref = f.string(texture ? "texture" : "symbol");
    // Only textures can be checked here. A symbol reference is kept as it stands until
    // checkReferences.
    if (texture && !hasTexture(part.ref)) f.fail("texture", "the atlas has no texture \"" + part.ref + "\"");
    part.name = f.string("name", "");
    PartPlacement& p = part.placement;
    p.x = static_cast<float>(f.number("x", 0));
    p.y = static_cast<float>(f.number("y", 0));
    p.scaleX = static_cast<float>(f.number("scaleX", 1));
    p.scaleY = static_cast<float>(f.number("scaleY", 1));
    // Angles are in degrees in the file and in radians in the definition: a rotation of 90 is
    // stored as about 1.5708.
    constexpr double RADIANS = std::numbers::pi / 180;
    p.rotation = static_cast<float>(f.number("rotation", 0) * RADIANS);
    p.skewX = static_cast<float>(f.number("skewX", 0) * RADIANS);
    p.skewY = static_cast<float>(f.number("skewY", 0) * RADIANS);
    p.pivotX = static_cast<float>(f.number("pivotX", 0));
    p.pivotY = static_cast<float>(f.number("pivotY", 0));
    p.alpha = static_cast<float>(f.number("alpha", 1));
    if (p.alpha < 0 || p.alpha > 1) f.fail("alpha", "must lie from 0 to 1");
    p.visible = f.boolean("visible", true);
    return part;
}

LayerDefinition readLayer(const nlohmann::json& json, const std::string& path, int frames,
                          const std::function<bool(const std::string&)>& hasTexture) {
    const JsonFields f(json, path);
    LayerDefinition layer;
    layer.name = f.string("name", "");
    const auto& keys = f.array("keyframes");
    // The first frame not yet covered by a keyframe. A key at frame 3 lasting 4 frames covers 3 to
    // 6 and sets this to 7, so a next key at 6 is refused with "frame 6 is taken", while one at 9
    // is fine and leaves 7 and 8 without a keyframe.
    int nextFree = 1;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string keyPath = item(path, "keyframes", i);
        const JsonFields k(keys[i], keyPath);
        KeyframeDefinition key;
        key.frame = k.integer("frame", 1, frames);
        // The upper limit keeps the keyframe inside the timeline: in a movie of 10 frames, a key
        // at frame 8 can last at most 3. Without a duration it lasts one frame.
        key.duration = k.integer("duration", 1, frames - key.frame + 1, 1);
        if (key.frame < nextFree)
            k.fail("frame", "keyframes must follow each other without overlapping (frame " +
                                std::to_string(nextFree - 1) + " is taken)");
        nextFree = key.frame + key.duration;
        const auto& parts = k.array("parts");
        for (size_t j = 0; j < parts.size(); ++j)
            key.parts.push_back(readPart(parts[j], item(keyPath, "parts", j), hasTexture));
        layer.keyframes.push_back(std::move(key));
    }
    return layer;
}

SymbolDefinition readSymbol(const nlohmann::json& json, const std::string& path,
                            const std::function<bool(const std::string&)>& hasTexture) {
    const JsonFields f(json, path);
    SymbolDefinition symbol;
    symbol.name = f.string("name");
    if (symbol.name.empty()) f.fail("name", "must not be empty");
    const std::string type = f.string("type");
    // An image symbol is finished here. It has no timeline, so any movie members in its JSON are
    // not looked at.
    if (type == "image") {
        symbol.kind = SymbolDefinition::Kind::Image;
        symbol.texture = f.string("texture");
        if (!hasTexture(symbol.texture))
            f.fail("texture", "the atlas has no texture \"" + symbol.texture + "\"");
        symbol.pivotX = static_cast<float>(f.number("pivotX", 0));
        symbol.pivotY = static_cast<float>(f.number("pivotY", 0));
        return symbol;
    }
    if (type != "movie") f.fail("type", "must be \"image\" or \"movie\", not \"" + type + "\"");
    symbol.kind = SymbolDefinition::Kind::Movie;
    // Must be read before the layers, labels and sequences, which all take it as their upper
    // limit.
    symbol.frames = f.integer("frames", 1, MAX_FRAMES);
    symbol.loop = f.boolean("loop", true);
    const auto& layers = f.array("layers");
    for (size_t i = 0; i < layers.size(); ++i)
        symbol.layers.push_back(readLayer(layers[i], item(path, "layers", i), symbol.frames, hasTexture));
    const auto& labels = f.array("labels");
    for (size_t i = 0; i < labels.size(); ++i) {
        const JsonFields l(labels[i], item(path, "labels", i));
        const std::string name = l.string("name");
        if (name.empty()) l.fail("name", "must not be empty");
        const int frame = l.integer("frame", 1, symbol.frames);
        // emplace leaves an existing entry alone and reports false, which is how a repeated label
        // is noticed.
        if (!symbol.labels.emplace(name, frame).second)
            l.fail("name", "label \"" + name + "\" is given twice");
    }
    const auto& sequences = f.array("sequences");
    for (size_t i = 0; i < sequences.size(); ++i) {
        const JsonFields s(sequences[i], item(path, "sequences", i));
        SequenceDefinition sequence;
        sequence.name = s.string("name");
        if (sequence.name.empty()) s.fail("name", "must not be empty");
        if (RESERVED_EVENTS.contains(sequence.name))
            s.fail("name", "\"" + sequence.name + "\" is the name of an event movies dispatch themselves");
        if (symbol.sequence(sequence.name))
            s.fail("name", "sequence \"" + sequence.name + "\" is given twice");
        sequence.from = s.integer("from", 1, symbol.frames);
        // The lower limit is the sequence's own start, so a sequence covers at least one frame and
        // never runs backwards.
        sequence.to = s.integer("to", sequence.from, symbol.frames);
        symbol.sequences.push_back(std::move(sequence));
    }
    return symbol;
}

// Every symbol a part names exists, and no symbol holds itself at any depth.
void checkReferences(const AnimationDefinition& def) {
    std::map<std::string, int, std::less<>> depth;  // 0: being visited; > 0: the finished depth
    std::function<int(const SymbolDefinition&)> visit = [&](const SymbolDefinition& symbol) -> int {
        // A symbol met again while its entry is still 0 lies on the path now being walked, so it
        // contains itself. A finished one returns its stored depth, so a symbol placed in many
        // spots is walked only once.
        if (const auto it = depth.find(symbol.name); it != depth.end()) {
            if (it->second == 0)
                throw core::Error(std::string(FILE_NAME) + ": symbol \"" + symbol.name +
                                  "\" contains itself");
            return it->second;
        }
        // Must be set before the children are visited, or a cycle would recurse without end.
        depth[symbol.name] = 0;
        int deepest = 0;
        for (const auto& layer : symbol.layers)
            for (const auto& key : layer.keyframes)
                for (const auto& part : key.parts) {
                    if (part.kind != PartDefinition::Kind::Symbol) continue;
                    const SymbolDefinition* child = def.symbol(part.ref);
                    if (!child)
                        throw core::Error(std::string(FILE_NAME) + ": symbol \"" + symbol.name +
                                          "\" places the unknown symbol \"" + part.ref + "\"");
                    deepest = std::max(deepest, visit(*child));
                }
        // A symbol that places no other symbol has depth 1. If A places B and B places C, then C
        // is 1, B is 2 and A is 3. A depth of 32 still passes and 33 is refused.
        const int own = deepest + 1;
        if (own > MAX_NESTING)
            throw core::Error(std::string(FILE_NAME) + ": symbol \"" + symbol.name +
                              "\" nests symbols more than " + std::to_string(MAX_NESTING) + " deep");
        depth[symbol.name] = own;
        return own;
    };
    // Starts from each symbol in turn, so those that no other symbol places are checked too.
    for (const auto& symbol : def.symbols) visit(symbol);
}

}  // namespace

AnimationDefinition readLibraryJson(std::string_view text,
                                    const std::function<bool(const std::string&)>& hasTexture) {
    // The JsonFields readers below hold references into this value, so it has to stay alive until
    // the definition is built.
    const nlohmann::json json = parseJson(text, FILE_NAME);
    const JsonFields f(json, FILE_NAME);
    const std::string format = f.string("format");
    if (format != FORMAT_NAME)
        f.fail("format", "must be \"" + std::string(FORMAT_NAME) + "\", not \"" + format + "\"");
    // The wide range only makes sure of a whole positive number, so that a version other than the
    // supported one gets the clearer message below.
    const int version = f.integer("version", 1, 1000000);
    if (version != AnimationDefinition::FORMAT_VERSION)
        f.fail("version", "version " + std::to_string(version) +
                              " is not supported (this game reads version " +
                              std::to_string(AnimationDefinition::FORMAT_VERSION) + ")");
    AnimationDefinition def;
    def.name = f.string("name");
    if (def.name.empty()) f.fail("name", "must not be empty");
    def.frameRate = f.number("frameRate");
    if (def.frameRate <= 0 || def.frameRate > 1000) f.fail("frameRate", "must be above 0 and at most 1000");
    const auto& symbols = f.array("symbols");
    // An absent list reads as empty, so leaving out "symbols" fails here too.
    if (symbols.empty()) f.fail("symbols", "must hold at least one symbol");
    for (size_t i = 0; i < symbols.size(); ++i) {
        SymbolDefinition symbol = readSymbol(symbols[i], item(FILE_NAME, "symbols", i), hasTexture);
        // Looked up before the symbol is added, so the path in the message is that of the second
        // of the two.
        if (def.symbol(symbol.name))
            throw core::Error(item(FILE_NAME, "symbols", i) + ".name: symbol \"" + symbol.name +
                              "\" is given twice");
        def.symbols.push_back(std::move(symbol));
    }
    // Needs the complete symbol list, so it runs after the loop.
    checkReferences(def);
    return def;
}

}  // namespace platform::anim
