/*
 * Turns a connection problem into a window whose texts and button depend on the reason. The texts
 * come from a table compiled into the code, picked by language and then by reason. The button's
 * action is chosen separately in execute, so a new reason needs a branch in texts, and one in
 * execute too unless the caller's action suits it. The finished window reaches the windows list
 * through the fader's release callback.
 */
#include "game/command/connection/ConnectionLost.h"

#include <map>

#include "game/command/storage/Megabytes.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/view/FaderEffector.h"
#include "game/view/windows/CheckConnectWindowView.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// Built into the game, not taken from the localisation files: they must show when the
// texts could not be loaded.
struct LanguageTexts {
    // The table fills these fields by position and they share one type, so a changed order would
    // compile and show the wrong texts.
    const char* attention;
    const char* connectionLost;
    const char* connectionLostButton;
    const char* needDownload;
    const char* serverError;
    const char* techStop;
};

// Built on the first call and kept from then on, so references into it stay valid.
const std::map<std::string, LanguageTexts>& table() {
    static const std::map<std::string, LanguageTexts> texts = {
        {"ru",
         {"ВНИМАНИЕ",
          "Потеряно соединение с интернетом. Пожалуйста проверьте соединение и нажмите \"ИГРАТЬ\"", "ИГРАТЬ",
          "Мы хотим, чтобы игра была красивой! Позвольте приложению загрузить {space}мб дополнительных "
          "ресурсов.",
          "Ошибка при обращении к игровому серверу. Пожалуйста попробуйте позднее",
          "На сервере проводятся технические работы"}},
        {"en",
         {"ATTENTION", "Internet connection required. Please check the connection and click \"PLAY\"", "PLAY",
          "We want the game to look pretty! Allow the app download {space} mb of additional assets.",
          "Server access error. Please try again later.", "The server is undergoing maintenance."}},
        {"fr",
         {"ATTENTION",
          "La connexion internet est perdue. Merci de vérifier la connexion et appuyer sur  \"JOUER\"",
          "JOUER", "Merci de permettre à l'application d'installer  {space}mb de ressources supplémentaires.",
          "Impossible de se connecter au serveur de jeu. Merci de réessayer plus tard",
          "Le serveur est est momentanément indisponible."}},
        {"de",
         {"ACHTUNG",
          "Internetanschluss ist verloren. Prüfen Sie den Anschluss und klicken Sie auf  \"SPIELEN\"",
          "SPIELEN",
          "Wir möchten das Spiel schön machen! Lassen Sie App {space}Mb von zusätzlichen Ressourcen "
          "herunterladen.",
          "Fehler beim Spielserveraufruf. Versuchen Sie bitte später",
          "Auf dem Server erfolgen Wartungsarbeiten."}},
    };
    return texts;
}

}  // namespace

std::optional<ConnectionLost::Texts> ConnectionLost::texts(const std::string& reason,
                                                           const std::string& language,
                                                           const std::optional<double>& size) {
    const auto found = table().find(language);
    // The language must match a key exactly: "de-AT" is not found and reads English. The "en"
    // entry has to stay, as at() throws without it.
    const LanguageTexts& t = found != table().end() ? found->second : table().at("en");
    if (reason == NtfConnectionLost::CONNECTION_LOST)
        return Texts{t.attention, t.connectionLost, t.connectionLostButton};
    if (reason == NtfConnectionLost::SERVER_ERROR) return Texts{t.attention, t.serverError, "OK"};
    if (reason == NtfConnectionLost::TECH_STOP) return Texts{t.attention, t.techStop, "OK"};
    if (reason == NtfConnectionLost::NEED_DOWNLOAD) {
        std::string message = t.needDownload;
        // A size that gives no count is left out.
        const std::optional<long long> megabytes = wholeMegabytes(size);
        const auto at = message.find("{space}");
        // 7 is the length of "{space}". A count of 12 turns the English text into "download 12 mb
        // of additional assets"; without a count the placeholder is replaced by nothing, so the
        // player never sees it.
        if (at != std::string::npos) message.replace(at, 7, megabytes ? std::to_string(*megabytes) : "");
        return Texts{t.attention, message, "OK"};
    }
    // Makes execute log the reason and open no window; the caller's action is then not run either.
    return std::nullopt;
}

void ConnectionLost::execute(const std::string& reason, const std::function<void()>& action,
                             const std::optional<double>& size) {
    const auto shown = texts(reason, LocalizationController::currentLanguage(), size);
    if (!shown) {
        platform::core::Log::error("ConnectionLost: no message for the reason " + reason);
        return;
    }
    // The caller's action survives the choices below only for NEED_DOWNLOAD; for the other three
    // reasons it is dropped.
    std::function<void()> onButton = action;
    // The lambda shares ownership of the restart function, so the button still works when this
    // command is gone.
    if (reason == NtfConnectionLost::CONNECTION_LOST || reason == NtfConnectionLost::SERVER_ERROR)
        onButton = [restart = _hardRestart] { (*restart)(); };
    else if (reason == NtfConnectionLost::TECH_STOP)
        onButton = nullptr;
    auto window = std::make_shared<CheckConnectWindowView>(onButton);
    window->setTitleText(shown->title);
    window->setMessageText(shown->message);
    window->setBtnText(shown->button);
    // The player cannot dismiss the maintenance message, while the windows for the other reasons
    // keep their default.
    if (reason == NtfConnectionLost::TECH_STOP) window->setCanClose(false);
    // Copied to a local so that the lambda captures the list itself and does not depend on this
    // command.
    const std::shared_ptr<WindowsList> windows = _windowsList;
    FaderEffector::release([windows, window] { windows->addWindow(window); });
}

}  // namespace game
