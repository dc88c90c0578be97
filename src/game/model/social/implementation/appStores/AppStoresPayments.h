#pragma once

#include "game/model/social/implementation/BasePayments.h"
#include "platform/core/Liveness.h"
#include "platform/native/BillingSdk.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class TrelvoController;

// The payments adapter over the stores' billing service. A failed connection is tried
// again 5000 ms later, without end. A purchase is never consumed here: it stays with
// the store until the game server has confirmed it (the purchase report consumes it).
class AppStoresPayments : public BasePayments {
public:
    static constexpr double INIT_RETRY_MS = 5000;

    AppStoresPayments(platform::native::BillingSdk& billing, platform::runtime::EventLoop& loop,
                      TrelvoController* trelvo);
    ~AppStoresPayments() override;
    AppStoresPayments(const AppStoresPayments&) = delete;
    AppStoresPayments& operator=(const AppStoresPayments&) = delete;

    void init() override;
    void startPurchase(const std::string& sku) override;
    void consumePurchase(const std::string& token) override;

private:
    void connected();

    platform::native::BillingSdk& _billing;
    platform::runtime::EventLoop& _loop;
    TrelvoController* _trelvo;
    platform::runtime::EventLoop::Handle _retry = 0;
    platform::core::Liveness _liveness;
};

}  // namespace game
