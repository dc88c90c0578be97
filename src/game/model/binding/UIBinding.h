#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/BindingInfo.h"
#include "game/model/binding/BindingSignal.h"
#include "game/model/binding/BindingSource.h"
#include "game/model/binding/BindingValue.h"
#include "game/model/binding/IBindingTarget.h"
#include "game/model/binding/MultiBinding.h"

namespace platform::display {
class Juggler;
}

namespace game {

// The bindings of one target (a mediator) to its clip.
//
// Event binding: `map` connects each declared handler of the target to the event that its
// name names ("btn_share_onClick" to the `onClick` of the item `btn_share`) and fills each
// callback slot of the clip's items from the target's member of the matching name. A
// mismatch between clip and target fails with "Can'n bind signal ..." or "Can'n bind
// callback ..."; mapping twice without `unmap` fails with "Already mapped".
//
// Value binding: UI properties follow model properties, one-way, two-way, counted
// (animated values, which need the frame loop's juggler) or rendered from a template
// over several values. `unmap` disposes everything, newest first.
class UIBinding {
public:
    explicit UIBinding(IBindingTarget& target, platform::display::Juggler* juggler = nullptr);
    ~UIBinding();
    UIBinding(const UIBinding&) = delete;
    UIBinding& operator=(const UIBinding&) = delete;

    void map(std::shared_ptr<BindingSource> source);
    void unmap();
    bool mapped() const { return _mapped; }
    const std::shared_ptr<BindingSource>& source() const { return _source; }

    // Adds a binding made elsewhere, disposed at `unmap`.
    void bind(std::shared_ptr<IBindingValue> value);
    std::shared_ptr<BindingValue> bindValue(std::shared_ptr<IPropertyObject> ui,
                                            const std::string& uiProperty,
                                            std::shared_ptr<IBindableObject> source,
                                            const std::string& sourceProperty,
                                            std::shared_ptr<const PropertyConverter> converter = {});
    // The same for the UI item of that name in the mapped clip.
    std::shared_ptr<BindingValue> bindValue(const std::string& uiName, const std::string& uiProperty,
                                            std::shared_ptr<IBindableObject> source,
                                            const std::string& sourceProperty,
                                            std::shared_ptr<const PropertyConverter> converter = {});
    std::shared_ptr<BindingValue> bindAnimateValue(std::shared_ptr<IPropertyObject> ui,
                                                   const std::string& uiProperty,
                                                   std::shared_ptr<IBindableObject> source,
                                                   const std::string& sourceProperty,
                                                   const std::string& format = "%d",
                                                   std::shared_ptr<const PropertyConverter> converter = {});
    std::shared_ptr<BindingValue> bindAnimateValue(const std::string& uiName, const std::string& uiProperty,
                                                   std::shared_ptr<IBindableObject> source,
                                                   const std::string& sourceProperty,
                                                   const std::string& format = "%d",
                                                   std::shared_ptr<const PropertyConverter> converter = {});
    std::shared_ptr<BindingValue> bindValueDirectional(
        std::shared_ptr<IBindableObject> ui, const std::string& uiProperty,
        std::shared_ptr<IBindableObject> source, const std::string& sourceProperty,
        std::shared_ptr<const PropertyConverter> converter = {});
    std::shared_ptr<BindingValue> bindValueDirectional(
        const std::string& uiName, const std::string& uiProperty, std::shared_ptr<IBindableObject> source,
        const std::string& sourceProperty, std::shared_ptr<const PropertyConverter> converter = {});
    // Shows a template over several values in the named item's property; add the values
    // to the multi-binding it gives.
    std::shared_ptr<MultiBinding> bindMultiValue(const std::string& uiName, const std::string& uiProperty,
                                                 const std::string& format);
    // Takes the value out of the binding and disposes it.
    void unBind(const std::shared_ptr<IBindingValue>& value);

private:
    std::shared_ptr<UIItem> item(const std::string& uiName) const;
    template <class T>
    std::shared_ptr<T> added(std::shared_ptr<T> value) {
        _values.push_back(value);
        return value;
    }

    IBindingTarget& _target;
    platform::display::Juggler* _juggler;
    BindingInfo _info;
    std::shared_ptr<BindingSource> _source;
    bool _mapped = false;
    std::vector<std::unique_ptr<BindingSignal>> _handlers;
    std::vector<std::shared_ptr<IBindingValue>> _values;
};

}  // namespace game
