/*
 * Supplies the settings whose defaults depend on the platform or other modules, upgrades stored
 * data, and converts the whole box to JSON text and back. The upgrade works through the typed
 * properties, so it sees a default where nothing is stored. The two JSON methods work on raw
 * entries instead, so a key without a property is carried along too.
 */
#include "core/setting/setting_store.h"

#include <algorithm>
#include <set>

#include "core/server/server_detail_cards.h"
#include "core/server/server_func_btn.h"
#include "core/terminal/virt_key.h"
#include "foundation/logger/logger.h"
#include "foundation/platform/pfs.h"

namespace corvane {

namespace {

const std::vector<std::string> defaultDetailCardOrder = defaultServerDetailCardOrder();

std::optional<NetViewType> netViewTypeFromValue(const store::Value& v) {
    const auto* name = v.as<std::string>();
    if (!name) return std::nullopt;
    return netViewTypeFromName(*name);
}

std::optional<std::string> netViewTypeToText(const NetViewType& t) {
    return std::string(netViewTypeName(t));
}

std::optional<WindowState> windowStateFromValue(const store::Value& v) {
    const auto* text = v.as<std::string>();
    if (!text) return std::nullopt;
    // A value that is not a string gives nullopt above, whereas text that is not valid geometry
    // JSON leaves here as an exception from the parser.
    return WindowState::fromJsonString(*text);
}

std::optional<std::string> windowStateToText(const WindowState& s) {
    return s.toJsonString();
}

} // namespace

SettingStore::SettingStore()
    : HiveStore(boxName), bgRun(propertyDefault<bool>("bgRun", Pfs::isAndroid)),
      detailCardOrder(listProperty<std::string>("detailCardOrder", defaultDetailCardOrder)),
      sshVirtKeys(listProperty<std::int64_t>("sshVirtKeys", defaultSshVirtKeys())),
      netViewType(propertyDefault<NetViewType>("netViewType", NetViewType::speed, netViewTypeFromValue,
                                               netViewTypeToText)),
      autoUpdateHomeWidget(propertyDefault<bool>("autoUpdateHomeWidget", Pfs::isIOS)),
      serverFuncBtns(listProperty<std::int64_t>("serverBtns", defaultServerFuncBtns())),
      cupertinoRoute(propertyDefault<bool>("cupertinoRoute", Pfs::isIOS)),
      hideTitleBar(propertyDefault<bool>("hideTitleBar", Pfs::isDesktop)),
      editorSoftWrap(propertyDefault<bool>("editorSoftWrap", Pfs::isIOS)),
      windowState(property<WindowState>("windowState", windowStateFromValue, windowStateToText)) {}

void SettingStore::migrateByLevel() {
    // A new box has level 0 and goes through all steps; data already at or above currentLevel,
    // such as from a later level, is left alone.
    if (lastVer.fetch() >= currentLevel) return;

    // Missing cards go to the end, which keeps the user's order: a stored {"custom"} becomes
    // {"custom", "pve"}. An unchanged list is not written, so a mere default does not become a
    // stored value.
    auto cards = detailCardOrder.fetch();
    bool cardsChanged = false;
    for (const char* card : {"pve", "custom"}) {
        if (std::find(cards.begin(), cards.end(), card) == cards.end()) {
            cards.emplace_back(card);
            cardsChanged = true;
        }
    }
    if (cardsChanged) detailCardOrder.put(cards);

    auto buttons = serverFuncBtns.fetch();
    const auto systemd = serverFuncBtnNumber(ServerFuncBtn::systemd);
    if (std::find(buttons.begin(), buttons.end(), systemd) == buttons.end()) {
        buttons.push_back(systemd);
        serverFuncBtns.put(buttons);
    }

    // Written last, so an interrupted run is repeated at the next start; the searches above keep a
    // repeat from adding duplicates. From then on, a card the user removes stays removed.
    lastVer.put(currentLevel);
}

std::string SettingStore::toJsonText() const {
    auto json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : getAllMap())
        json[key] = value.toJson();
    return json.dump(1, '\t');
}

std::optional<std::string> SettingStore::applyJsonText(const std::string& text) {
    std::string error;
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        // Iterating an array would yield its indices as keys, so without this check the text [5]
        // would store 5 under "0".
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        // Taken before the write, as these old keys are the candidates for removal. With a and b
        // stored, a text holding b and c writes b and c, then removes a.
        const auto before = keys(true);
        std::vector<std::pair<std::string, store::Value>> entries;
        std::set<std::string> present;
        for (const auto& [key, value] : json.items()) {
            entries.emplace_back(key, store::Value::fromJson(value));
            present.insert(key);
        }
        // Parsing and conversion are complete by now, so an exception in either leaves the box
        // untouched. Removal comes after the write: if the write fails, no old key has been
        // deleted.
        if (!setAllRaw(entries)) throw std::runtime_error("writing the settings failed");
        for (const auto& key : before) {
            if (!present.contains(key) && !remove(key, false))
                throw std::runtime_error("removing \"" + key + "\" failed");
        }
        return std::nullopt;
    } catch (const std::exception& e) {
        error = e.what();
    }
    log::Logger::app().warning("Update json settings failed", error);
    return error;
}

} // namespace corvane
