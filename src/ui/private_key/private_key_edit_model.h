#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "core/private_key/private_key_info.h"

namespace corvane {
class PrivateKeyProvider;
}

// The key edit screen's logic: reading a key file, the clipboard offer,
// saving through a decryption on a worker, deleting. Failures are shown in
// the snack bar in the user's language; no text here ever holds the key or
// its pass phrase.
namespace corvane::ui {

class PrivateKeyEditModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY loaded)
    Q_PROPERTY(QString keyId READ keyId NOTIFY loaded)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit PrivateKeyEditModel(QObject* parent = nullptr);
    ~PrivateKeyEditModel() override;

    // Opens the key with this id (empty, or an id no key has: a new key).
    // Gives {name, text} for the fields.
    Q_INVOKABLE QVariantMap load(const QString& id);
    // The clipboard's text when it has the shape of a PEM block, else "".
    Q_INVOKABLE QString clipboardKey() const;
    // Reads a key file (a path or a file URL). Gives {ok: true, text} or
    // {ok: false} after showing why in the snack bar.
    Q_INVOKABLE QVariantMap readFile(const QString& pathOrUrl);
    // Checks the fields, then decrypts on a worker and stores: `saved` on
    // success, `failed` with the message shown otherwise. Returns false when
    // nothing was started (empty field, a save still running).
    Q_INVOKABLE bool save(const QString& name, const QString& text, const QString& passphrase);
    // The names of the servers that log in with the key being edited.
    Q_INVOKABLE QStringList users() const;
    Q_INVOKABLE void remove();

    bool editing() const { return editing_.has_value(); }
    QString keyId() const { return editing_ ? QString::fromStdString(editing_->id) : QString(); }
    bool busy() const { return busy_; }

Q_SIGNALS:
    void loaded();
    void busyChanged();
    void saved();
    void failed(const QString& message);

private:
    void finish(const PrivateKeyInfo& key);
    void fail(const QString& message);
    void setBusy(bool busy);

    QPointer<PrivateKeyProvider> provider_;
    std::optional<PrivateKeyInfo> editing_;
    bool busy_ = false;
};

} // namespace corvane::ui
