/*
 * Shows a PVE server's nodes, guests, storages and networks as one flat list of rows, and runs
 * start, stop, reboot and shutdown on guests. setArgs() creates the provider and connects its
 * signals to sync(), which turns the provider's resources into rows and tells the page to read its
 * properties again. A timer asks for new listings until the provider has an error; refresh() or an
 * accepted certificate starts it again. Rows are maps keyed by role name, so a kind fills only
 * what it has and the row model supplies empty values for the rest.
 */
#include "ui/pve/pve_page_model.h"

#include <QPromise>

#include <algorithm>
#include <cmath>

#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/when_done.h"
#include "status/metrics/size_format.h"
#include "ui/dialog/dialog_service.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

PvePageModel::ProviderFactory& testFactory() {
    static PvePageModel::ProviderFactory factory;
    return factory;
}

QString sizeText(const std::optional<std::int64_t>& bytes) {
    return bytes ? q(bytes2Str(static_cast<double>(*bytes))) : qtTrId("unknown");
}

double fraction(const std::optional<std::int64_t>& part, const std::optional<std::int64_t>& whole) {
    // A missing part or a total of zero or less draws as empty, which also avoids dividing by
    // zero. 512 of 2048 gives 0.25, and a part above its total is held at 1.
    if (!part || !whole || *whole <= 0) return 0;
    return std::clamp(static_cast<double>(*part) / static_cast<double>(*whole), 0.0, 1.0);
}

// "cpu" is the share of the cores the node or guest has (1 = all of them
// busy), the scale of its "12.3 %" text too: bars and rings show it as it
// is, so the figure and its drawing agree.
QString cpuText(const std::optional<double>& cpu) {
    // 0.123 gives "12.3 %". Infinite and NaN values count as unknown.
    return cpu && std::isfinite(*cpu) ? QString::number(*cpu * 100, 'f', 1) + QStringLiteral(" %")
                                      : qtTrId("unknown");
}

// Only the drawing is clamped: a value of 1.2 fills the bar while cpuText() still says "120.0 %".
double cpuFraction(const std::optional<double>& cpu) {
    return cpu && std::isfinite(*cpu) ? std::clamp(*cpu, 0.0, 1.0) : 0;
}

// A stopped entry says so even when it carries an uptime; a running one without an uptime shows
// nothing.
QString uptimeOr(bool running, const std::optional<std::int64_t>& uptime) {
    if (!running) return qtTrId("pveStopped");
    return uptime ? PvePageModel::agoText(*uptime) : QString();
}

// The node's name is put in front only when there are several nodes to tell apart: "n1 / x"
// instead of "x".
QString titleOf(const PveResBase& r, bool oneNode) {
    return oneNode ? q(r.id) : q(r.node) + QStringLiteral(" / ") + q(r.id);
}

QString headingOf(PveResType t) {
    switch (t) {
    case PveResType::node:
        return qtTrId("pveNode");
    case PveResType::storage:
        return qtTrId("pveStorage");
    default:
        return q(std::string(pveResTypeName(t)));
    }
}

// These strings are the "kind" of the rows and the "resId" of the headings. There is no default
// case, so compilers can warn about a type that was added but not handled.
QString kindOf(PveResType t) {
    switch (t) {
    case PveResType::lxc:
        return QStringLiteral("lxc");
    case PveResType::qemu:
        return QStringLiteral("qemu");
    case PveResType::node:
        return QStringLiteral("node");
    case PveResType::storage:
        return QStringLiteral("storage");
    case PveResType::sdn:
        return QStringLiteral("sdn");
    }
    return {};
}

// The kind goes into "resId" so that PveRowModel::reset() can match a heading by the same three
// keys as other rows.
QVariantMap heading(PveResType t) {
    return {{"kind", QStringLiteral("heading")}, {"title", headingOf(t)}, {"resId", kindOf(t)}};
}

// The unused flag keeps the signature equal to the other rowOf() overloads, which addKind() calls
// alike. A node's title is its own name in either case.
QVariantMap rowOf(const PveNode& n, bool) {
    return {{"kind", QStringLiteral("node")},
            {"title", q(n.node)},
            {"node", q(n.node)},
            {"resId", q(n.id)},
            {"running", n.isRunning()},
            {"topRight", uptimeOr(n.isRunning(), n.uptime)},
            {"cpuText", cpuText(n.cpu)},
            {"cpuFrac", cpuFraction(n.cpu)},
            {"memText", sizeText(n.mem) + QStringLiteral(" / ") + sizeText(n.maxmem)},
            {"memFrac", fraction(n.mem, n.maxmem)}};
}

