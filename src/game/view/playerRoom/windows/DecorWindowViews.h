#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class Decor;
class DecorUpgaradeAsset;

// The decor window: the comparison of a piece's reached level with its next one, the
// next upgrade's time and price, the row of every level of the piece, and the button that
// starts the upgrade (or leads to the one running on another piece).
class WindowDecorView : public BaseWindowView {
public:
    explicit WindowDecorView(std::shared_ptr<Decor> decor);
    ~WindowDecorView() override;

    const std::shared_ptr<Decor>& decor() const { return _decor; }

private:
    std::shared_ptr<Decor> _decor;
};

// The running upgrade of one piece: the level it has and the one being built, the time
// left and the speed-up for hard currency.
class WindowDecorUpgradeView : public BaseWindowView {
public:
    explicit WindowDecorUpgradeView(std::shared_ptr<Decor> decor);
    ~WindowDecorUpgradeView() override;

    const std::shared_ptr<Decor>& decor() const { return _decor; }

private:
    std::shared_ptr<Decor> _decor;
};

// The level choice: the level the apartment shows beside a reached level offered instead;
// choosing costs nothing. It is drawn from the decor window's pack.
class WindowDecorSelectView : public BaseWindowView {
public:
    WindowDecorSelectView(std::shared_ptr<Decor> decor, std::shared_ptr<DecorUpgaradeAsset> upgradeAsset);
    ~WindowDecorSelectView() override;

    const std::shared_ptr<Decor>& decor() const { return _decor; }
    const std::shared_ptr<DecorUpgaradeAsset>& upgradeAsset() const { return _upgradeAsset; }

private:
    std::shared_ptr<Decor> _decor;
    std::shared_ptr<DecorUpgaradeAsset> _upgradeAsset;
};

// A row of every piece of the apartment with its next level.
class WindowDecorListView : public BaseWindowView {
public:
    WindowDecorListView();
    ~WindowDecorListView() override;
};

// The congratulation on a finished upgrade, over the apartment only.
class WindowDecorCompleteView : public BaseWindowView {
public:
    explicit WindowDecorCompleteView(std::shared_ptr<Decor> decor);
    ~WindowDecorCompleteView() override;

    const std::shared_ptr<Decor>& decor() const { return _decor; }

private:
    std::shared_ptr<Decor> _decor;
};

// A piece at its last level.
class WindowDecorMaxView : public BaseWindowView {
public:
    explicit WindowDecorMaxView(std::shared_ptr<Decor> decor);
    ~WindowDecorMaxView() override;

    const std::shared_ptr<Decor>& decor() const { return _decor; }

private:
    std::shared_ptr<Decor> _decor;
};

}  // namespace game
