/*
 * Follows one server's pending host-key change and turns it into strings and signals for the view.
 * Setting the server id moves the watch to the new server and reloads; later notifications of the
 * watch run the same reload. That replaces change_ as a whole, so the getters read from one change
 * and return empty values when there is none. Trusting takes two steps: prepareTrust() stores the
 * change on show in asked_, and trust() sends that stored one, not whatever has arrived since.
 */
#include "ui/server_hostkey/host_key_changed_model.h"

#include <QPointer>

#include "foundation/utils/when_done.h"
#include "ui/server_hostkey/host_key_source.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

HostKeyChangedModel::HostKeyChangedModel(QObject* parent) : QObject(parent) {}

HostKeyChangedModel::~HostKeyChangedModel() {
    if (unwatch_) unwatch_();
}

void HostKeyChangedModel::setServerId(const QString& id) {
    if (id == serverId_) return;
    serverId_ = id;
    // The old watch ends before a new one starts. The exchange also leaves unwatch_ empty, so with
    // an empty id or no source the destructor has nothing left to call.
    if (unwatch_) std::exchange(unwatch_, {})();
    if (HostKeySource* source = HostKeySource::current(); source && !id.isEmpty()) {
        unwatch_ = source->watch(id.toStdString(), [this] { reload(); });
    }
    Q_EMIT serverIdChanged();
    reload();
}

void HostKeyChangedModel::reload() {
    HostKeySource* source = HostKeySource::current();
    auto next = source && !serverId_.isEmpty() ? source->pending(serverId_.toStdString()) : nullptr;
    // Every status change of the server notifies; most leave the refusal as it is.
    if (next == change_ || (next && change_ && *next == *change_)) return;
    change_ = std::move(next);
    Q_EMIT changed();
}

QString HostKeyChangedModel::endpoint() const {
    return change_ ? qs(change_->endpoint()) : QString();
}

QStringList HostKeyChangedModel::recordedFingerprints() const {
    QStringList out;
    if (change_)
        for (const auto& k : change_->recorded)
            out << qs(k.fingerprint);
    return out;
}

QStringList HostKeyChangedModel::recordedTypes() const {
    QStringList out;
    if (change_)
        for (const auto& k : change_->recorded)
            out << qs(k.type);
    return out;
}

QString HostKeyChangedModel::offeredFingerprint() const {
    return change_ ? qs(change_->offered.fingerprint) : QString();
}

QString HostKeyChangedModel::offeredType() const {
    return change_ ? qs(change_->offered.type) : QString();
}

void HostKeyChangedModel::setBusy(bool on) {
    if (busy_ == on) return;
    busy_ = on;
    Q_EMIT busyChanged();
}

void HostKeyChangedModel::trust() {
    HostKeySource* source = HostKeySource::current();
    // Taken out before the checks, so one prepareTrust() serves one call at most: a second trust()
    // without it finds null and returns, and so does one made while busy.
    auto asked = std::exchange(asked_, nullptr);
    if (busy_ || !asked || !source) return;
    setBusy(true);
    // Copied now because reload() may replace or clear change_ before the future ends.
    const QString shown = QString::fromStdString(asked->endpoint());
    whenDone(source->trust(serverId_.toStdString(), *asked), this,
             [self = QPointer<HostKeyChangedModel>(this), shown](QFuture<void>, std::exception_ptr error) {
                 if (!self) return;
                 self->setBusy(false);
                 QString message;
                 try {
                     if (error) std::rethrow_exception(error);
                 } catch (const SSHErr& e) {
                     message = QString::fromStdString(e.message());
                 } catch (const std::exception& e) {
                     message = QString::fromUtf8(e.what());
                 }
                 if (Shell* shell = Shell::instance()) {
                     shell->dialogs()->snack(error ? qtTrId("hostKeyTrustFailed").arg(message)
                                                   : qtTrId("hostKeyTrusted").arg(shown));
                 }
                 // Sent after setBusy(false), so a handler of either signal already sees the model
                 // idle and may start another attempt.
                 if (error) {
                     Q_EMIT self->trustFailed(message);
                 } else {
                     Q_EMIT self->trusted(shown);
                 }
             });
}

} // namespace corvane::ui
