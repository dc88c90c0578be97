#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/asset/uiElements/InterfaceElemsRefer.h"
#include "game/asset/xmlui/UIItemSprite.h"
#include "game/model/binding/IBindingTarget.h"
#include "game/model/binding/INotifyPropertyChanged.h"
#include "platform/mvc/Signal.h"

namespace game {

class BankWindowFactory;
class UIBinding;
class UIClip;
class UITextField;
class WindowsList;

// A currency counter of a window: its skin from the shared skin pack shows the player's
// balance in "currency_value" (a plain decimal integer), rewritten on every change of the
// balance, and a plus button, shown only when the element's "button" is "true", whose
// tap opens the bank window of the currency. The counter is live from the skin's arrival
// until it is destroyed.
class UIMoneyBase : public UIItemSprite, public InterfaceElemsRefer, public IBindingTarget {
public:
    UIMoneyBase();
    ~UIMoneyBase() override;

    void inject(platform::mvc::Injector& in) override;
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;
    void declareBindings(BindingDeclarations&) const override {}

    // The skin clip, none before the pack arrived.
    const std::shared_ptr<UIClip>& skin() const { return _skin; }
    // The balance's text, "" before the skin arrived.
    std::string currencyText() const;

    // Stops following the balance, withdraws the pack request, unbinds and disposes the
    // skin, then destroys the control.
    void destroy() override;

protected:
    virtual std::string skinName() const = 0;
    virtual std::string plusButtonName() const = 0;
    // "hard" or "soft", as the bank window takes it.
    virtual std::string currency() const = 0;
    virtual int32_t amount() const = 0;
    virtual INotifyPropertyChanged& currencyModel() = 0;

    // The plus button's tap.
    void openBank();

    void skinArrived(UILibrary& library) override;
    std::string skinOwner() const override;

private:
    void writeAmount();

    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<BankWindowFactory> _bankWindows;
    std::shared_ptr<UIClip> _skin;
    UITextField* _valueField = nullptr;
    std::unique_ptr<UIBinding> _binding;
    platform::mvc::ScopedConnection _changed;
};

}  // namespace game
