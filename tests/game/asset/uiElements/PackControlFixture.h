#pragma once

#include <memory>
#include <string>

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIElementRequest.h"
#include "game/asset/xmlui/UIPackFixture.h"
#include "game/model/assets/UIFactory.h"
#include "platform/display/DisplayList.h"

namespace controlstest {

using nlohmann::json;

inline json instance(const std::string& name, const std::string& item, const json& extra = json::object()) {
    json e = {{"type", "instance"}, {"name", name}, {"libraryItem", item}};
    e.update(extra);
    return e;
}
inline json withType(const std::string& uiType, json extra = json::object()) {
    extra["property"] = {{"name", "ui_type"}, {"value", uiType}};
    return extra;
}
inline json text(const std::string& name, const json& extra = json::object()) {
    json e = {{"type", "text"},
              {"name", name},
              {"width", 100},
              {"height", 30},
              {"textString", "authored"},
              {"textFormat", {{"face", "Arial"}, {"size", 20}, {"fillColor", "#102030"}}}};
    e.update(extra);
    return e;
}
// A marker of the rectangle from (x, y), width by height.
inline json shape(const std::string& name, float x, float y, float width, float height) {
    return {{"type", "shape"},     {"name", name},   {"x", x + width / 2},
            {"y", y + height / 2}, {"width", width}, {"height", height}};
}
// A plain picture of one colour, for a pack's textures.
inline json picture(int width, int height, const std::string& colour) {
    return {
        {"width", width},
        {"height", height},
        {"draw",
         {{{"shape", "rect"}, {"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"fill", colour}}}}};
}

// Builds packs with the content tool and clips of them with the game's UI factory, on a
// display list whose stage takes pointer input.
class PackControlFixture : public uipacktest::UIPackFixture {
public:
    std::shared_ptr<game::UIClip> clipOf(const json& description, const std::string& item = "control") {
        // Each pack is awaited afresh: the outcome of an earlier load says nothing of this one.
        outcome.reset();
        _library = loaded(description);
        _library->addEventListener<game::UIElementRequest>(
            game::UIElementRequest::UI_ELEMENT_REQUEST,
            [this](game::UIElementRequest& r) { factory.elementRequestHandler(r); });
        return _library->createClip(item);
    }
    template <class T>
    static T* control(const std::shared_ptr<game::UIClip>& clip, const std::string& name) {
        return clip ? dynamic_cast<T*>(clip->getChildByName(name)) : nullptr;
    }
    void pointer(platform::runtime::PointerEvent::Phase phase, float x, float y) {
        display.handleInput(platform::runtime::PointerEvent{phase, 0, x, y});
        display.advanceTime(1.0 / 60);
    }

    game::UIFactory factory;
    platform::display::DisplayList display{400, 400};

private:
    std::shared_ptr<game::UILibrary> _library;
};

}  // namespace controlstest
