/*
 * Follows one server's node and turns its status into the rows, figures and card list that QML
 * reads. A new serverId or a membership notice runs follow(), which picks the node and listens to
 * it; a notice from the node runs rebuild(). That fills the row models first, because their counts
 * decide which cards are present. The figure getters keep no copies and read node_ again once
 * changed() is emitted. A new width rebuilds nothing and only announces the layout.
 */
#include "server_detail_model.h"

#include "detail_layout.h"
#include "status/metrics/dist.h"
#include "status/metrics/size_format.h"
#include "ui/shell/shell.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace corvane::ui {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// One decimal, so 1 of 8 gives "12.5%". A whole of zero or less, or a result that is not finite,
// gives "0.0%".
QString percentText(double part, double whole) {
    const double v = whole > 0 ? part / whole * 100 : 0;
    return QString::number(std::isfinite(v) ? v : 0, 'f', 1) + QLatin1Char('%');
}

QStringList keys(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace

ServerDetailModel::ServerDetailModel(QObject* parent) : ServerDetailModel(DetailSource::current(), parent) {}

// The names given to keys() must match those in the maps made by the detail row functions, because
// a role whose key is absent from the row yields an empty value. Without a source the settings
// keep their defaults. No node is followed yet, as serverId is still empty.
ServerDetailModel::ServerDetailModel(DetailSource* source, QObject* parent)
    : QObject(parent), source_(source), about_(keys({"label", "value"})), cpuBars_(keys({"cores"})),
      cpuBrands_(keys({"name", "count"})),
      gpus_(keys({"vendor", "name", "usage", "temp", "lines", "processes"})),
      disks_(keys({"depth", "title", "used", "io", "hasSize", "percent"})),
      smart_(keys({"device", "healthy", "verdict", "summary", "dialogText"})),
      nets_(keys({"device", "totals", "sendRate", "recvRate"})),
      sensors_(keys({"device", "adapter", "summary", "markdown"})), temps_(keys({"name", "value"})),
      batteries_(keys({"name", "detail", "percent"})), customs_(keys({"name", "output", "multiline"})) {
    if (source_) {
        settings_ = source_->settings();
        // The lambda holds the flag weakly; a shared copy would keep it alive after the model and
        // defeat the check.
        membershipListener_ = source_->membership().addListener([this, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.lock()) follow();
        });
    }
}

ServerDetailModel::~ServerDetailModel() {
    // The flag goes first, so a notice that comes while the listeners are being removed is
    // ignored.
    alive_.reset();
    unfollow();
    if (source_) source_->membership().removeListener(membershipListener_);
}

void ServerDetailModel::setServerId(const QString& id) {
    if (id == serverId_) return;
    serverId_ = id;
    // Sent before follow(), so a handler of this signal still reads the previous server's figures;
    // the new ones come with changed().
    Q_EMIT serverIdChanged();
    follow();
}

void ServerDetailModel::setWidth(double width) {
    if (width == width_) return;
    width_ = width;
    Q_EMIT layoutChanged();
}

void ServerDetailModel::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    // No rebuild is needed: the rows do not depend on dark_, and logoUrl() reads it at each call.
    Q_EMIT changed();
}

void ServerDetailModel::unfollow() {
    // The listener id belongs to this node, so it must be removed before node_ is let go or
    // replaced.
    if (node_) node_->removeListener(nodeListener_);
    node_.reset();
}

void ServerDetailModel::follow() {
    std::shared_ptr<ServerNode> node =
        source_ && !serverId_.isEmpty() ? source_->pick(serverId_.toStdString()) : nullptr;
    // Nodes are compared by pointer, so a membership notice about another server leaves the
    // listener in place.
    if (node != node_) {
        unfollow();
        node_ = std::move(node);
        if (node_)
            nodeListener_ = node_->addListener([this, alive = std::weak_ptr<bool>(alive_)] {
                if (alive.lock()) rebuild();
            });
    }
    // Runs even when the node is null, which is how the page is cleared after its server has gone.
    rebuild();
}

// Points into the node's current value, so use it at once and do not store it.
const ServerStatus* ServerDetailModel::status() const {
    return node_ ? &node_->value().status : nullptr;
}