// Shared by both guest types, which differ only in the kind. The keys must be spelled as in
// roleKey(), or the value is never found and the role reads as empty.
QVariantMap guestRow(const PveGuest& g, PveResType t, bool oneNode) {
    return {{"kind", kindOf(t)},
            {"title", titleOf(g, oneNode)},
            {"node", q(g.node)},
            {"resId", q(g.id)},
            {"running", g.available()},
            {"topRight", uptimeOr(g.available(), g.uptime)},
            {"cpuText", cpuText(g.cpu)},
            {"cpuFrac", cpuFraction(g.cpu)},
            {"memText", sizeText(g.mem) + QStringLiteral(" / ") + sizeText(g.maxmem)},
            {"memFrac", fraction(g.mem, g.maxmem)},
            {"read", sizeText(g.diskread)},
            {"write", sizeText(g.diskwrite)},
            {"netIn", sizeText(g.netin)},
            {"netOut", sizeText(g.netout)}};
}

QVariantMap rowOf(const PveQemu& g, bool oneNode) {
    return guestRow(g, PveResType::qemu, oneNode);
}

QVariantMap rowOf(const PveLxc& g, bool oneNode) {
    return guestRow(g, PveResType::lxc, oneNode);
}

QVariantMap rowOf(const PveStorage& s, bool oneNode) {
    // The disk figures are given only for an available storage; otherwise the text says that it is
    // not available.
    const QString summary = s.available() ? qtTrId("used") + QStringLiteral(": ") + sizeText(s.disk) +
                                                QStringLiteral(" / ") + qtTrId("pveTotal") +
                                                QStringLiteral(": ") + sizeText(s.maxdisk)
                                          : qtTrId("pveNotAvailable");
    return {{"kind", QStringLiteral("storage")},
            {"title", titleOf(s, oneNode)},
            {"node", q(s.node)},
            {"resId", q(s.id)},
            {"running", s.available()},
            {"topRight", summary},
            {"content", q(s.content)},
            {"plugin", q(s.plugintype)}};
}

QVariantMap rowOf(const PveSdn& s, bool oneNode) {
    return {{"kind", QStringLiteral("sdn")},
            {"title", titleOf(s, oneNode)},
            {"node", q(s.node)},
            {"resId", q(s.id)},
            {"running", s.available()},
            {"topRight", s.available() ? q(s.status) : qtTrId("pveNotAvailable")}};
}

// R picks both the heading, through R::type, and the rowOf() overload. Two guests give three rows,
// and an empty list gives none, so no heading stands alone.
template <class R> void addKind(std::vector<QVariantMap>& rows, const std::vector<R>& list, bool oneNode) {
    if (list.empty()) return;
    rows.push_back(heading(R::type));
    for (const R& r : list)
        rows.push_back(rowOf(r, oneNode));
}

// The single table between roles and map keys: data() reads rows with it and roleNames() gives the
// same names to QML. A new role needs a case here and its key in the rows that show it.
const char* roleKey(int role) {
    switch (role) {
    case PveRowModel::KindRole:
        return "kind";
    case PveRowModel::TitleRole:
        return "title";
    case PveRowModel::NodeRole:
        return "node";
    case PveRowModel::ResIdRole:
        return "resId";
    case PveRowModel::RunningRole:
        return "running";
    case PveRowModel::TopRightRole:
        return "topRight";
    case PveRowModel::CpuTextRole:
        return "cpuText";
    case PveRowModel::CpuFracRole:
        return "cpuFrac";
    case PveRowModel::MemTextRole:
        return "memText";
    case PveRowModel::MemFracRole:
        return "memFrac";
    case PveRowModel::ReadRole:
        return "read";
    case PveRowModel::WriteRole:
        return "write";
    case PveRowModel::NetInRole:
        return "netIn";
    case PveRowModel::NetOutRole:
        return "netOut";
    case PveRowModel::ContentRole:
        return "content";
    case PveRowModel::PluginRole:
        return "plugin";
    default:
        return nullptr;
    }
}

} // namespace

