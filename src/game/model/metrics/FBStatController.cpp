/*
 * Passes events and purchases to the app-events SDK on Android and iOS and sends nothing
 * elsewhere, turning a price text into a number on the way.
 */
#include "game/model/metrics/FBStatController.h"

#include <cstdlib>

#include "game/GlobalConst.h"

namespace game {

namespace {
bool onDevice() {
    return GlobalConst::IS_ANDROID() || GlobalConst::IS_IOS();
}
}  // namespace

void FBStatController::init() {
    if (onDevice()) _sdk.init(APP_ID);
}

void FBStatController::logEvent(const std::string& name, double value) {
    if (onDevice()) _sdk.logEvent(name, value);
}

double FBStatController::priceNumber(const std::string& price) {
    std::string digits;
    // Text before the first digit is skipped, and the first comma or point after a digit becomes
    // the decimal point: "12,99 USD" gathers "12.99" and stops at the U.
    for (const char c : price) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if ((c == '.' || c == ',') && digits.find('.') == std::string::npos && !digits.empty())
            digits += '.';
        else if (!digits.empty() && c != ' ' && c != '\'' && static_cast<unsigned char>(c) < 0x80)
            break;  // group separators, a no-break space among them, go on; other text ends it
    }
    if (digits.empty()) return 0;
    return std::strtod(digits.c_str(), nullptr);
}

void FBStatController::logPurchase(const std::string& sku, const InAppProduct& product) {
    if (onDevice()) _sdk.logPurchase(priceNumber(product.price), product.currency, sku, product.name);
}

}  // namespace game
