/*
 * Keeps the state of the server edit form and turns it into a stored record. load or importJson
 * fills form_ and returns the text fields as a map; the page gives its texts back to precheck and
 * save, where takeTexts copies them into form_ before the checks run. editing_ decides how saving
 * ends: with a record in it save updates that record, without one it adds a new one.
 * form_.keyIndex points into keys_, so the keys are loaded before a form is filled, and the index
 * is looked up again when the list changes.
 */
#include "ui/server_edit/server_edit_model.h"

#include <QFuture>
#include <QJSValue>

#include <algorithm>

#include "core/private_key/private_key_provider.h"
#include "core/private_key/private_key_store.h"
#include "core/server/server_provider.h"
#include "core/server/server_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "status/bounded_json.h"
#include "status/script/status_cmd_type.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

// Shared by all models in the process and not owned here. Setting it back to null returns to the
// shell's provider.
ServerProvider* testProvider = nullptr;

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string s(const QVariant& v) {
    return v.toString().toStdString();
}

// Lists the names without their values: entries A=1 and B=2 give "A,B", and an empty map gives an
// empty string.
QString joinedNames(const StrMap& map) {
    QStringList names;
    for (const auto& [name, value] : map)
        names << q(name);
    return names.join(QLatin1Char(','));
}

// The text fields of the form, by the names the page uses.
constexpr std::pair<const char*, std::string ServerForm::*> textFields[] = {
    {"name", &ServerForm::name},
    {"host", &ServerForm::host},
    {"port", &ServerForm::port},
    {"user", &ServerForm::user},
    {"pwd", &ServerForm::pwd},
    {"alterUrl", &ServerForm::alterUrl},
    {"pveAddr", &ServerForm::pveAddr},
    {"preferTempDev", &ServerForm::preferTempDev},
    {"logoUrl", &ServerForm::logoUrl},
    {"netDev", &ServerForm::netDev},
    {"scriptDir", &ServerForm::scriptDir},
    {"wolMac", &ServerForm::wolMac},
    {"wolIp", &ServerForm::wolIp},
    {"wolPwd", &ServerForm::wolPwd},
};

} // namespace

void showNotice(const QString& text) {
    if (Shell* shell = Shell::instance()) shell->dialogs()->snack(text);
}

ServerEditModel::ServerEditModel(QObject* parent)
    : QObject(parent), keyProvider_(PrivateKeyProvider::instance()) {
    // keys_ stays empty until load or reloadKeys runs; the listener only reacts to later changes.
    if (keyProvider_) keyListener_ = keyProvider_->pkis.addListener([this] { reloadKeys(); });
}

ServerEditModel::~ServerEditModel() {
    // The listener captures this, so it must not outlive the model. keyProvider_ is a QPointer and
    // turns null if the provider is destroyed first, in which case nothing is left to remove.
    if (keyProvider_) keyProvider_->pkis.removeListener(keyListener_);
}

// Without a provider the keys are read straight from the store. Exceptions pass through to load
// and reloadKeys, which handle them differently.
std::vector<PrivateKeyInfo> ServerEditModel::currentKeys() const {
    if (keyProvider_) return keyProvider_->pkis.value();
    return Stores::key().fetch();
}

void ServerEditModel::setProviderForTests(ServerProvider* provider) {
    testProvider = provider;
}

ServerProvider* ServerEditModel::provider() const {
    return providerInUse();
}

ServerProvider* ServerEditModel::providerInUse() {
    if (testProvider) return testProvider;
    Shell* shell = Shell::instance();
    return shell ? shell->servers() : nullptr;
}

std::vector<std::string> ServerEditModel::keyIds() const {
    std::vector<std::string> ids;
    for (const auto& key : keys_)
        ids.push_back(key.id);
    return ids;
}

QVariantMap ServerEditModel::load(const QString& id) {
    // The keys come first because fill matches the record's key against keyIds(). If they can't be
    // read, the form still opens, with an empty key list.
    try {
        keys_ = currentKeys();
    } catch (const std::exception& e) {
        log::Logger::app().warning("ServerEditModel: private keys", e.what());
        keys_.clear();
    }
    Q_EMIT keysChanged();
    // Cleared before the lookup, so an empty or unknown id leaves no earlier record behind and a
    // later save adds instead of updating.
    editing_.reset();
    form_ = {};
    if (!id.isEmpty() && provider()) {
        if (auto node = provider()->pick(id.toStdString())) editing_ = node->value().spi;
    }
    QVariantMap out;
    if (editing_) {
        out = fill(*editing_);
    } else {
        out = texts();
        Q_EMIT formChanged();
    }
    // Emitted last, when keys_, editing_ and form_ all belong to the same record, because the
    // properties it notifies read them.
    Q_EMIT loaded();
    return out;
}

