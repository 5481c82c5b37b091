/*
 * Presents the provider's servers as card rows, in the provider's order and filtered by the
 * selected tag. Listeners on the order and the tags lead to rebuild(), which replaces all rows
 * when the set, the order or a node differs; a listener on each row's node reports changes of that
 * one server as a data change. What the user picks on a card lives in cards_ by server id, apart
 * from the rows, so it outlasts a rebuild. data() computes its values on request from the node,
 * the card's choices and the settings.
 */
#include "ui/server_list/server_list_model.h"

#include <algorithm>
#include <cmath>

#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "ssh/try_limiter.h"
#include "ui/server_list/server_card_text.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

std::string textOf(const char* id) {
    return qtTrId(id).toStdString();
}

// Percent with the ring's clamp applied by the view; NaN reads as 0.
double finiteOr0(double v) {
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

ServerListModel::ServerListModel(QObject* parent) : QAbstractListModel(parent) {
    // Without a shell or its provider the model starts empty and stays so until setProvider() is
    // called.
    if (Shell* shell = Shell::instance(); shell && shell->servers())
        setProvider(shell->servers(), &Stores::setting());
}

ServerListModel::~ServerListModel() {
    // The listeners capture this, so they must be gone before the model is. Those on the nodes are
    // removed whether or not the provider is still there, since the rows hold their nodes
    // themselves.
    detachRows();
    if (provider_ && providerGuard_) {
        provider_->serverOrder.removeListener(orderListener_);
        provider_->_tags.removeListener(tagsListener_);
    }
}

void ServerListModel::setProvider(ServerProvider* provider, SettingStore* settings) {
    beginResetModel();
    detachRows();
    // The listener ids belong to the old provider, so they have to be handed back before provider_
    // is overwritten.
    if (provider_ && providerGuard_) {
        provider_->serverOrder.removeListener(orderListener_);
        provider_->_tags.removeListener(tagsListener_);
    }
    provider_ = provider;
    providerGuard_ = provider;
    settings_ = settings;
    if (provider_) {
        orderListener_ = provider_->serverOrder.addListener([this] { rebuild(); });
        tagsListener_ = provider_->_tags.addListener([this] {
            Q_EMIT tagsChanged();
            rebuild(); // a server's tags changed: the filter may differ
        });
    }
    endResetModel();
    // Runs after the reset has ended because rebuild() opens a reset of its own, and model resets
    // must not be nested.
    rebuild();
    Q_EMIT tagsChanged();
}

// Callers wrap this in a model reset, as it empties the rows without telling the views. Clearing
// rows_ without removing the listeners first would leave callbacks to this model on nodes that
// live on elsewhere.
void ServerListModel::detachRows() {
    for (Row& row : rows_)
        if (row.node) row.node->removeListener(row.listener);
    rows_.clear();
}

bool ServerListModel::matchesTag(const Server& server) const {
    if (selectedTag_.isEmpty()) return true;
    if (!server.spi.tags) return false;
    const std::string tag = selectedTag_.toStdString();
    return std::find(server.spi.tags->begin(), server.spi.tags->end(), tag) != server.spi.tags->end();
}

void ServerListModel::rebuild() {
    // The new rows are collected first, so the old ones stay untouched if nothing differs. Ids the
    // provider has no node for are left out.
    std::vector<std::pair<std::string, std::shared_ptr<ServerNode>>> wanted;
    if (provider_ && providerGuard_)
        for (const std::string& id : provider_->serverOrder.value())
            if (auto node = provider_->pick(id); node && (ignoreTag_ || matchesTag(node->value())))
                wanted.emplace_back(id, std::move(node));

    // The same servers in the same entries: nothing to redo (each row's own
    // node tells its changes).
    const bool same =
        std::equal(wanted.begin(), wanted.end(), rows_.begin(), rows_.end(),
                   [](const auto& w, const Row& r) { return w.first == r.id && w.second == r.node; });
    // Nodes are compared as well as ids: if a server's entry was replaced by a new node under the
    // same id, the rows must be rebuilt, or the listener would stay on the old node.
    if (same) return;
    const int before = rowCount();
    beginResetModel();
    detachRows();
    for (auto& [id, node] : wanted) {
        Row row{id, std::move(node), 0};
        // The listener keeps its own copy of the id, because the pair it comes from ends with this
        // function. It holds no row number; rowChanged() looks the row up when called.
        row.listener = row.node->addListener([this, id = id] { rowChanged(id); });
        rows_.push_back(std::move(row));
    }
    endResetModel();
    if (before != rowCount()) Q_EMIT countChanged();
}

void ServerListModel::setIgnoreTag(bool ignore) {
    if (ignore == ignoreTag_) return;
    ignoreTag_ = ignore;
    Q_EMIT ignoreTagChanged();
    rebuild();
}

void ServerListModel::rowChanged(const std::string& id) {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id) {
            const QModelIndex at = index(static_cast<int>(i));
            // No roles are named, which tells views that all of them may have changed. That fits,
            // since one new connection state can alter the text, the height and the description
            // together.
            Q_EMIT dataChanged(at, at);
            return;
        }
}

