#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace game {

class UIElementRequest;
class UIItemSprite;

// The controls of UI packs by "ui_type": it answers a library's element requests with a
// new control of the class registered for the element's rendered ui_type. An element
// without one gets no answer; one whose type has no class is traced ("UIClass not
// found:" and the type) and left unanswered, so the library builds a plain container.
class UIFactory {
public:
    using Maker = std::function<std::shared_ptr<UIItemSprite>()>;

    // Registers the controls of the packs.
    UIFactory();
    virtual ~UIFactory() = default;

    // Replaces an earlier class of the type.
    template <class T>
    void registerClass(const std::string& uiType) {
        registerClass(uiType, [] { return std::make_shared<T>(); });
    }
    void registerClass(const std::string& uiType, Maker maker);
    bool hasClass(const std::string& uiType) const { return _classes.count(uiType) != 0; }

    void elementRequestHandler(UIElementRequest& request) const;

private:
    std::unordered_map<std::string, Maker> _classes;
};

}  // namespace game
