#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace game {

class UIItem;
class UILibraryElementAsset;

// The methods of a class that receive the element record once an object of it has been
// built, filled and injected (the post-construct methods, "init" in every control). A
// class declares them base first; declaring a name again replaces the base's method in
// its place, so a redefined method runs once.
class UIPostConstructTable {
public:
    using Element = std::shared_ptr<UILibraryElementAsset>;
    struct Method {
        std::string name;
        std::function<void(platform::display::DisplayObject&, const Element&)> call;
    };

    template <class T>
    void postConstruct(const std::string& name, void (T::*method)(const Element&)) {
        add(name, [method](platform::display::DisplayObject& object, const Element& element) {
            (dynamic_cast<T&>(object).*method)(element);
        });
    }

    const std::vector<Method>& methods() const { return _methods; }

private:
    void add(const std::string& name,
             std::function<void(platform::display::DisplayObject&, const Element&)> call);

    std::vector<Method> _methods;
};

// A display class with post-construct methods.
class UIPostConstructDeclaring {
public:
    virtual ~UIPostConstructDeclaring() = default;
    // Called once per class; a subclass calls its base's first.
    virtual void declareUIPostConstruct(UIPostConstructTable&) const {}
};

// One built display object as the builder sees it: whether it is a UI item, and its
// post-construct methods, read once per class (by its type) and kept for the run.
class UIElementInfo {
public:
    explicit UIElementInfo(std::shared_ptr<platform::display::DisplayObject> object);

    bool isUIItem() const { return _uiItem != nullptr; }
    const std::shared_ptr<UIItem>& uiItem() const { return _uiItem; }
    // Calls each post-construct method of the object's class with the element.
    void runUIPostConstruct(const std::shared_ptr<UILibraryElementAsset>& element) const;

private:
    std::shared_ptr<platform::display::DisplayObject> _object;
    std::shared_ptr<UIItem> _uiItem;
};

}  // namespace game