void ServerListModel::setSelectedTag(const QString& tag) {
    if (tag == selectedTag_) return;
    selectedTag_ = tag;
    Q_EMIT selectedTagChanged();
    rebuild();
}

QStringList ServerListModel::tags() const {
    QStringList out;
    if (provider_ && providerGuard_)
        for (const std::string& t : provider_->_tags.value())
            out << qs(t);
    return out;
}

int ServerListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// The pointer is borrowed from the row's node and is meant for immediate use, not for keeping
// across a rebuild. A row out of range, including -1, gives null.
const Server* ServerListModel::serverAt(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<std::size_t>(row)].node->value();
}

int ServerListModel::columnsFor(double width) {
    return ServerCardText::columnsFor(width);
}

int ServerListModel::rowOf(const QString& id) const {
    const std::string key = id.toStdString();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == key) return static_cast<int>(i);
    return -1;
}

QVariant ServerListModel::get(const QString& id, const QString& roleName) const {
    const QByteArray name = roleName.toUtf8();
    const auto roles = roleNames();
    // Looks the role number up by its name, the reverse of how views use the table. An unknown
    // name gives -1 and so an invalid QVariant, as does an id that is not among the rows.
    const int role = roles.key(name, -1);
    if (role < 0) return {};
    const int row = rowOf(id);
    return row < 0 ? QVariant() : data(index(row), role);
}

// Returns a copy and adds nothing to cards_, so reading a card that was never touched leaves no
// entry behind.
ServerListModel::CardStatus ServerListModel::cardStatus(const std::string& id) const {
    auto it = cards_.find(id);
    return it == cards_.end() ? CardStatus{} : it->second;
}

NetViewType ServerListModel::netViewOf(const std::string& id) const {
    // The card's own choice goes before the setting, and without settings the speed view is used.
    if (auto net = cardStatus(id).net) return *net;
    return settings_ ? settings_->netViewType.fetch() : NetViewType::speed;
}

bool ServerListModel::diskIOOf(const std::string& id) const {
    if (auto io = cardStatus(id).diskIO) return *io;
    // The setting asks for the amount, the opposite of what is returned: true there means no I/O
    // rates here.
    return settings_ ? !settings_->serverTabPreferDiskAmount.fetch() : true;
}

bool ServerListModel::fullScreenJitter() const {
    return settings_ ? settings_->fullScreenJitter.fetch() : true;
}

bool ServerListModel::funcButtonsInCard() const {
    return settings_ ? settings_->moveServerFuncs.fetch() : false;
}

double ServerListModel::textFactor() const {
    // The shell's factor is preferred to the stored one, and 1.0 is the value when neither is at
    // hand.
    if (Shell* shell = Shell::instance()) return shell->settings()->textFactor();
    return settings_ ? settings_->textFactor.fetch() : 1.0;
}

void ServerListModel::toggleFlip(const QString& id) {
    const std::string key = id.toStdString();
    CardStatus s = cardStatus(key);
    s.flip = !s.flip;
    cards_[key] = s;
    rowChanged(key);
}

void ServerListModel::cycleNet(const QString& id) {
    const std::string key = id.toStdString();
    CardStatus s = cardStatus(key);
    // Steps on from the view now in effect, so the first call moves away from the setting's view.
    // From then on the card has its own choice and no longer follows the setting.
    s.net = netViewTypeNext(netViewOf(key));
    cards_[key] = s;
    rowChanged(key);
}

void ServerListModel::toggleDiskIO(const QString& id) {
    const std::string key = id.toStdString();
    CardStatus s = cardStatus(key);
    // Inverts what the card shows now: if the setting prefers amounts, the first call stores true
    // and the card turns to I/O rates.
    s.diskIO = !diskIOOf(key);
    cards_[key] = s;
    rowChanged(key);
}

void ServerListModel::stateAction(const QString& id) {
    if (!provider_ || !providerGuard_) return;
    auto node = provider_->pick(id.toStdString());
    if (!node) return;
    const Server& s = node->value();
    // One control does different things by state: it retries a failed server after resetting its
    // limiter, connects a disconnected one and closes a finished one.
    switch (s.conn) {
    case ServerConn::failed:
        ssh::TryLimiter::reset(s.spi.id);
        provider_->refresh(s.spi);
        break;
    case ServerConn::disconnected:
        provider_->refresh(s.spi);
        break;
    case ServerConn::finished:
        provider_->closeServer(s.spi.id);
        break;
    default:
        break; // the spinner is not a control
    }
}

void ServerListModel::screenLaidOut() {
    // The flag is set only once a provider is there, so a call that came too early does not use up
    // the single start.
    if (timerStarted_ || !provider_ || !providerGuard_) return;
    timerStarted_ = true;
    provider_->startAutoRefresh();
}

