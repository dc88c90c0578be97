#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/APIDataBase/ErrorReportContext.h"
#include "game/APIDataBase/ErrorReportSender.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/model/assets/download/task/AssetTask.h"
#include "game/notify/NtfResourceAdded.h"
#include "game/notify/NtfResourceReferRemoved.h"
#include "game/notify/NtfResourceRemoved.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/WebClient.h"
#include "support/IdleAssets.h"

namespace testsupport {

// Resource items as a loader would hand them over, for fakes of the loader: each is
// injected with what items use and completed with the bytes given (none: a file that
// could not be had). Its reports go nowhere. They are made one by one: one that would
// ask for include files fails to.
class DeliveredItems {
public:
    DeliveredItems() {
        _in.map<platform::runtime::EventLoop>().toValue(_loop);
        _in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>());
        _in.map<game::Platform>().toValue(const_cast<game::Platform&>(game::Platform::ANDROID));
        _in.map<game::Environment>().toSingleton<game::EnvironmentAndroid>();
        _in.map<game::NtfResourceAdded>().asSingleton();
        _in.map<game::NtfResourceRemoved>().asSingleton();
        _in.map<game::NtfResourceReferRemoved>().asSingleton();
        _in.map<game::AssetEnvironmentRoot>().asSingleton();
        _in.map<game::Assets>().toValue(std::make_shared<NoLoader>());
        _in.map<game::ErrorReportSender>().toValue(
            std::make_shared<game::ErrorReportSender>(_web, _context, "http://127.0.0.1:1"));
    }

    template <class Item>
    std::shared_ptr<Item> make(const std::string& fullUrl, const game::ResourceType& type,
                               const std::optional<std::string>& bytes) {
        const game::AssetUrl url(nullptr, "", fullUrl);
        const auto task = std::make_shared<Delivered>(url, type);
        auto item = std::make_shared<Item>(url, task);
        _in.injectInto(item);
        task->deliver(bytes);
        return item;
    }

private:
    // No loader behind the items: a request for includes is refused.
    class NoLoader final : public IdleAssets {
    public:
        void registerRefer(const std::shared_ptr<game::IResourceRefer>&) override {
            throw platform::core::Error("delivered items load no include files");
        }
        void removeRefer(const std::shared_ptr<game::IResourceRefer>&) override {}
        std::shared_ptr<game::ResourceItem> getResourceItem(const std::shared_ptr<game::IResourceRefer>&,
                                                            const game::ResourceParam&) override {
            throw platform::core::Error("delivered items load no files");
        }
    };

    class Delivered final : public game::AssetTask {
    public:
        Delivered(const game::AssetUrl& url, const game::ResourceType& type) : AssetTask(url, type, false) {}
        void register_() override {}
        void deliver(const std::optional<std::string>& bytes) {
            if (bytes)
                setData(game::AssetData::bytes(platform::core::Value::bytes(
                    platform::core::Value::Bytes(bytes->begin(), bytes->end()))));
            fireComplete();
        }
    };

    platform::core::VirtualClock _clock;
    std::shared_ptr<platform::runtime::EventLoop> _loop =
        std::make_shared<platform::runtime::EventLoop>(_clock);
    platform::runtime::WebClient _web{*_loop};
    // Reports of a test name no server configuration, player or network.
    struct NoContext final : game::ErrorReportContext {
        std::string configuration() const override { return {}; }
        std::string userId() const override { return {}; }
        std::string socialNetwork() const override { return {}; }
    } _context;
    platform::mvc::Injector _in;
};

}  // namespace testsupport