// ---- PveRowModel ---------------------------------------------------------------

int PveRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant PveRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const char* key = roleKey(role);
    // Roles outside the table, such as Qt's built-in ones, give an invalid value rather than an
    // empty default.
    if (!key) return {};
    const QVariant v = rows_[static_cast<std::size_t>(index.row())].value(QLatin1String(key));
    if (v.isValid()) return v;
    // Every row has every role (the delegate's properties are required):
    // what a kind does not show is empty.
    switch (role) {
    // Defaults keep the role's type: a bool for the running flag, a number for the fractions, a
    // string for all others.
    case RunningRole:
        return false;
    case CpuFracRole:
    case MemFracRole:
        return 0.0;
    default:
        return QString();
    }
}

QHash<int, QByteArray> PveRowModel::roleNames() const {
    QHash<int, QByteArray> names;
    // Walks the enum as one unbroken range, so a new role has to lie between these two ends to get
    // a name.
    for (int role = KindRole; role <= PluginRole; ++role)
        names[role] = roleKey(role);
    return names;
}

// Builds the complete new row list first, then chooses between updating rows in place and a model
// reset. A null pointer empties the list.
void PveRowModel::reset(const PveRes* res) {
    std::vector<QVariantMap> next;
    if (res) {
        // Decides the titles of this whole listing. When a second node appears, titles gain the
        // node's name, no longer match, and the model is reset.
        const bool oneNode = res->onlyOneNode();
        addKind(next, res->nodes, oneNode);
        addKind(next, res->qemus, oneNode);
        addKind(next, res->lxcs, oneNode);
        addKind(next, res->storages, oneNode);
        addKind(next, res->sdns, oneNode);
    }
    // Rows are the same when kind, id and title agree at every position, so a changed order counts
    // as different. The changing figures are left out on purpose: a new CPU value alone must not
    // cause a reset.
    const bool sameRows =
        next.size() == rows_.size() &&
        std::equal(next.begin(), next.end(), rows_.begin(), [](const auto& a, const auto& b) {
            return a.value("kind") == b.value("kind") && a.value("resId") == b.value("resId") &&
                   a.value("title") == b.value("title");
        });
    if (sameRows) {
        for (std::size_t i = 0; i < next.size(); ++i) {
            // Unchanged rows send no signal. If only one guest's memory moved, the view redraws
            // that single row and keeps its scroll position.
            if (next[i] == rows_[i]) continue;
            rows_[i] = std::move(next[i]);
            const QModelIndex at = index(static_cast<int>(i));
            Q_EMIT dataChanged(at, at);
        }
        return;
    }
    beginResetModel();
    rows_ = std::move(next);
    endResetModel();
    // Sent with each reset, even when the number of rows happens to be equal.
    Q_EMIT countChanged();
}

// ---- PvePageModel --------------------------------------------------------------

void PvePageModel::setProviderFactoryForTests(ProviderFactory factory) {
    testFactory() = std::move(factory);
}

PvePageModel::PvePageModel(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &PvePageModel::tick);
}

PvePageModel::~PvePageModel() {
    // Tells the provider to end its work before the members are destroyed.
    if (provider_) provider_->dispose();
}

// Uses the largest unit that fits and drops the remainder: 7300 seconds are 2 hours, 90 seconds
// are 1 minute. Negative input counts as 0 seconds.
QString PvePageModel::agoText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    if (seconds >= 86400) return qtTrId("agoDays").arg(seconds / 86400);
    if (seconds >= 3600) return qtTrId("agoHours").arg(seconds / 3600);
    if (seconds < 60) return qtTrId("agoSeconds").arg(seconds);
    return qtTrId("agoMinutes").arg(seconds / 60);
}