// Replaces the whole form, not just the texts, and leaves editing_ alone. An import while a record
// is open therefore still saves as an update of that record.
QVariantMap ServerEditModel::fill(const Spi& spi) {
    form_ = ServerForm::fromSpi(spi, keyIds());
    Q_EMIT formChanged();
    return texts();
}

QVariantMap ServerEditModel::importJson(const QString& text) {
    try {
        const std::string raw = text.toStdString();
        // The depth check first: a record is two levels deep, and anything far
        // deeper is refused before it is copied around.
        (void)parseRemoteJson(raw);
        const Spi spi = Spi::fromJson(Json::parse(raw));
        // form_ is assigned only once parsing has succeeded, so bad text leaves the form as it
        // was.
        return fill(spi);
    } catch (const std::exception& e) {
        const QString error = QString::fromUtf8(e.what());
        if (Shell* shell = Shell::instance()) shell->dialogs()->showError(qtTrId("error"), error);
        return {{QStringLiteral("error"), error}};
    }
}

// Walks the same textFields table as takeTexts, so one entry there carries a field in both
// directions.
QVariantMap ServerEditModel::texts() const {
    QVariantMap out;
    for (const auto& [key, field] : textFields)
        out.insert(QLatin1String(key), q(form_.*field));
    return out;
}

void ServerEditModel::takeTexts(const QVariantMap& texts) {
    // A field absent from the map reads as an empty string and overwrites the form's value, so the
    // page has to send every field, not just the changed ones.
    for (const auto& [key, field] : textFields)
        form_.*field = s(texts.value(QLatin1String(key)));
}

QVariantMap ServerEditModel::precheck(const QVariantMap& texts) {
    takeTexts(texts);
    switch (precheckServerForm(form_)) {
    case FormIssue::emptyHost: {
        const QString notice = qtTrId("empty") + QLatin1Char(' ') + qtTrId("host");
        showNotice(notice);
        return {{QStringLiteral("issue"), QStringLiteral("emptyHost")}, {QStringLiteral("notice"), notice}};
    }
    case FormIssue::noPassword:
        return {{QStringLiteral("issue"), QStringLiteral("noPassword")}};
    // Any other issue is reported as no issue here and left for save to find.
    default:
        return {{QStringLiteral("issue"), QString()}};
    }
}

QVariantMap ServerEditModel::save(const QVariantMap& texts) {
    takeTexts(texts);
    FormContext ctx;
    ctx.keyIds = keyIds();
    ctx.editing = editing_;
    ServerProvider* servers = provider();
    // An id counts as taken when the provider knows it or when it is among the stored keys, so a
    // record that is stored but not loaded is found too.
    ctx.idTaken = [servers](const std::string& id) {
        if (servers && servers->pick(id)) return true;
        try {
            const auto keys = Stores::server().keys();
            return std::find(keys.begin(), keys.end(), id) != keys.end();
        } catch (const std::exception&) {
            return false;
        }
    };
    const FormOutcome outcome = buildServerRecord(form_, ctx);
    QVariantMap out{{QStringLiteral("ok"), false},
                    {QStringLiteral("user"), q(form_.user)},
                    {QStringLiteral("port"), q(form_.port)}};
    QString notice;
    // An empty notice is what lets the code below go on and read outcome.spi. A new FormIssue
    // needs a case here that sets a text, or it would pass as success.
    switch (outcome.issue) {
    case FormIssue::none:
        break;
    case FormIssue::emptyHost:
        notice = qtTrId("empty") + QLatin1Char(' ') + qtTrId("host");
        break;
    case FormIssue::noPassword:
    case FormIssue::emptyKey:
        notice = qtTrId("empty");
        break;
    case FormIssue::badPort:
        notice = qtTrId("portInvalid");
        break;
    case FormIssue::badCmdName:
        notice = qtTrId("cmdNameOneLine");
        break;
    case FormIssue::invalidWol:
        notice = qtTrId("fail") + QStringLiteral(": ") + q(outcome.detail);
        break;
    case FormIssue::sameId:
        notice = qtTrId("sameIdServerExist") + QStringLiteral(": ") + q(outcome.detail);
        break;
    }
    // Replaces any more exact notice, since nothing can be saved without a provider. It also keeps
    // a null servers from reaching the calls below.
    if (!servers) notice = qtTrId("fail");
    if (!notice.isEmpty()) {
        showNotice(notice);
        out.insert(QStringLiteral("notice"), notice);
        return out;
    }
    try {
        if (editing_) {
            // The record as it was opened goes along with the new one, so the provider is told
            // which record the change belongs to.
            servers->updateServer(*editing_, *outcome.spi);
        } else {
            servers->addServer(*outcome.spi);
        }
    } catch (const std::exception& e) {
        notice = qtTrId("fail") + QStringLiteral(": ") + QString::fromUtf8(e.what());
        showNotice(notice);
        out.insert(QStringLiteral("notice"), notice);
        return out;
    }
    // The saved record becomes the one being edited, so saving again updates it instead of adding
    // a second one.
    editing_ = outcome.spi;
    out.insert(QStringLiteral("ok"), true);
    return out;
}

