/*
 * Backs the form that adds or edits a stored private key. load() picks the record being edited,
 * and its text, the clipboard or a file can supply the key text. save() cleans that text and has
 * it decrypted asynchronously, and finish() then writes the result through the provider. Errors
 * after the input check go through fail(), which ends the busy state before reporting. Whether
 * editing_ is set decides between updating a record and adding one.
 */
#include "ui/private_key/private_key_edit_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

#include "core/private_key/key_import.h"
#include "core/private_key/private_key_provider.h"
#include "foundation/utils/when_done.h"
#include "ssh/private_key.h"
#include "status/metrics/size_format.h"
#include "ui/server_edit/server_edit_model.h"

namespace corvane::ui {

namespace {
QString keyErrorText(const ssh::PrivateKeyError& e) {
    switch (e.kind()) {
    case ssh::PrivateKeyError::Kind::wrongPassphrase:
        return qtTrId("wrongPassphrase");
    case ssh::PrivateKeyError::Kind::notAKey:
        return qtTrId("notPrivateKey");
    case ssh::PrivateKeyError::Kind::unsupported:
        return qtTrId("keyFormatUnsupported");
    }
    return qtTrId("fail");
}

QString sizeText(std::int64_t bytes) {
    return QString::fromStdString(bytes2Str(static_cast<double>(bytes)));
}
} // namespace

// The provider can be null, so each method that uses it checks first.
PrivateKeyEditModel::PrivateKeyEditModel(QObject* parent)
    : QObject(parent), provider_(PrivateKeyProvider::instance()) {}

PrivateKeyEditModel::~PrivateKeyEditModel() = default;

QVariantMap PrivateKeyEditModel::load(const QString& id) {
    // Cleared first, so an empty or unknown id leaves the form in "new key" state and a later save
    // adds a record.
    editing_.reset();
    if (!id.isEmpty() && provider_) editing_ = provider_->find(id.toStdString());
    Q_EMIT loaded();
    if (!editing_) return {{QStringLiteral("name"), QString()}, {QStringLiteral("text"), QString()}};
    return {{QStringLiteral("name"), QString::fromStdString(editing_->id)},
            {QStringLiteral("text"), QString::fromStdString(editing_->privateKey)}};
}

QString PrivateKeyEditModel::clipboardKey() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return {};
    const QString text = clipboard->text();
    // The length is tested first, which spares converting and scanning a huge clipboard text. It
    // counts UTF-16 units rather than bytes, so for text outside ASCII the limit is only
    // approximate.
    if (text.size() > maxKeyFileBytes || !looksLikePem(text.toStdString())) return {};
    return text.trimmed();
}

QVariantMap PrivateKeyEditModel::readFile(const QString& pathOrUrl) {
    const QUrl url(pathOrUrl);
    const QString path = url.isLocalFile() ? url.toLocalFile() : pathOrUrl;
    // The file is at most 20 KB: reading it here is quicker than a hop to a worker.
    const KeyFileRead r = readKeyFile(path.toStdString());
    switch (r.outcome) {
    case KeyFileRead::Outcome::ok:
        return {{QStringLiteral("ok"), true}, {QStringLiteral("text"), QString::fromStdString(r.text)}};
    case KeyFileRead::Outcome::missing:
        showNotice(qtTrId("notExistFmt").arg(path));
        break;
    case KeyFileRead::Outcome::tooLarge:
        showNotice(qtTrId("fileTooLarge").arg(path, sizeText(r.size), sizeText(maxKeyFileBytes)));
        break;
    case KeyFileRead::Outcome::unreadable:
        showNotice(qtTrId("fail") + QStringLiteral(": ") + path);
        break;
    }
    // The user has already been shown the reason, so the caller gets no text and only needs to
    // test "ok".
    return {{QStringLiteral("ok"), false}};
}

// True means only that decryption has started; the outcome arrives later as saved() or failed(). A
// false for empty input shows a notice but emits no failed().
bool PrivateKeyEditModel::save(const QString& name, const QString& text, const QString& passphrase) {
    if (busy_) return false;
    const std::string id = name.toStdString();
    std::string keyText = cleanKeyText(text.toStdString());
    // Tests the cleaned text, so input that cleaning reduces to nothing counts as empty.
    if (id.empty() || keyText.empty()) {
        showNotice(qtTrId("empty"));
        return false;
    }
    if (!provider_) {
        fail(qtTrId("fail"));
        return false;
    }
    setBusy(true);
    whenDone(PrivateKeyProvider::decrypt(std::move(keyText), passphrase.toStdString()), this,
             [this, id](QFuture<std::string> done, std::exception_ptr error) {
                 // The id is captured by copy because this runs after save() has returned. The key
                 // is stored under it with the decrypted text, not the text that was typed.
                 if (!error) return finish(PrivateKeyInfo{id, done.result()});
                 try {
                     std::rethrow_exception(error);
                 } catch (const ssh::PrivateKeyError& e) {
                     fail(keyErrorText(e));
                 } catch (...) {
                     fail(qtTrId("fail"));
                 }
             });
    return true;
}

void PrivateKeyEditModel::finish(const PrivateKeyInfo& key) {
    // Checked again, since time has passed since save() tested it.
    if (!provider_) return fail(qtTrId("fail"));
    // editing_ is read now rather than when save() was called, so the form must not load another
    // key while busy. update() gets the old record too, as the new one may carry a different name.
    const auto result = editing_ ? provider_->update(*editing_, key) : provider_->add(key);
    switch (result) {
    case PrivateKeyProvider::Write::done:
        // Cleared before the signal, so a handler of saved() may start another save at once.
        setBusy(false);
        Q_EMIT saved();
        return;
    case PrivateKeyProvider::Write::nameTaken:
        return fail(qtTrId("keyNameTaken").arg(QString::fromStdString(key.id)));
    case PrivateKeyProvider::Write::failed:
        break;
    }
    fail(qtTrId("fail"));
}

void PrivateKeyEditModel::fail(const QString& message) {
    setBusy(false);
    showNotice(message);
    Q_EMIT failed(message);
}

void PrivateKeyEditModel::setBusy(bool busy) {
    // Signals real changes only.
    if (busy_ == busy) return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

// Empty for a new key, which has no stored id to look up.
QStringList PrivateKeyEditModel::users() const {
    QStringList names;
    if (provider_ && editing_)
        for (const auto& user : provider_->usedBy(editing_->id))
            names << QString::fromStdString(user.name);
    return names;
}

void PrivateKeyEditModel::remove() {
    // Does nothing for a key that was never stored.
    if (provider_ && editing_) provider_->del(editing_->id);
}

} // namespace corvane::ui