// Switches the page to another server. The old timer and provider go first, then a new provider is
// made and connected, and only then do the signals and the first sync() let the page read the
// result.
void PvePageModel::setArgs(const QVariant& args) {
    args_ = args;
    const QString id = args.typeId() == QMetaType::QString
                           ? args.toString()
                           : args.toMap().value(QStringLiteral("id")).toString();
    timer_.stop();
    if (provider_) provider_->dispose();
    provider_.reset();
    noProviderError_.reset();
    serverId_ = id;
    serverName_.clear();
    try {
        if (testFactory()) {
            // The factory also fills in the server's name through the pointer.
            provider_ = testFactory()(id.toStdString(), &serverName_);
        } else {
            auto* shell = Shell::instance();
            auto* servers = shell ? shell->servers() : nullptr;
            auto node = servers ? servers->pick(id.toStdString()) : nullptr;
            // Thrown only to reach the handler below, so that a missing server and a provider that
            // cannot be built end in the same error state.
            if (!node) throw std::invalid_argument("Server is null");
            serverName_ = q(node->value().spi.name);
            provider_ = std::make_unique<PveProvider>(node->value().spi, node->value().client);
        }
    } catch (const std::exception& e) {
        // No live connection (or no such server): the page says so and
        // keeps no timer.
        noProviderError_ = e.what();
        log::Logger::app().warning("PVE page of " + id.toStdString(), e.what());
    }
    if (provider_) {
        // Connected after construction, so anything the provider set while being built sends
        // nothing here; the direct sync() further down picks it up.
        connect(provider_.get(), &PveProvider::errorChanged, this, &PvePageModel::sync);
        connect(provider_.get(), &PveProvider::resourcesChanged, this, &PvePageModel::sync);
        connect(provider_.get(), &PveProvider::initializedChanged, this, &PvePageModel::sync);
    }
    try {
        periodSeconds_ = static_cast<int>(Stores::setting().serverStatusUpdateInterval.fetch());
    } catch (const std::exception& e) {
        // An unreadable setting means refreshing by hand, the same as a stored 0.
        periodSeconds_ = 0;
        log::Logger::app().warning("PVE page: refresh period not read", e.what());
    }
    Q_EMIT argsChanged();
    sync();
    // A provider that already has an error gets neither timer nor first listing; refresh() can
    // start both later.
    if (provider_ && !provider_->error()) {
        startTimer();
        afterInit();
    }
}

// Waits for the provider's login and then asks for the first listing. Also used after a new
// certificate was accepted.
void PvePageModel::afterInit() {
    whenDone(provider_->initDone(), this, [this, p = provider_.get()](QFuture<void>, std::exception_ptr) {
        // setArgs() may have replaced the provider during the wait. The captured pointer is
        // compared before it is used, so a replaced provider is not touched.
        if (p != provider_.get() || p->disposed()) return;
        // A low version only brings a notice; the listing is still asked for.
        if (p->versionLow())
            if (auto* shell = Shell::instance()) shell->dialogs()->snack(qtTrId("pveVersionLow"));
        // The first listing comes as soon as the login is through rather
        // than one period later: until then the page shows only a spinner.
        if (!p->error()) (void)p->list();
    });
}

void PvePageModel::startTimer() {
    // 0 means refresh by hand: the title bar then keeps its refresh button.
    if (periodSeconds_ > 0) timer_.start(periodSeconds_ * 1000);
    // Sent without a timer too, because callers have just changed state that the page has to read
    // again.
    Q_EMIT changed();
}

void PvePageModel::tick() {
    // Stops itself on an error, so a failing server is not asked again every period.
    if (!provider_ || provider_->error()) return timer_.stop();
    (void)provider_->list();
}

void PvePageModel::sync() {
    // An error stops the refreshing until the user asks again.
    if (provider_ && provider_->error() && timer_.isActive()) timer_.stop();
    // A null pointer clears the rows while no resources are there. reset() copies what it needs
    // into the row maps, so the pointer has to hold only for this call.
    rows_.reset(provider_ && provider_->resources() ? &*provider_->resources() : nullptr);
    Q_EMIT changed();
}

QString PvePageModel::body() const {
    // An error wins over resources that are still held, so old rows are not shown as if they were
    // current.
    if (!provider_ || provider_->error()) return QStringLiteral("error");
    return provider_->resources() ? QStringLiteral("list") : QStringLiteral("loading");
}

QString PvePageModel::errorText() const {
    if (!provider_) return noProviderError_ ? q(*noProviderError_) : QString();
    const auto& error = provider_->error();
    if (!error) return {};
    // The provider's fixed texts are compared and replaced by translations. A certificate change
    // comes next, with both fingerprints in its message; any other error is shown as the provider
    // worded it.
    if (*error == PveProvider::noAddrText) return qtTrId("pveAddrNull");
    if (*error == PveProvider::loginFailedText) return qtTrId("pveLoginFailed");
    if (const auto& change = provider_->certChange())
        return qtTrId("pveCertChanged").arg(q(change->pinned), q(change->presented));
    return q(*error);
}

