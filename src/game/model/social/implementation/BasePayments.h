/*
 * Supplies a payments adapter with ready accessors over protected state, so that a derived class
 * fills the fields and overrides just the operations its store needs. Left as it is, it reports
 * itself not initialised, offers no products and sends neither signal.
 */
#pragma once

#include <memory>

#include "game/model/social/interfaces/IPayments.h"

namespace game {

// The state every payments adapter shares; its operations do nothing.
class BasePayments : public IPayments {
public:
    void init() override {}
    void startPurchase(const std::string&) override {}
    void consumePurchase(const std::string&) override {}
    const std::map<std::string, InAppProduct>& products() const override { return _products; }
    const std::shared_ptr<PendingPurchases>& purchases() override { return _purchases; }
    platform::mvc::Signal<>& initSignal() override { return _initSignal; }
    platform::mvc::Signal<>& purchaseCompleteSignal() override { return _purchaseCompleteSignal; }
    bool isInited() const override { return _inited; }
    std::string storeName() const override { return ""; }

protected:
    bool _inited = false;
    std::map<std::string, InAppProduct> _products;
    // Created together with the adapter, so the purchase list can be used before `init` has run.
    std::shared_ptr<PendingPurchases> _purchases = std::make_shared<PendingPurchases>();
    platform::mvc::Signal<> _initSignal;
    platform::mvc::Signal<> _purchaseCompleteSignal;
};

}  // namespace game