void ServerEditModel::remove() {
    // Does nothing for a new server, which has no record to delete.
    if (editing_ && provider()) provider()->delServer(editing_->id);
}

void ServerEditModel::addTag(const QString& tag) {
    form_.addTag(tag.trimmed().toStdString());
    Q_EMIT formChanged();
}

void ServerEditModel::removeTag(const QString& tag) {
    form_.removeTag(tag.toStdString());
    Q_EMIT formChanged();
}

void ServerEditModel::setCmdTypeDisabled(const QString& name, bool disabled) {
    form_.setCmdTypeDisabled(name.toStdString(), disabled);
    Q_EMIT formChanged();
}

QString ServerEditModel::keyIdAt(int index) const {
    // An index outside the list gives an empty string, which reloadKeys takes to mean that there
    // is no choice to restore.
    if (index < 0 || index >= static_cast<int>(keys_.size())) return {};
    return q(keys_[static_cast<std::size_t>(index)].id);
}

void ServerEditModel::reloadKeys() {
    // Read before keys_ is replaced, because the index only has a meaning in the old list.
    const QString chosen = keyAuth() ? keyIdAt(keyIndex()) : QString();
    try {
        keys_ = currentKeys();
    } catch (const std::exception& e) {
        // Unlike load, a failed read keeps the old list, so the current index still fits it.
        log::Logger::app().warning("ServerEditModel: private keys", e.what());
    }
    // Finds the chosen key by id in the new list. With keys a, b, c and index 2, removing a moves
    // the choice to index 1; removing c leaves key login on with no key selected.
    if (form_.keyIndex && !chosen.isEmpty()) {
        const auto ids = keyIds();
        auto it = std::find(ids.begin(), ids.end(), chosen.toStdString());
        form_.keyIndex = it == ids.end() ? ServerForm::noKeySelected : static_cast<int>(it - ids.begin());
    }
    Q_EMIT keysChanged();
    Q_EMIT formChanged();
}

QVariantList ServerEditModel::mapToPairs(const StrMap& map) {
    QVariantList pairs;
    for (const auto& [key, value] : map)
        pairs << QVariantMap{{QStringLiteral("key"), q(key)}, {QStringLiteral("value"), q(value)}};
    return pairs;
}

// An empty list gives an empty map, which clears the field, while a value of another type gives
// nullopt, which editMap takes as no change.
std::optional<StrMap> ServerEditModel::pairsToMap(const QVariant& given) {
    // A page closed from QML hands its JavaScript array over as a QJSValue.
    const QVariant value =
        given.typeId() == qMetaTypeId<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    if (value.typeId() == QMetaType::QVariantList) {
        StrMap map;
        for (const QVariant& item : value.toList()) {
            const QVariantMap pair = item.toMap();
            const std::string key = s(pair.value(QStringLiteral("key")));
            // Rows without a key are dropped: the pairs A=1 and an empty key with 2 give a map
            // holding only A=1.
            if (!key.empty()) map.set(key, s(pair.value(QStringLiteral("value"))));
        }
        return map;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        StrMap map;
        const QVariantMap plain = value.toMap();
        for (auto it = plain.begin(); it != plain.end(); ++it)
            map.set(it.key().toStdString(), s(it.value()));
        return map;
    }
    return std::nullopt;
}

void ServerEditModel::editMap(StrMap ServerForm::*field) {
    Shell* shell = Shell::instance();
    if (!shell) return;
    shell->router()
        ->pushForResult(QStringLiteral("/kv_editor"), mapToPairs(form_.*field))
        .then(this, [this, field](const QVariant& result) {
            if (auto map = pairsToMap(result)) {
                form_.*field = std::move(*map);
                Q_EMIT formChanged();
            }
        });
}

