/*
 * Looks each value up when a report asks for it and keeps no copy, so a changed user id shows in
 * the next report.
 */
#include "game/APIDataBase/ServerReportContext.h"

#include "game/APIDataBase/RequestBuilder.h"
#include "game/model/social/SocialController.h"

namespace game {

std::string ServerReportContext::configuration() const {
    return RequestBuilder::configuration();
}
std::string ServerReportContext::userId() const {
    return RequestBuilder::user_id();
}
std::string ServerReportContext::socialNetwork() const {
    return SocialController::getSocialNetwork();
}

}  // namespace game
