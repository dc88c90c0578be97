#include "game/model/assets/AssetTasksFabricWebImpl.h"

#include "platform/runtime/WebRequest.h"

namespace game {

namespace {

using platform::core::Value;
using platform::runtime::WebRequest;

// A GET of the address; any answer outside 2xx, or none, is a failure.
class WebFileTask final : public AssetLoadTask {
public:
    WebFileTask(platform::runtime::WebClient& web, std::string url, bool background)
        : AssetLoadTask(std::move(url), background), _web(web) {}

    void start(Done done) override {
        auto request = WebRequest::create(WebRequest::Method::Get, url());
        request->onComplete([done](const WebRequest::Response& response) {
            done(Value::bytes(Value::Bytes(response.body.begin(), response.body.end())), "");
        });
        request->onFailure([done, address = WebRequest::loggableAddress(url())](const WebRequest::Failure& failure) {
            done(Value(), "cannot load " + address + ": " + failure.message);
        });
        _web.send(std::move(request));
    }

private:
    platform::runtime::WebClient& _web;
};

}  // namespace

std::shared_ptr<AssetLoadTask> AssetTasksFabricWebImpl::createTask(const std::string& url, const ResourceType&,
                                                                   bool loadInBackground) {
    return std::make_shared<WebFileTask>(*_web, url, loadInBackground);
}

}  // namespace game