void ServerDetailModel::rebuild() {
    // The status used while no server is followed, made once on first use. Its disk list is
    // emptied so that no disk rows come from it.
    static const ServerStatus empty = [] {
        ServerStatus s = InitStatus::status();
        s.disk.clear();
        return s;
    }();
    const ServerStatus& s = node_ ? *status() : empty;
    about_.setRows(detail::aboutRows(s));
    cpuBars_.setRows(detail::cpuBarRows(s));
    cpuBrands_.setRows(detail::cpuBrandRows(s));
    gpus_.setRows(detail::gpuRows(s));
    disks_.setRows(detail::diskRows(s));
    smart_.setRows(detail::smartRows(s));
    nets_.setRows(detail::netRows(s, netSort_));
    sensors_.setRows(detail::sensorRows(s));
    temps_.setRows(detail::tempRows(s));
    batteries_.setRows(detail::batteryRows(s));
    customs_.setRows(detail::customRows(s));

    QStringList cards;
    // Without a node the card list stays empty, whatever rows the empty status gave.
    if (node_) {
        for (ServerDetailCards card : detail::cardOrder(settings_.cardOrder)) {
            bool present = true;
            // About, cpu and mem are shown for any followed server. Swap depends on its total and
            // pve on a configured address; the others need at least one row in the models filled
            // above.
            switch (card) {
            case ServerDetailCards::about:
            case ServerDetailCards::cpu:
            case ServerDetailCards::mem:
                break;
            case ServerDetailCards::swap:
                present = s.swap.total != 0;
                break;
            case ServerDetailCards::gpu:
                present = gpus_.count() > 0;
                break;
            case ServerDetailCards::disk:
                present = disks_.count() > 0;
                break;
            case ServerDetailCards::smart:
                present = smart_.count() > 0;
                break;
            case ServerDetailCards::net:
                present = nets_.count() > 0;
                break;
            case ServerDetailCards::sensor:
                present = sensors_.count() > 0;
                break;
            case ServerDetailCards::temp:
                present = temps_.count() > 0;
                break;
            case ServerDetailCards::battery:
                present = batteries_.count() > 0;
                break;
            case ServerDetailCards::pve:
                present = pveAvailable();
                break;
            case ServerDetailCards::custom:
                present = customs_.count() > 0;
                break;
            }
            if (present) cards << QString::fromUtf8(serverDetailCardName(card).data());
        }
    }
    // Compared before cards_ is overwritten. changed() goes out each time because figures may
    // differ under the same cards, while layoutChanged() waits for a different set or order, so an
    // ordinary refresh does not renew columnCards.
    const bool cardsChanged = cards != cards_;
    cards_ = std::move(cards);
    Q_EMIT changed();
    if (cardsChanged) Q_EMIT layoutChanged();
}

QString ServerDetailModel::name() const {
    return node_ ? q(node_->value().spi.name) : QString();
}

QString ServerDetailModel::shareJson() const {
    return node_ ? q(node_->value().spi.toShareJsonString()) : QString();
}

QString ServerDetailModel::logoUrl() const {
    if (!node_) return {};
    const Spi& spi = node_->value().spi;
    const std::string own = spi.custom && spi.custom->logoUrl ? *spi.custom->logoUrl : std::string();
    std::optional<std::string_view> os;
    const auto& more = node_->value().status.more;
    if (auto it = more.find(StatusCmdType::sys); it != more.end()) os = it->second;
    // The namespace is needed here, since the member of the same name hides the free function.
    const auto url = corvane::logoUrl(own, settings_.serverLogoUrl, os, dark_);
    return url ? q(*url) : QString();
}

bool ServerDetailModel::pveAvailable() const {
    if (!node_) return false;
    const auto& custom = node_->value().spi.custom;
    return custom && custom->pveAddr && !custom->pveAddr->empty();
}

int ServerDetailModel::columns() const {
    return detail::columnCount(width_);
}

// Cuts cards_ into consecutive runs, one per column: runs of 3 and 2 give cards 0 to 2 and cards 3
// to 4. Each run is wrapped in one QVariant, so the result stays a list of lists.
QVariantList ServerDetailModel::columnCards() const {
    QVariantList out;
    int next = 0;
    for (int run : detail::columnRuns(static_cast<int>(cards_.size()), columns())) {
        out.append(QVariant(cards_.mid(next, run)));
        next += run;
    }
    return out;
}

