/*
 * Passes a model's announcements on as this object's own, limited to the properties that have a
 * getter.
 */
#include "game/model/binding/ModelPropertySource.h"

namespace game {

ModelPropertySource::ModelPropertySource(std::shared_ptr<INotifyPropertyChanged> model,
                                         std::map<std::string, Getter> getters)
    : _model(std::move(model)), _getters(std::move(getters)) {
    // Without a model nothing is announced, but the getters can still be read.
    if (!_model) return;
    _connection = _model->propertyChangedSignal().add(
        [this](INotifyPropertyChanged*, const std::string& name, const Value&) {
            // The getter is asked instead of using the announced value, so listeners get what a
            // read gives.
            if (hasProperty(name)) _changed.dispatch(this, name, property(name));
        });
}

ModelPropertySource::Value ModelPropertySource::property(const std::string& name) const {
    const auto found = _getters.find(name);
    return found == _getters.end() ? Value() : found->second();
}

}  // namespace game
