/*
 * Holds the splash wording for four languages as one XML literal and turns a single language of it
 * into a WaitingSplashTexts. The caller passes the document in, usually the one infoXML returns,
 * and read parses it afresh on each call, walks the language elements until one matches and copies
 * its strings out. Nothing is kept between calls, so the result does not depend on the parsed
 * tree, which is gone when read returns. Attributes are found by their order and child elements by
 * their names, so the two kinds of edit to the document carry different risks.
 */
#include "game/view/preloader/WaitingSplashTexts.h"

#include <pugixml.hpp>

#include "platform/core/Log.h"

namespace game {

namespace {

// The raw literal ends only at a closing parenthesis followed by xml and a quote, so the quotes
// and parentheses of ordinary texts need no escaping. XML's own rules still hold: an ampersand or
// a less-than sign in a text must be written as an entity, or the whole document stops parsing for
// every language. The word loadText names both the second attribute of a language and its repeated
// child elements, and read treats them separately.
constexpr std::string_view INFO_XML = R"xml(<?xml version="1.0" encoding="utf-8"?>
<config>
  <language name="ru" loadText="Загрузка" unpack="Распаковка ресурсов" check="Проверка ресурсов">
    <hint>Ищите предметы по силуэтам: контур подскажет форму.</hint>
    <hint>Лупа показывает один спрятанный предмет.</hint>
    <hint>Быстрые находки подряд дают больше очков.</hint>
    <hint>Частые промахи ненадолго блокируют поиск.</hint>
    <hint>Фонарик помогает в ночных комнатах.</hint>
    <hint>Энергия восстанавливается со временем.</hint>
    <hint>Собирайте коллекции, чтобы получить награды.</hint>
    <hint>Друзья могут присылать подарки каждый день.</hint>
    <hint>Лаборатория раскрывает улики из найденных предметов.</hint>
    <hint>Повышайте мастерство комнаты, чтобы открыть новые режимы.</hint>
    <loadText nextTime="8">Изучаем материалы дела</loadText>
    <loadText nextTime="8">Опрашиваем свидетелей</loadText>
    <loadText nextTime="8">Проверяем алиби</loadText>
    <loadText nextTime="8">Собираем улики</loadText>
    <loadText nextTime="8">Снимаем отпечатки пальцев</loadText>
    <loadText nextTime="8">Сверяем показания</loadText>
    <loadText nextTime="8">Ищем мотив</loadText>
    <loadText nextTime="8">Составляем фоторобот</loadText>
    <loadText nextTime="8">Осматриваем место происшествия</loadText>
    <loadText nextTime="8">Запрашиваем архивы</loadText>
    <loadText nextTime="8">Готовим ордер</loadText>
    <loadText nextTime="8">Выезжаем на задание</loadText>
    <update label="Доступно обновление" info="Новая версия игры доступна для загрузки. Пожалуйста, обновите приложение." btn="обновить"/>
    <firstLoad>Первая загрузка приложения может занять несколько минут, в дальнейшем загрузка будет происходить значительно быстрее</firstLoad>
  </language>
  <language name="en" loadText="Loading" unpack="Unpacking resources" check="Resource check">
    <hint>Look for items by their outlines: the silhouette shows the shape.</hint>
    <hint>The magnifier shows one hidden item.</hint>
    <hint>Quick finds in a row score more points.</hint>
    <hint>Too many misses block the search for a moment.</hint>
    <hint>The flashlight helps in night rooms.</hint>
    <loadText nextTime="8">Studying the case files</loadText>
    <loadText nextTime="8">Questioning witnesses</loadText>
    <loadText nextTime="8">Checking alibis</loadText>
    <loadText nextTime="8">Collecting evidence</loadText>
    <loadText nextTime="8">Taking fingerprints</loadText>
    <loadText nextTime="8">Visiting the crime scene</loadText>
    <update label="Update available" info="A new version of the game is available. Please update the application." btn="update"/>
    <firstLoad>The first start of the application may take a few minutes; later starts are much faster</firstLoad>
  </language>
  <language name="fr" loadText="Chargement" unpack="Décompression des ressources" check="Vérification des ressources">
    <hint>Cherchez les objets par leur silhouette : le contour montre la forme.</hint>
    <hint>La loupe montre un objet caché.</hint>
    <hint>Des trouvailles rapides à la suite rapportent plus de points.</hint>
    <hint>Trop d'erreurs bloquent la recherche un instant.</hint>
    <hint>La lampe torche aide dans les pièces de nuit.</hint>
    <loadText nextTime="8">Étude du dossier</loadText>
    <loadText nextTime="8">Interrogatoire des témoins</loadText>
    <loadText nextTime="8">Vérification des alibis</loadText>
    <loadText nextTime="8">Collecte des indices</loadText>
    <loadText nextTime="8">Relevé des empreintes</loadText>
    <loadText nextTime="8">Visite de la scène de crime</loadText>
    <update label="Mise à jour disponible" info="Une nouvelle version du jeu est disponible. Veuillez mettre à jour l'application." btn="mettre à jour"/>
    <firstLoad>Le premier lancement de l'application peut prendre quelques minutes ; les suivants seront bien plus rapides</firstLoad>
  </language>
  <language name="de" loadText="Laden" unpack="Ressourcen werden entpackt" check="Ressourcenprüfung">
    <hint>Sucht Gegenstände nach ihrem Umriss: die Silhouette zeigt die Form.</hint>
    <hint>Die Lupe zeigt einen versteckten Gegenstand.</hint>
    <hint>Schnelle Funde hintereinander bringen mehr Punkte.</hint>
    <hint>Zu viele Fehlklicks sperren die Suche kurz.</hint>
    <hint>Die Taschenlampe hilft in Nachträumen.</hint>
    <loadText nextTime="8">Die Fallakte wird gelesen</loadText>
    <loadText nextTime="8">Zeugen werden befragt</loadText>
    <loadText nextTime="8">Alibis werden geprüft</loadText>
    <loadText nextTime="8">Beweise werden gesammelt</loadText>
    <loadText nextTime="8">Fingerabdrücke werden genommen</loadText>
    <loadText nextTime="8">Der Tatort wird besichtigt</loadText>
    <update label="Update verfügbar" info="Eine neue Version des Spiels ist verfügbar. Bitte aktualisiere die Anwendung." btn="aktualisieren"/>
    <firstLoad>Der erste Start der Anwendung kann einige Minuten dauern, spätere Starts gehen deutlich schneller</firstLoad>
  </language>
</config>
)xml";

// The attribute at a position, read as the document was written.
std::string attributeAt(const pugi::xml_node& node, int position) {
    // Positions count from 0 in document order. For the English element, position 0 gives "en", 1
    // gives "Loading" and 3 gives "Resource check". Renaming an attribute changes nothing here,
    // while reordering or inserting one shifts every later value.
    int index = 0;
    for (const pugi::xml_attribute& attribute : node.attributes())
        if (index++ == position) return attribute.value();
    // An element with too few attributes yields an empty string, not an error.
    return {};
}

}  // namespace