void ServerEditModel::editEnvs() {
    // The stored record's variables, as the screen has always opened them;
    // a new server starts from an empty map.
    if (editing_) form_.envs = editing_->envs.value_or(StrMap{});
    editMap(&ServerForm::envs);
}

void ServerEditModel::editCmds() {
    editMap(&ServerForm::cmds);
}

QString ServerEditModel::serverName() const {
    return editing_ ? q(editing_->name) : QString();
}

void ServerEditModel::setKeyAuth(bool on) {
    if (on == keyAuth()) return;
    if (on)
        form_.keyIndex = ServerForm::noKeySelected;
    else
        form_.keyIndex.reset();
    Q_EMIT formChanged();
}

void ServerEditModel::setKeyIndex(int index) {
    // With key login off there is no index, so this test fails for any number and the assignment
    // turns key login on.
    if (form_.keyIndex == index) return;
    form_.keyIndex = index;
    Q_EMIT formChanged();
}

QVariantList ServerEditModel::keys() const {
    QVariantList out;
    for (const auto& key : keys_) {
        const auto type = key.type();
        out << QVariantMap{{QStringLiteral("id"), q(key.id)},
                           {QStringLiteral("type"), type ? q(*type) : QString()}};
    }
    return out;
}

void ServerEditModel::setAutoConnect(bool on) {
    if (form_.autoConnect == on) return;
    form_.autoConnect = on;
    Q_EMIT formChanged();
}

void ServerEditModel::setPveIgnoreCert(bool on) {
    if (form_.pveIgnoreCert == on) return;
    form_.pveIgnoreCert = on;
    Q_EMIT formChanged();
}

QString ServerEditModel::jumpId() const {
    return form_.jumpId ? q(*form_.jumpId) : QString();
}

void ServerEditModel::setJumpId(const QString& id) {
    std::optional<std::string> next;
    // The page's empty string stands for no jump server and is kept as an empty optional; jumpId
    // turns it back.
    if (!id.isEmpty()) next = id.toStdString();
    if (next == form_.jumpId) return;
    form_.jumpId = next;
    Q_EMIT formChanged();
}

QVariantList ServerEditModel::jumpChoices() const {
    QVariantList out;
    ServerProvider* servers = provider();
    if (!servers) return out;
    std::vector<Spi> all;
    // Follows the provider's server order and skips ids for which it has no node.
    for (const auto& id : servers->serverOrder.value())
        if (auto node = servers->pick(id)) all.push_back(node->value().spi);
    // Stays empty for a new server, which has no id yet to tell jumpServerChoices about.
    std::optional<std::string> self;
    if (editing_) self = editing_->id;
    for (const auto& choice : jumpServerChoices(all, self))
        out << QVariantMap{{QStringLiteral("id"), q(choice.id)}, {QStringLiteral("name"), q(choice.name)}};
    return out;
}

QStringList ServerEditModel::tags() const {
    QStringList out;
    for (const auto& tag : form_.tags)
        out << q(tag);
    return out;
}

QStringList ServerEditModel::allTags() const {
    QStringList out;
    if (ServerProvider* servers = provider())
        for (const auto& tag : servers->_tags.value())
            out << q(tag);
    return out;
}

int ServerEditModel::systemType() const {
    return form_.systemType ? static_cast<int>(*form_.systemType) : -1;
}

void ServerEditModel::setSystemType(int type) {
    std::optional<SystemType> next;
    // Numbers outside the range, such as the -1 that systemType gives, leave next empty, so no
    // type is forced.
    if (type >= 0 && type <= static_cast<int>(SystemType::windows)) next = static_cast<SystemType>(type);
    if (next == form_.systemType) return;
    form_.systemType = next;
    Q_EMIT formChanged();
}

QStringList ServerEditModel::disabledCmdTypes() const {
    QStringList out;
    for (const auto& name : form_.disabledCmdTypes)
        out << q(name);
    return out;
}

QStringList ServerEditModel::cmdTypeNames() const {
    QStringList out;
    for (std::string_view name : disableableCmdTypeNames())
        out << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return out;
}

QString ServerEditModel::envNames() const {
    return joinedNames(form_.envs);
}

QString ServerEditModel::cmdNames() const {
    return joinedNames(form_.cmds);
}

} // namespace corvane::ui
