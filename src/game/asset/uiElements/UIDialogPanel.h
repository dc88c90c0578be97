#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIPanel.h"

namespace game {

class CharacterAsset;
class CharacterPosition;
class ISentenceQueue;
class NamePosition;
class UINamePanel;
class UITextField;

// The dialogue panel of an interview screen ("ui_type" "dialog_panel"): the message
// text ("message_text", or "message_text_single" for a monologue) and the speakers'
// name plates "panel_name_left" and "panel_name_right", which slide in from and out to
// their sides. Each sentence read replaces the whole message; nothing advances by time.
class UIDialogPanel : public UIPanel {
public:
    static inline const std::string SINGLE = "_single";
    static constexpr double ANIMATION_DURATION = 0.3;

    // Fails with a message when a name plate or "message_text" is missing.
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    // The monologue field when `single` (failing when the layout has none), else the
    // message field; the chosen one is cleared and aligned top-left.
    void changeMsgText(bool single = false);
    // False, the text unchanged, when no sentence is queued; else the next sentence
    // becomes the whole message.
    bool readSentences(ISentenceQueue& scene);
    void addCharacter(const CharacterAsset& character, int order);
    void removeCharacter(const CharacterAsset& character, int order);
    void moveCharacter(const CharacterAsset&, int, int) {}
    void bringupCharacter(const CharacterAsset&, const CharacterPosition&) {}
    void setIsActive(const NamePosition& position);

    UITextField* messageText() const { return _messageText; }
    UINamePanel& leftNamePanel() const { return *_left; }
    UINamePanel& rightNamePanel() const { return *_right; }
    float baseWidth() const { return _baseWidth; }

    void destroy() override;

private:
    UITextField* _messageText = nullptr;
    UINamePanel* _left = nullptr;
    UINamePanel* _right = nullptr;
    float _baseWidth = 0;
};

}  // namespace game
