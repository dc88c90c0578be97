#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/mvc/Injector.h"

namespace game {

class Assets;
class UILibrary;

// A control whose look comes from the shared skin pack: it asks the loader for the pack
// when it is built, takes its skin from the pack's library when the pack is ready and
// lets go of the request at once (the pack is on the loader's cached list, so it stays in
// memory and every later control gets it from there). A control that withdraws its
// request before the pack arrives never gets its skin.
class InterfaceElemsRefer : public IResourceRefer {
public:
    static constexpr const char* URL = "app:/common/x1/interface_elems.zip";

    // A foreground request of the pack, keyed by its address.
    static ResourceParam request();

    void resourceList(std::vector<ResourceParam>& list) override;
    // Hands the pack's library to `skinArrived`, then releases the request, also when the
    // skin could not be made (the loader reports that failure).
    void resourcesComplete(const Items& dictionary) override;

    bool skinRequested() const { return _requested; }

protected:
    void injectSkinLoader(platform::mvc::Injector& in);
    // Registers with the loader; the pack may complete on a later turn.
    void requestSkin(const std::shared_ptr<IResourceRefer>& self);
    // Withdraws the request when it still stands.
    void releaseSkinRequest();

    virtual void skinArrived(UILibrary& library) = 0;
    // The control as error messages name it.
    virtual std::string skinOwner() const = 0;

private:
    std::shared_ptr<Assets> _assets;
    std::weak_ptr<IResourceRefer> _self;
    bool _requested = false;
};

}  // namespace game
