#pragma once

#include <memory>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/model/assets/download/task/AssetTask.h"
#include "platform/core/Clock.h"
#include "platform/runtime/WebClient.h"
#include "platform/runtime/WebRequest.h"

namespace game {

// Fetches a file from the asset server past every cache: the full address with "?" and
// the current time in milliseconds, the query "cache=no+cache" and the header
// "pragma: no-cache". The data is the answer's bytes. No answer, or one outside 2xx,
// sends one failure report and completes with no data.
class AssetTaskWebImpl : public AssetTask {
public:
    using AssetTask::AssetTask;

    void inject(platform::mvc::Injector& in) override { in.fill(_web, _clock, _reports); }
    void register_() override;
    void remove() override;

    // The address asked for at `nowMs`.
    static std::string requestAddress(const std::string& fullUrl, double nowMs);

private:
    void finish(AssetData data);

    std::shared_ptr<platform::runtime::WebClient> _web;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<ErrorReportSender> _reports;
    std::shared_ptr<platform::runtime::WebRequest> _request;
};

}  // namespace game
