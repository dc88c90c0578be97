#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/utils/immutable/PointImt.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Injector.h"

namespace game {

class Environment;
class KeyframeShapeType;

// A named shape of a library item ("shape" in the description): a marker that the
// older UI-item layer finds by name. The base has no geometry: its x, y, width, height
// and points raise NotImplementsError.
class KeyframeShape {
public:
    KeyframeShape(const pugi::xml_node& xml, const KeyframeShapeType& type);
    virtual ~KeyframeShape() = default;
    KeyframeShape(const KeyframeShape&) = delete;
    KeyframeShape& operator=(const KeyframeShape&) = delete;

    void inject(platform::mvc::Injector& in);
    // Reads the geometry (scaled by the environment's multiplier) and releases the XML.
    void init();

    const std::string& name() const { return _name; }
    const KeyframeShapeType& type() const { return *_type; }
    virtual double x() const;
    virtual double y() const;
    virtual double width() const;
    virtual double height() const;
    virtual std::vector<PointImt> points() const;
    platform::display::Rect rectangle() const;

protected:
    // The kind's geometry from the element, its lengths times m.
    virtual void readGeometry(const pugi::xml_node& xml, double m);

private:
    pugi::xml_node _xml;
    std::string _name;
    const KeyframeShapeType* _type;
    std::shared_ptr<Environment> _environment;
};

}  // namespace game
