#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include <QPointer>

#include "core/private_key/private_key_info.h"
#include "core/server/server_form.h"
#include "foundation/model/rnode.h"

namespace corvane {
class PrivateKeyProvider;
class ServerProvider;
} // namespace corvane

// The server edit screen's state: the text fields live in the page and come
// in as one map when the form is filled or saved; everything else (key
// choice, tags, maps, switches, menus) lives here so that every rule of
// saving runs in C++.
namespace corvane::ui {

// A short message in the snack bar (nothing without a shell).
void showNotice(const QString& text);

class ServerEditModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY loaded)
    Q_PROPERTY(QString serverName READ serverName NOTIFY loaded)
    Q_PROPERTY(bool keyAuth READ keyAuth WRITE setKeyAuth NOTIFY formChanged)
    Q_PROPERTY(int keyIndex READ keyIndex WRITE setKeyIndex NOTIFY formChanged)
    Q_PROPERTY(QVariantList keys READ keys NOTIFY keysChanged)
    Q_PROPERTY(bool autoConnect READ autoConnect WRITE setAutoConnect NOTIFY formChanged)
    Q_PROPERTY(bool pveIgnoreCert READ pveIgnoreCert WRITE setPveIgnoreCert NOTIFY formChanged)
    Q_PROPERTY(QString jumpId READ jumpId WRITE setJumpId NOTIFY formChanged)
    Q_PROPERTY(QVariantList jumpChoices READ jumpChoices NOTIFY loaded)
    Q_PROPERTY(QStringList tags READ tags NOTIFY formChanged)
    Q_PROPERTY(QStringList allTags READ allTags NOTIFY loaded)
    Q_PROPERTY(int systemType READ systemType WRITE setSystemType NOTIFY formChanged)
    Q_PROPERTY(QStringList disabledCmdTypes READ disabledCmdTypes NOTIFY formChanged)
    Q_PROPERTY(QStringList cmdTypeNames READ cmdTypeNames CONSTANT)
    Q_PROPERTY(QString envNames READ envNames NOTIFY formChanged)
    Q_PROPERTY(QString cmdNames READ cmdNames NOTIFY formChanged)

public:
    explicit ServerEditModel(QObject* parent = nullptr);
    ~ServerEditModel() override;

    // Tests hand their own server provider; otherwise the shell's is used.
    // Keys come from the process's key provider and follow its changes.
    static void setProviderForTests(ServerProvider* provider);
    // The test's provider, else the shell's; null when there is none.
    static ServerProvider* providerInUse();

    // Opens the record with this id (empty: a new server). Gives the texts of
    // the fields; an id without a record opens an empty form for adding.
    Q_INVOKABLE QVariantMap load(const QString& id);
    // Fills the form from a record's JSON text, as when opening it. Gives the
    // texts of the fields, or {"error": ...} when the text is no such JSON.
    Q_INVOKABLE QVariantMap importJson(const QString& text);

    // First step of saving: {"issue": "emptyHost" | "noPassword" | ""} plus
    // "notice" for a stop.
    Q_INVOKABLE QVariantMap precheck(const QVariantMap& texts);
    // The rest, after the password question: {"ok": bool, "notice": text,
    // "user": ..., "port": ...} (user and port as the fields show them now).
    // On success the record is added or updated.
    Q_INVOKABLE QVariantMap save(const QVariantMap& texts);
    // Deletes the record being edited.
    Q_INVOKABLE void remove();

    Q_INVOKABLE void addTag(const QString& tag);
    Q_INVOKABLE void removeTag(const QString& tag);
    Q_INVOKABLE void setCmdTypeDisabled(const QString& name, bool disabled);
    Q_INVOKABLE QString keyIdAt(int index) const;
    // The stored keys again, keeping the chosen key chosen when it still
    // exists (also run whenever the key list changes).
    Q_INVOKABLE void reloadKeys();
    // Open the key-value editor; a returned map replaces the form's.
    Q_INVOKABLE void editEnvs();
    Q_INVOKABLE void editCmds();

    // The form's non-text state as plain values (tests).
    const ServerForm& form() const { return form_; }
    static QVariantList mapToPairs(const StrMap& map);
    // Accepts the pairs the editor returns, or a plain object.
    static std::optional<StrMap> pairsToMap(const QVariant& value);

    bool editing() const { return editing_.has_value(); }
    QString serverName() const;
    bool keyAuth() const { return form_.keyIndex.has_value(); }
    void setKeyAuth(bool on);
    int keyIndex() const { return form_.keyIndex.value_or(ServerForm::noKeySelected); }
    void setKeyIndex(int index);
    QVariantList keys() const;
    bool autoConnect() const { return form_.autoConnect; }
    void setAutoConnect(bool on);
    bool pveIgnoreCert() const { return form_.pveIgnoreCert; }
    void setPveIgnoreCert(bool on);
    QString jumpId() const;
    void setJumpId(const QString& id);
    QVariantList jumpChoices() const;
    QStringList tags() const;
    QStringList allTags() const;
    // -1: detected (none forced); else the SystemType value.
    int systemType() const;
    void setSystemType(int type);
    QStringList disabledCmdTypes() const;
    QStringList cmdTypeNames() const;
    QString envNames() const;
    QString cmdNames() const;

Q_SIGNALS:
    void loaded();
    void formChanged();
    void keysChanged();

private:
    ServerProvider* provider() const;
    std::vector<std::string> keyIds() const;
    QVariantMap fill(const Spi& spi);
    QVariantMap texts() const;
    void takeTexts(const QVariantMap& texts);
    void editMap(StrMap ServerForm::*field);

    ServerForm form_;
    std::optional<Spi> editing_;
    std::vector<PrivateKeyInfo> currentKeys() const;

    std::vector<PrivateKeyInfo> keys_;
    QPointer<PrivateKeyProvider> keyProvider_;
    RNode::ListenerId keyListener_ = 0;
};

} // namespace corvane::ui