std::string_view WaitingSplashTexts::infoXML() {
    // The view refers to a literal with static storage, so it stays valid for the whole run.
    return INFO_XML;
}

std::optional<WaitingSplashTexts> WaitingSplashTexts::read(std::string_view document,
                                                           const std::string& language) {
    pugi::xml_document xml;
    // The length is passed explicitly, so the document need not end in a zero byte. load_buffer
    // parses a private copy and leaves the caller's text untouched.
    const pugi::xml_parse_result parsed = xml.load_buffer(document.data(), document.size());
    if (!parsed) {
        platform::core::Log::warning(std::string("waiting splash: the texts do not parse: ") +
                                     parsed.description());
        return std::nullopt;
    }
    // A missing config root gives a null node whose child range is empty, so the loop is skipped
    // and the result is none.
    for (const pugi::xml_node& node : xml.child("config").children("language")) {
        // The match is exact and case-sensitive, with no fallback language: "en" finds the English
        // texts, "EN" or "en-US" finds nothing. If two elements share a name, the first one wins.
        if (attributeAt(node, 0) != language) continue;
        WaitingSplashTexts texts;
        texts.name = attributeAt(node, 0);
        texts.loadText = attributeAt(node, 1);
        texts.unpack = attributeAt(node, 2);
        texts.check = attributeAt(node, 3);
        // Hints and status lines keep document order. A language without any leaves the vector
        // empty, which callers have to allow for before picking an entry.
        for (const pugi::xml_node& hint : node.children("hint")) texts.hints.emplace_back(hint.text().get());
        for (const pugi::xml_node& status : node.children("loadText"))
            texts.loadTexts.emplace_back(status.text().get());
        // The update texts stay unset when the element is absent, so a caller can tell no notice
        // from a notice with blank strings.
        if (const pugi::xml_node update = node.child("update"))
            texts.update = Update{attributeAt(update, 0), attributeAt(update, 1), attributeAt(update, 2)};
        // pugixml returns an empty string for the text of an absent node, so a language without
        // this element needs no check.
        texts.firstLoad = node.child("firstLoad").text().get();
        return texts;
    }
    return std::nullopt;
}

}  // namespace game