QString ServerListModel::description(const Server& server, const std::string& id) const {
    const auto& status = server.status;
    QString text = qs(std::string(serverConnName(server.conn)));
    const std::string st =
        ServerCardText::statusText(server, {textOf("viewErr"), textOf("fail"), textOf("empty")});
    if (!st.empty()) text += QStringLiteral(", ") + qs(st);
    if (server.conn == ServerConn::finished) {
        // CPU use is already a percentage, while memory use is a fraction and is multiplied by
        // 100: 12.34 and 0.5 read as 12.3% and 50.0%.
        text += QStringLiteral(", CPU %1%, %2 %3%")
                    .arg(finiteOr0(status.cpu.usedPercent()), 0, 'f', 1)
                    .arg(qtTrId("mem"))
                    .arg(finiteOr0(status.mem.usedPercent() * 100), 0, 'f', 1);
        const auto [up, down] = buildNetView(netViewOf(id), status, {}, textOf("conn"), textOf("fail"));
        Q_UNUSED(down);
        // The view's text is made for two lines on the card; a spoken or one-line description
        // needs it on one.
        text += QStringLiteral(", ") + qs(up).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return text;
}

QVariant ServerListModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, for which serverAt() returns null, so the rows_ lookup below
    // stays in range.
    const Server* server = serverAt(index.row());
    if (!server || index.parent().isValid()) return {};
    const std::string& id = rows_[static_cast<std::size_t>(index.row())].id;
    const ServerStatus& status = server->status;
    const auto netDev = [&]() -> std::string {
        return server->spi.custom && server->spi.custom->netDev ? *server->spi.custom->netDev : std::string();
    };
    switch (role) {
    case IdRole:
        return qs(id);
    case NameRole:
        return qs(server->spi.name);
    case StateRole:
        return static_cast<int>(server->conn);
    case StateNameRole:
        return qs(std::string(serverConnName(server->conn)));
    case StatusTextRole:
        return qs(ServerCardText::statusText(*server, {textOf("viewErr"), textOf("fail"), textOf("empty")}));
    case HasErrorRole:
        return status.err.has_value();
    case ErrorBodyRole:
        if (!status.err) return QString();
        // The status error keeps only kind and message; a refused changed
        // host key still gets its own advice.
        if (server->hostKeyChange)
            return qs(ServerCardText::errorBodyWith(textOf("hostKeyChangedTip"), textOf("unknown"),
                                                    status.err->message));
        return qs(ServerCardText::errorBody(*status.err, textOf("unknown"),
                                            [](const std::string& key) { return textOf(key.c_str()); }));
    case CpuRole:
        return finiteOr0(status.cpu.usedPercent());
    case MemRole:
        return finiteOr0(status.mem.usedPercent() * 100);
    case NetUpperRole:
    case NetLowerRole: {
        // The two lines are built as a pair for either role, so upper and lower follow the same
        // view type.
        const auto lines = buildNetView(netViewOf(id), status, netDev(), textOf("conn"), textOf("fail"));
        return qs(role == NetUpperRole ? lines.first : lines.second);
    }
    case DiskUpperRole:
    case DiskLowerRole: {
        const auto lines = ServerCardText::diskLines(status, diskIOOf(id), textOf("read"), textOf("write"));
        return qs(role == DiskUpperRole ? lines.first : lines.second);
    }
    case FlipRole:
        return cardStatus(id).flip;
    case NetViewRole:
        return static_cast<int>(netViewOf(id));
    case DiskIoRole:
        return diskIOOf(id);
    case CardHeightRole:
        // The view gets -1 when there is no fixed height. A finished, unflipped card with its
        // buttons inside gives 135 at a text factor of 1, and -1 at 1.2.
        return ServerCardText::cardHeight(server->conn, cardStatus(id).flip, funcButtonsInCard(),
                                          textFactor())
            .value_or(-1);
    case DescriptionRole:
        return description(*server, id);
    case TagsRole: {
        QStringList out;
        if (server->spi.tags)
            for (const auto& t : *server->spi.tags)
                out << qs(t);
        return out;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ServerListModel::roleNames() const {
    // get() searches this same table by name, so a role missing here can be reached neither by
    // name from a view nor through get().
    return {{IdRole, "serverId"},
            {NameRole, "name"},
            {StateRole, "conn"},
            {StateNameRole, "stateName"},
            {StatusTextRole, "statusText"},
            {HasErrorRole, "hasError"},
            {ErrorBodyRole, "errorBody"},
            {CpuRole, "cpuPercent"},
            {MemRole, "memPercent"},
            {NetUpperRole, "netUpper"},
            {NetLowerRole, "netLower"},
            {DiskUpperRole, "diskUpper"},
            {DiskLowerRole, "diskLower"},
            {FlipRole, "flip"},
            {NetViewRole, "netView"},
            {DiskIoRole, "diskIO"},
            {CardHeightRole, "cardHeight"},
            {DescriptionRole, "description"},
            {TagsRole, "tags"}};
}

} // namespace corvane::ui
