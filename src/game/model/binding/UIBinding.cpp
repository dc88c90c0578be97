/*
 * Ties a target to a clip by joined names and keeps what it makes in two lists, event connections
 * and value bindings. map gathers the clip's events and fills the callback slots item by item,
 * then connects the handlers. The value methods that take a UI name need a mapped source, since
 * they look the item up there; those that take an object do not. unmap, also run by the
 * destructor, empties both lists.
 */
#include "game/model/binding/UIBinding.h"

#include <algorithm>
#include <map>
#include <typeinfo>

#include "game/model/binding/AnimationValue.h"
#include "game/model/binding/BindingDirectionalValue.h"
#include "game/model/binding/UIEvents.h"
#include "game/model/text/Formatter.h"
#include "platform/core/Error.h"
#include "platform/mvc/TypeName.h"

namespace game {

using platform::core::Error;

// Neither the target nor the juggler is owned; the juggler may be null as long as no animated
// value is bound.
UIBinding::UIBinding(IBindingTarget& target, platform::display::Juggler* juggler)
    : _target(target), _juggler(juggler), _info(target) {}

// Callers can still hold the shared value bindings, so dropping the list alone would not end them;
// they have to be disposed.
UIBinding::~UIBinding() {
    unmap();
}

void UIBinding::map(std::shared_ptr<BindingSource> source) {
    _source = std::move(source);
    if (!_source) return;
    if (_mapped) throw Error("Already mapped");
    // Set before the work that can throw: after a failed map the binding counts as mapped, and
    // unmap has to run before the next try.
    _mapped = true;

    std::map<std::string, UIEventSignal> events;
    for (const std::shared_ptr<UIItem>& item : _source->uiList()) {
        const UIEvents declared(*item);
        const std::string itemName = item->name();
        // Joined names can clash, and the later one wins: item a with event b_c and item a_b with
        // event c both give a_b_c.
        for (const UIEvenInfo& event : declared.eventsList())
            events.insert_or_assign(Formatter::format("%s_%s", itemName, event.name()),
                                    event.signalOf(*item));
        for (const UICallbackInfo& callback : declared.callbackList()) {
            const std::string memberName = Formatter::format("%s_%s", itemName, callback.name());
            // Every declared callback needs a member in the target, while an event that no handler
            // names is simply left unconnected.
            const BindingDeclarations::Member* member = _info.member(memberName);
            if (!member || !callback.store(*item, member->function(_target)))
                throw Error(Formatter::format("Can'n bind callback %s.%s(...) for %s", _info.className(),
                                              memberName, declared.className()));
        }
    }
    // Runs after the item loop, because a handler may name an event of any item.
    for (const BindingDeclarations::Handler& handler : _info.handlers()) {
        const auto event = events.find(handler.name);
        platform::mvc::Connection connection;
        if (event == events.end() || !handler.connect(_target, event->second, connection))
            throw Error(Formatter::format("Can'n bind signal %s.%s(...)", _info.className(), handler.name));
        _handlers.push_back(std::make_unique<BindingSignal>(std::move(connection)));
    }
}

void UIBinding::unmap() {
    _mapped = false;
    _source.reset();
    while (!_handlers.empty()) {
        _handlers.back()->dispose();
        _handlers.pop_back();
    }
    while (!_values.empty()) {
        // Out of the list before dispose, so a nested unBind of the same value does not find it
        // there and dispose it twice.
        const auto value = std::move(_values.back());
        _values.pop_back();
        value->dispose();
    }
}

void UIBinding::bind(std::shared_ptr<IBindingValue> value) {
    if (value) _values.push_back(std::move(value));
}

// Never gives null: without a mapped source, or for a name the clip lacks, it throws.
std::shared_ptr<UIItem> UIBinding::item(const std::string& uiName) const {
    std::shared_ptr<UIItem> found = _source ? _source->getUIItem(uiName) : nullptr;
    if (!found)
        throw Error(Formatter::format("%s binds the UI item %s, which its clip does not hold",
                                      _info.className(), uiName));
    return found;
}

std::shared_ptr<BindingValue> UIBinding::bindValue(std::shared_ptr<IPropertyObject> ui,
                                                   const std::string& uiProperty,
                                                   std::shared_ptr<IBindableObject> source,
                                                   const std::string& sourceProperty,
                                                   std::shared_ptr<const PropertyConverter> converter) {
    return added(std::make_shared<BindingValue>(std::move(ui), uiProperty, std::move(source), sourceProperty,
                                                std::move(converter)));
}

std::shared_ptr<BindingValue> UIBinding::bindValue(const std::string& uiName, const std::string& uiProperty,
                                                   std::shared_ptr<IBindableObject> source,
                                                   const std::string& sourceProperty,
                                                   std::shared_ptr<const PropertyConverter> converter) {
    return bindValue(item(uiName), uiProperty, std::move(source), sourceProperty, std::move(converter));
}

std::shared_ptr<BindingValue> UIBinding::bindAnimateValue(
    std::shared_ptr<IPropertyObject> ui, const std::string& uiProperty,
    std::shared_ptr<IBindableObject> source, const std::string& sourceProperty, const std::string& format,
    std::shared_ptr<const PropertyConverter> converter) {
    if (!_juggler)
        throw Error(_info.className() +
                    " binds an animated value, but its binding has no juggler to count on");
    // The animated value stands between model and view: it follows the source, and the view
    // follows its `value`, so the converter gets the animated value and not the source's own.
    const auto animated = AnimationValue::create(*_juggler, format);
    animated->bind(std::move(source), sourceProperty);
    return bindValue(std::move(ui), uiProperty, animated, "value", std::move(converter));
}

std::shared_ptr<BindingValue> UIBinding::bindAnimateValue(
    const std::string& uiName, const std::string& uiProperty, std::shared_ptr<IBindableObject> source,
    const std::string& sourceProperty, const std::string& format,
    std::shared_ptr<const PropertyConverter> converter) {
    return bindAnimateValue(item(uiName), uiProperty, std::move(source), sourceProperty, format,
                            std::move(converter));
}

std::shared_ptr<BindingValue> UIBinding::bindValueDirectional(
    std::shared_ptr<IBindableObject> ui, const std::string& uiProperty,
    std::shared_ptr<IBindableObject> source, const std::string& sourceProperty,
    std::shared_ptr<const PropertyConverter> converter) {
    return added(std::make_shared<BindingDirectionalValue>(std::move(ui), uiProperty, std::move(source),
                                                           sourceProperty, std::move(converter)));
}

std::shared_ptr<BindingValue> UIBinding::bindValueDirectional(
    const std::string& uiName, const std::string& uiProperty, std::shared_ptr<IBindableObject> source,
    const std::string& sourceProperty, std::shared_ptr<const PropertyConverter> converter) {
    const std::shared_ptr<UIItem> found = item(uiName);
    // A two-way binding has to hear the view's changes too, so the item must also be an
    // IBindableObject.
    auto observable = std::dynamic_pointer_cast<IBindableObject>(found);
    if (!observable) {
        const UIItem& plain = *found;
        throw Error(Formatter::format("%s binds %s both ways, but %s announces no changes", _info.className(),
                                      uiName, platform::mvc::demangle(typeid(plain))));
    }
    return bindValueDirectional(std::move(observable), uiProperty, std::move(source), sourceProperty,
                                std::move(converter));
}

// The view is bound to `result` before the template has any variables; each value written later
// announces `result` again. The caller gets the template object and not its binding, so unBind
// cannot take it out and it stays until unmap.
std::shared_ptr<MultiBinding> UIBinding::bindMultiValue(const std::string& uiName,
                                                        const std::string& uiProperty,
                                                        const std::string& format) {
    const std::shared_ptr<UIItem> found = item(uiName);
    auto multi = std::make_shared<MultiBinding>(format);
    bindValue(found, uiProperty, multi, "result");
    return multi;
}

// Matches by pointer. A value that is not in the list is left alone, so one already taken out is
// not disposed again.
void UIBinding::unBind(const std::shared_ptr<IBindingValue>& value) {
    const auto it = std::find(_values.begin(), _values.end(), value);
    if (it == _values.end()) return;
    _values.erase(it);
    value->dispose();
}

}  // namespace game
