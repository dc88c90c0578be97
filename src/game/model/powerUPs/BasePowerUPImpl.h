/*
 * Gives the power-up interface neutral answers, so a derived kind overrides only what it changes.
 */
#pragma once

#include <memory>

#include "game/model/powerUPs/PowerUP.h"
#include "platform/mvc/Injector.h"

namespace game {

// A power-up that does nothing: its record and its active trigger (false until a kind
// sets it).
class BasePowerUPImpl : public PowerUP, public std::enable_shared_from_this<BasePowerUPImpl> {
public:
    explicit BasePowerUPImpl(std::shared_ptr<PowerUPAsset> asset);
    ~BasePowerUPImpl() override;

    // Empty here; a kind that needs services overrides it.
    virtual void inject(platform::mvc::Injector& in);
    void register_() override {}
    void remove() override {}
    void execute() override {}

    const std::shared_ptr<PowerUPAsset>& asset() const override { return _asset; }
    const std::shared_ptr<Trigger>& activeTrigger() const override { return _activeTrigger; }
    int32_t count() const override { return 0; }
    // The value is dropped: the count stays 0 and no change is signalled.
    void setCount(int32_t) override {}
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

private:
    std::shared_ptr<PowerUPAsset> _asset;
    // Created in the constructor, so it exists before injection and registration.
    std::shared_ptr<Trigger> _activeTrigger;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
