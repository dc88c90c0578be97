#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/model/windows/IWindow.h"

namespace game {

class SpecialOffer;

// Makes the window that shows one special offer. The window is a view: the view's own
// factory is mapped for the model, which knows the offer windows on the windows list by
// their name and by the offer they show.
class SpecialOfferWindowFactory {
public:
    using Make = std::function<std::shared_ptr<IWindow>(const std::shared_ptr<SpecialOffer>&)>;
    using OfferOf = std::function<std::shared_ptr<SpecialOffer>(const IWindow&)>;

    SpecialOfferWindowFactory(std::string windowName, Make make, OfferOf offerOf)
        : _windowName(std::move(windowName)), _make(std::move(make)), _offerOf(std::move(offerOf)) {}

    std::shared_ptr<IWindow> createWindow(const std::shared_ptr<SpecialOffer>& offer) const {
        return _make(offer);
    }
    const std::string& windowName() const { return _windowName; }
    // The offer an offer window shows; none for another window.
    std::shared_ptr<SpecialOffer> offerOf(const IWindow& window) const { return _offerOf(window); }

private:
    std::string _windowName;
    Make _make;
    OfferOf _offerOf;
};

}  // namespace game
