#pragma once

#include <memory>
#include <string>

#include "game/model/binding/BindingValue.h"

namespace game {

// The two-way binding: a one-way binding that also writes the object's announced changes
// of its property back into the source, unconverted, when the source holds a value that
// is not loosely equal. Each side writes only values that differ, so a change goes round
// once and stops.
class BindingDirectionalValue : public BindingValue {
public:
    BindingDirectionalValue(std::shared_ptr<IBindableObject> object, std::string uiProperty,
                            std::shared_ptr<IBindableObject> source, std::string sourceProperty,
                            std::shared_ptr<const PropertyConverter> converter = {});

    void dispose() override;

private:
    platform::mvc::ScopedConnection _objectConnection;
};

}  // namespace game
