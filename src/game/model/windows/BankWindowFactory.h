#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace game {

class IWindow;

// Makes the bank window of a currency ("hard" or "soft"), which the money counters of
// the UI packs open from their plus button. The window is a view: the view's own factory
// is mapped for the packages below it.
class BankWindowFactory {
public:
    using Make = std::function<std::shared_ptr<IWindow>(const std::string& currency)>;

    explicit BankWindowFactory(Make make) : _make(std::move(make)) {}

    std::shared_ptr<IWindow> createBankWindow(const std::string& currency) const { return _make(currency); }

private:
    Make _make;
};

}  // namespace game
