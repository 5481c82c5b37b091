/*
 * Ties the page to one server at a time. Setting args extracts an id, looks up its record and
 * connection, and on success creates a provider whose units flow into the cards and whose busy
 * flag feeds the property. Without a link provider_ stays null, and the getters, refresh and
 * command fall back to empty, false or doing nothing.
 */
#include "ui/systemd/systemd_page_model.h"

#include "core/server/server_provider.h"
#include "core/systemd/systemd_provider.h"
#include "foundation/logger/logger.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

SystemdPageModel::ServerLookup& testLookup() {
    static SystemdPageModel::ServerLookup lookup;
    return lookup;
}

std::optional<SystemdPageModel::ServerLink> lookUp(const std::string& id) {
    // An unset std::function tests false, so the app goes on to the shell's server list.
    if (testLookup()) return testLookup()(id);
    auto* shell = Shell::instance();
    auto* servers = shell ? shell->servers() : nullptr;
    auto node = servers ? servers->pick(id) : nullptr;
    if (!node || !node->value().client) return std::nullopt;
    return SystemdPageModel::ServerLink{node->value().spi, node->value().client};
}

// "web1", {id: "web1"}, {spi: "web1"} and {spi: {id: "web1"}} all give web1; a usable spi wins
// over a top-level id when both are present.
QString idOf(const QVariant& args) {
    if (args.typeId() == QMetaType::QString) return args.toString();
    const QVariantMap map = args.toMap();
    const QVariant spi = map.value(QStringLiteral("spi"));
    if (spi.typeId() == QMetaType::QString) return spi.toString();
    if (spi.canConvert<QVariantMap>() && spi.toMap().contains(QStringLiteral("id")))
        return spi.toMap().value(QStringLiteral("id")).toString();
    return map.value(QStringLiteral("id")).toString();
}

} // namespace

void SystemdPageModel::setServerLookupForTests(ServerLookup lookup) {
    testLookup() = std::move(lookup);
}

SystemdPageModel::SystemdPageModel(QObject* parent) : QObject(parent) {}

SystemdPageModel::~SystemdPageModel() {
    if (provider_) provider_->dispose();
}

void SystemdPageModel::setArgs(const QVariant& args) {
    args_ = args;
    // The old provider is disposed of before the lookup and its cards are cleared, so a failed
    // lookup leaves nothing of the previous server on the page.
    if (provider_) provider_->dispose();
    provider_.reset();
    units_.reset({});
    const QString id = idOf(args);
    if (auto link = lookUp(id.toStdString())) {
        provider_ = std::make_unique<SystemdProvider>(link->spi, link->client);
        // Both listeners are in place before getUnits, so the changes of the first read reach the
        // page too.
        provider_->isBusy.addListener([this] { Q_EMIT busyChanged(); });
        provider_->units.addListener([this] { units_.reset(provider_->units.value()); });
        provider_->getUnits();
    } else if (!id.isEmpty()) {
        log::Logger::app().warning("Systemd on a server without a connection: " + id.toStdString());
    }
    Q_EMIT argsChanged();
    Q_EMIT busyChanged();
}

QString SystemdPageModel::serverId() const {
    return provider_ ? QString::fromStdString(provider_->spi().id) : QString();
}

QString SystemdPageModel::serverName() const {
    return provider_ ? QString::fromStdString(provider_->spi().name) : QString();
}

bool SystemdPageModel::busy() const {
    return provider_ && provider_->isBusy.value();
}

void SystemdPageModel::refresh() {
    if (provider_) provider_->getUnits();
}

QString SystemdPageModel::command(int row, const QString& func) const {
    const SystemdUnit* unit = units_.at(row);
    if (!unit || !provider_) return {};
    // Searching just the functions this unit offers means a name that is valid for other units
    // still yields an empty command.
    for (SystemdUnitFunc f : unit->availableFuncs())
        if (QString::fromUtf8(systemdUnitFuncName(f).data(), qsizetype(systemdUnitFuncName(f).size())) ==
            func)
            return QString::fromStdString(unit->getCmd(f, provider_->isRoot()));
    return {};
}

} // namespace corvane::ui
