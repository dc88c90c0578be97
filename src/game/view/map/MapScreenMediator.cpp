#include "game/view/map/MapScreenMediator.h"

#include "game/GlobalConst.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/controlMenu/bottom/BottomMenuView.h"
#include "game/view/controlMenu/bottom/PlayerRoomButtonView.h"
#include "game/view/controlMenu/navigation/NavigationPanelView.h"
#include "game/view/controlMenu/right/RightPanelView.h"
#include "game/view/controlMenu/tasksMenu/TasksMenuView.h"
#include "game/view/controlMenu/top/TopMenuView.h"
#include "game/view/map/MapScreenView.h"
#include "game/view/playerRoom/PlayerRoomNavigator.h"
#include "game/view/screen/content/ScreenContent.h"
#include "game/view/utils/ScaleType.h"
#include "game/view/windows/version/WindowVersionInfoView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Log.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

void MapScreenMediator::inject(platform::mvc::Injector& in) {
    _profileReady = in.hasMapping<UserLevel>();
    if (in.hasMapping<PlayerRoomNavigator>()) _navigator = in.getInstance<PlayerRoomNavigator>();
    in.fill(_view, _currentScreen, _assets, _windowsList);
}

void MapScreenMediator::initialize() {
    _registered = true;
    addBottomMenu(*_view, _profileReady, false);
    const auto topMenu = addTopMenu(*_view, _profileReady);
    addTasksMenu(*_view, topMenu);
    addRightPanel(*_view, topMenu);
    addNavigationPanel(*_view, _profileReady);
    addPlayerRoomButton(*_view, _profileReady);
    if (_navigator) _navigator->init();
    _assets->registerRefer(shared_from_this());
}

void MapScreenMediator::resourceList(std::vector<ResourceParam>& list) {
    list.emplace_back(TOWN_URL, ResourceType::KEYFRAME_ZIP, std::string(TOWN_ALIAS));
}

void MapScreenMediator::resourcesComplete(const Items& dictionary) {
    const auto found = dictionary.find(TOWN_ALIAS);
    const auto town = found == dictionary.end()
                          ? nullptr
                          : std::dynamic_pointer_cast<KeyframeZipResourceItem>(found->second);
    if (town && town->library()) {
        try {
            auto content = std::make_shared<ScreenContent>();
            content->setName("town");
            content->setScaleType(ScaleType::MAX_BY_SCREEN);
            _view->addContent(content);
            content->addClip(town->library()->createMovie(TOWN_MOVIE));
        } catch (const std::exception& e) {
            platform::core::Log::error(std::string("MapScreenMediator: no town map: ") + e.what());
        }
    } else {
        platform::core::Log::error(std::string("MapScreenMediator: no town map: ") + TOWN_URL +
                                   " did not load");
    }
    checkVersion();
    const std::shared_ptr<MapScreenView> view = _view;
    _ready.report(*_view, _currentScreen, [view] { view->runCallBack(); });
}

void MapScreenMediator::checkVersion() {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    const platform::core::Value stored = store->get(STORE_VERSION);
    if (stored.isText() && stored.asText() == GlobalConst::BUILD_VERSION) return;
    store->set(STORE_VERSION, GlobalConst::BUILD_VERSION);
    store->flush();
    if (stored.isText()) _windowsList->addWindow(std::make_shared<WindowVersionInfoView>());
}

void MapScreenMediator::destroy() {
    _ready.cancel();
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
}

}  // namespace game