int ServerDetailModel::cpuUsed() const {
    const ServerStatus* s = status();
    if (!s) return 0;
    const double used = s->cpu.usedPercent(0);
    // Cuts the fraction off, so 99.9 shows as 99. A value that is not finite becomes 0, as it has
    // no valid conversion to int.
    return std::isfinite(used) ? static_cast<int>(std::trunc(used)) : 0;
}

QVariantList ServerDetailModel::cpuFigures() const {
    const ServerStatus* s = status();
    if (!s) return {};
    // The values are percentages already, so they are only formatted here, not divided as in
    // percentText().
    auto figure = [](const QString& label, double value) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("value"),
                            QString::number(std::isfinite(value) ? value : 0, 'f', 1) + QLatin1Char('%')}};
    };
    QVariantList out{figure(qtTrId("cpuUser"), s->cpu.user), figure(qtTrId("cpuIdle"), s->cpu.idle)};
    if (s->system == SystemType::linux) {
        out.append(figure(qtTrId("cpuSys"), s->cpu.sys));
        out.append(figure(qtTrId("cpuIo"), s->cpu.iowait));
    }
    return out;
}

QVariantList ServerDetailModel::cpuSeries() const {
    const ServerStatus* s = status();
    return s ? detail::cpuChartSeries(*s) : QVariantList{};
}

QVariantMap ServerDetailModel::mem() const {
    const ServerStatus* s = status();
    if (!s) return {};
    const Memory& m = s->mem;
    // A fraction from 0 to 1: 0.456 is returned as it is under "used" and as "46%" under
    // "percent".
    const double used = std::clamp(m.usedPercent(), 0.0, 1.0);
    // Sizes are counted in units of 1024 bytes, hence the factor before bytes2Str(). When avail is
    // 0, free takes its place.
    return {{QStringLiteral("percent"), QString::number(std::lround(used * 100)) + QLatin1Char('%')},
            {QStringLiteral("total"), qtTrId("ofSize").arg(q(bytes2Str(double(m.total) * 1024)))},
            {QStringLiteral("free"), percentText(double(m.free), double(m.total))},
            {QStringLiteral("avail"), percentText(double(m.avail != 0 ? m.avail : m.free), double(m.total))},
            {QStringLiteral("used"), used}};
}

QVariantMap ServerDetailModel::swap() const {
    const ServerStatus* s = status();
    // A total of 0 must leave here, because the share below divides by it.
    if (!s || s->swap.total == 0) return {};
    const Swap& w = s->swap;
    // With 750 free of 1000 this is 0.25, shown as "25%". If free exceeds the total, the negative
    // result is raised to 0.
    const double used = std::clamp(1.0 - double(w.free) / double(w.total), 0.0, 1.0);
    return {{QStringLiteral("percent"), QString::number(std::lround(used * 100)) + QLatin1Char('%')},
            {QStringLiteral("total"),
             qtTrId("ofSize").arg(q(bytes2Str(double(w.total) * 1024))) + QLatin1Char(' ')},
            {QStringLiteral("cached"), percentText(double(w.cached), double(w.total))},
            {QStringLiteral("used"), used}};
}

// Answers for the width at the moment of the call, with the folding setting read when the model
// was made.
bool ServerDetailModel::startsUnfolded(int entries, int limit) const {
    return detail::startsUnfolded(settings_.collapseUIDefault, width_, entries, limit);
}

void ServerDetailModel::cycleNetSort() {
    netSort_ = detail::nextNetSort(netSort_);
    // Refills the net rows at once instead of waiting for the node's next notice. Without a node
    // the sort still moves on, and the next rebuild() uses it.
    if (const ServerStatus* s = status()) nets_.setRows(detail::netRows(*s, netSort_));
    Q_EMIT netSortChanged();
}

void ServerDetailModel::copy(const QString& text) const {
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
    // Without a shell the text is still copied, but no snack appears.
    if (Shell::instance())
        Shell::instance()->dialogs()->snack(qtTrId("copy") + QLatin1Char(' ') + qtTrId("success"));
}

} // namespace corvane::ui
