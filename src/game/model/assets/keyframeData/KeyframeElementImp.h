#pragma once

#include <memory>
#include <pugixml.hpp>

#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "platform/mvc/Injector.h"

namespace game {

class Environment;
class KeyframeXMLLibrary;

// An "element" child of a library item: its name, its index among same-named siblings,
// the library item it is an instance of, and its "property" children.
class KeyframeElementImp : public KeyframeElement {
public:
    KeyframeElementImp(const pugi::xml_node& xml, int index, std::weak_ptr<const KeyframeXMLLibrary> library);
    KeyframeElementImp(const KeyframeElementImp&) = delete;
    KeyframeElementImp& operator=(const KeyframeElementImp&) = delete;

    virtual void inject(platform::mvc::Injector& in);
    // Decodes the properties (and what a subclass reads) and releases the XML.
    void init();

    // Asks the owning description library; none once it has gone.
    std::shared_ptr<KeyframeLibraryItem> libraryItem() const override;
    Properties properties() const override { return _properties; }
    const std::string& libraryName() const override { return _libraryName; }
    std::optional<std::string> name() const override { return _name; }
    int index() const override { return _index; }
    std::optional<std::string> type() const override { return _type; }

protected:
    // Reads the element; a subclass adds its own parts after the base's.
    virtual void decode(const pugi::xml_node& xml, double m);

private:
    pugi::xml_node _xml;
    std::shared_ptr<Environment> _environment;
    std::string _name;
    int _index;
    std::string _type;
    std::string _libraryName;
    Properties _properties;
    std::weak_ptr<const KeyframeXMLLibrary> _library;
};

}  // namespace game
