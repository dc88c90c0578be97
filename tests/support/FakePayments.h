#pragma once

#include <string>
#include <vector>

#include "game/model/social/implementation/BasePayments.h"

namespace testsupport {

// A payments adapter driven by the test: it connects when told, lists the products it
// is given, records the purchases started and consumed, and completes a purchase with
// the record the test gives.
class FakePayments : public game::BasePayments {
public:
    std::vector<std::string> started;
    std::vector<std::string> consumed;
    int inits = 0;

    void init() override { ++inits; }
    void startPurchase(const std::string& sku) override { started.push_back(sku); }
    void consumePurchase(const std::string& token) override { consumed.push_back(token); }

    void connect() { _inited = true; }
    void addProduct(const game::InAppProduct& product) { _products[product.sku] = product; }
    void complete(const platform::core::Value& purchase) {
        _purchases->add(purchase);
        _purchaseCompleteSignal.dispatch();
    }
};

}  // namespace testsupport
