/*
 * Requests a skin at init and comes to life when it arrives. skinArrived checks the skin, binds
 * it, writes the balance and then follows the currency model, each change leading back to
 * writeAmount. Subclasses supply the skin name, button name, currency, amount and model.
 */
#include "game/asset/uiElements/UIMoneyBase.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/model/binding/UIBinding.h"
#include "game/model/windows/BankWindowFactory.h"
#include "game/model/windows/WindowsList.h"
#include "platform/core/Error.h"
#include "platform/mvc/TypeName.h"

namespace game {

UIMoneyBase::UIMoneyBase() = default;
UIMoneyBase::~UIMoneyBase() = default;

void UIMoneyBase::inject(platform::mvc::Injector& in) {
    UIItemSprite::inject(in);
    injectSkinLoader(in);
    in.fill(_windowsList, _bankWindows);
}

void UIMoneyBase::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIItemSprite::declareUIPostConstruct(table);
    table.postConstruct("init", &UIMoneyBase::init);
}

void UIMoneyBase::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    requestSkin(std::dynamic_pointer_cast<IResourceRefer>(sharedSelf()));
}

std::string UIMoneyBase::skinOwner() const {
    // typeid on the object itself gives the concrete subclass, so errors name the actual counter.
    return platform::mvc::demangle(typeid(*this)) + " " + DisplayObject::name();
}

std::string UIMoneyBase::currencyText() const {
    return _valueField ? _valueField->text() : std::string();
}

void UIMoneyBase::skinArrived(UILibrary& library) {
    const std::string name = skinName();
    auto skin = library.createClip(name);
    // The required field is checked before any member is set, so a skin without it is disposed and
    // leaves the counter as it was.
    auto* field = dynamic_cast<UITextField*>(skin->getChildByName("currency_value"));
    if (!field) {
        skin->dispose();
        throw platform::core::Error(skinOwner() + ": the skin " + name + " has no text field currency_value");
    }
    // The button is optional in the skin; a missing "button" property compares unequal to "true"
    // and hides it.
    if (auto* plus = skin->getChildByName(plusButtonName()))
        plus->setVisible(elementAsset()->property("button") == "true");
    auto binding = std::make_unique<UIBinding>(*this);
    try {
        binding->map(skin);
    } catch (...) {
        // Mapping may fail halfway, so what was bound is undone before the skin it refers to is
        // disposed.
        binding->unmap();
        skin->dispose();
        throw;
    }
    _skin = skin;
    _valueField = field;
    _binding = std::move(binding);
    // Written before the skin is added, so it never appears with a placeholder amount.
    writeAmount();
    _changed = currencyModel().propertyChangedSignal().add(
        [this](INotifyPropertyChanged*, const std::string&, const platform::core::Value&) { writeAmount(); });
    addChild(skin);
}

void UIMoneyBase::writeAmount() {
    if (_valueField) _valueField->setText(std::to_string(amount()));
}

void UIMoneyBase::openBank() {
    _windowsList->addWindow(_bankWindows->createBankWindow(currency()));
}

void UIMoneyBase::destroy() {
    // The listener holds a bare this and writes to the field, so it goes first.
    _changed.reset();
    releaseSkinRequest();
    if (_binding) _binding->unmap();
    _binding.reset();
    // Points into the skin without owning it, so it is cleared before the skin is disposed.
    _valueField = nullptr;
    if (_skin) {
        _skin->removeFromParent();
        _skin->dispose();
        _skin.reset();
    }
    UIItemSprite::destroy();
}

}  // namespace game
