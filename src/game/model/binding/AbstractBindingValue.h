#pragma once

#include <memory>
#include <string>

#include "game/model/binding/IBindingValue.h"
#include "game/model/binding/IPropertyObject.h"
#include "platform/mvc/Signal.h"

namespace game {

// A binding that follows one property of a source: an announcement of that property
// calls `sourceChanged`, others are ignored. Disposing destroys a destroyable source (a
// multi-binding goes with the binding that shows it) and stops following.
class AbstractBindingValue : public IBindingValue {
public:
    AbstractBindingValue(std::shared_ptr<IBindableObject> source, std::string sourceProperty);

    void dispose() override;

    const std::shared_ptr<IBindableObject>& source() const { return _source; }
    const std::string& sourceProperty() const { return _sourceProperty; }

protected:
    // Raises NotImplementsError: each kind of binding says what a change does.
    virtual void sourceChanged();

private:
    std::shared_ptr<IBindableObject> _source;
    std::string _sourceProperty;
    platform::mvc::ScopedConnection _connection;
    bool _disposed = false;
};

}  // namespace game