bool PvePageModel::certChanged() const {
    return provider_ && provider_->certChange().has_value();
}

QString PvePageModel::pinnedFingerprint() const {
    // certChanged() covers the missing provider as well as the missing change, so the dereference
    // has a value.
    return certChanged() ? q(provider_->certChange()->pinned) : QString();
}

QString PvePageModel::presentedFingerprint() const {
    return certChanged() ? q(provider_->certChange()->presented) : QString();
}

bool PvePageModel::refreshShown() const {
    // The button is needed just when no timer does the work: after an error, which stops it, or
    // with a period of 0.
    return body() == QLatin1String("error") || periodSeconds_ <= 0;
}

void PvePageModel::refresh() {
    if (!provider_) return;
    // The error must go before the timer starts, since tick() and sync() stop the timer while one
    // is set.
    provider_->clearError();
    (void)provider_->list();
    startTimer();
}

void PvePageModel::trustNewCert() {
    if (!certChanged()) return;
    whenDone(provider_->acceptNewCert(), this, [this](QFuture<void>, std::exception_ptr error) {
        // If accepting fails, the timer stays stopped and the page remains on its error.
        if (error) return;
        startTimer();
        afterInit();
    });
}

QString PvePageModel::question(const QString& action, const QString& resId) const {
    return qtTrId("askContinue").arg(actionLabel(action) + QLatin1Char(' ') + resId);
}

QString PvePageModel::actionLabel(const QString& action) {
    if (action == QLatin1String("start")) return qtTrId("pveStart");
    if (action == QLatin1String("stop")) return qtTrId("pveStop");
    if (action == QLatin1String("reboot")) return qtTrId("pveReboot");
    if (action == QLatin1String("shutdown")) return qtTrId("pveShutdown");
    // Unknown actions keep their own name as the label; act() ignores them.
    return action;
}

void PvePageModel::act(const QString& action, const QString& node, const QString& resId) {
    if (!provider_) return;
    // Each branch below sets this future; an unknown action returns before anyone waits for it.
    QFuture<bool> call;
    const std::string n = node.toStdString(), id = resId.toStdString();
    if (action == QLatin1String("start"))
        call = provider_->start(n, id);
    else if (action == QLatin1String("stop"))
        call = provider_->stop(n, id);
    else if (action == QLatin1String("reboot"))
        call = provider_->reboot(n, id);
    else if (action == QLatin1String("shutdown"))
        call = provider_->shutdown(n, id);
    else
        return;
    // The outcome goes to the snack bar, failures included: the operation
    // handed to the loading dialog therefore never fails itself.
    auto promise = std::make_shared<QPromise<QVariant>>();
    // A QPromise cannot be copied, so the callback holds it through a shared pointer, which also
    // keeps it alive until the call is done.
    promise->start();
    QFuture<QVariant> outcome = promise->future();
    whenDone(std::move(call), this, [promise](QFuture<bool> done, std::exception_ptr error) {
        QString text;
        if (error) {
            try {
                // An exception of another type, or one with an empty text, leaves `text` empty and
                // gets the general failure message.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                text = QString::fromUtf8(e.what());
            } catch (...) {
            }
            if (text.isEmpty()) text = qtTrId("fail");
        } else {
            // A call that ends without an exception may still give false, which is reported as a
            // failure.
            text = done.result() ? qtTrId("success") : qtTrId("fail");
        }
        promise->addResult(QVariant(text));
        promise->finish();
    });
    auto* shell = Shell::instance();
    // The action is already under way here; without a shell only the report of its outcome is left
    // out.
    if (!shell) return;
    // The snack waits for the loading dialog to end and shows the text that the promise was given.
    // A dialog that ended with an error or no result brings no snack. The shell is asked for again
    // because it may be gone by then.
    whenDone(shell->dialogs()->loading(outcome), this,
             [](QFuture<LoadingOutcome> f, std::exception_ptr error) {
                 if (error || f.resultCount() == 0 || !f.result().error.isEmpty()) return;
                 if (auto* s = Shell::instance()) s->dialogs()->snack(f.result().result.toString());
             });
}

} // namespace corvane::ui
