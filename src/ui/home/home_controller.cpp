/*
 * Keeps the tab index in step with the pager, puts the lock page in front when needed, and starts
 * or stops the services as the page and the app come and go. Choosing a tab raises the switching
 * flag, and page reports are ignored until the timer or finishSwitch() lowers it. On phones,
 * leaving the screen marks a relock as pending, the return shows the lock, and a successful
 * authentication clears the mark. The objects in Deps are held by reference and used up to the
 * destructor, so they must outlive the controller.
 */
#include "ui/home/home_controller.h"

#include "foundation/logger/logger.h"
#include "foundation/platform/pfs.h"
#include "ui/nav/route_table.h"
#include "ui/nav/router.h"
#include "ui/platform/bio_auth.h"
#include "ui/platform/home_services.h"
#include "ui/platform/wake_lock.h"
#include "ui/settings/ui_settings.h"

namespace corvane::ui {

HomeController::HomeController(Deps deps, int initialTab, bool mobileLifecycle, QObject* parent)
    : QObject(parent), deps_(deps), mobileLifecycle_(mobileLifecycle),
      currentIndex_(AppTab::clamp(initialTab)) {
    switchTimer_.setSingleShot(true);
    switchTimer_.setInterval(tabSwitchMs);
    connect(&switchTimer_, &QTimer::timeout, this, [this] { setSwitching(false); });
    // Applied once by hand, as the signal below reports only later changes.
    applyWakeLock();
    connect(&deps_.settings, &UiSettings::generalWakeLockChanged, this, &HomeController::applyWakeLock);
}

HomeController::~HomeController() {
    deps_.services.closeAllServers();
    deps_.wakeLock.release();
}

bool HomeController::bioAuthAvailable() const {
    return deps_.bioAuth.isAvailable();
}

void HomeController::_onDestinationSelected(int index) {
    if (index < 0 || index >= AppTab::count || index == currentIndex_) return;
    setCurrentIndex(index);
    // The flag must be up before moveTo goes out: a move from tab 0 to 3 may report pages 1 and 2
    // on its way, and these would pull the index back. Starting a running timer begins its
    // interval anew, so a second choice gets the full time.
    setSwitching(true);
    switchTimer_.start();
    Q_EMIT moveTo(index, tabSwitchMs);
}

void HomeController::onPageChanged(int index) {
    if (!switching_) setCurrentIndex(AppTab::clamp(index));
}

void HomeController::finishSwitch() {
    switchTimer_.stop();
    setSwitching(false);
}

void HomeController::_goAuth() {
    if (!deps_.settings.useBioAuth()) return;
    // Keeps a second lock page from being stacked when the app returns while the first is still
    // up.
    if (deps_.router.observer()->alreadyIn(routes::localAuth)) return;
    // A lock that nothing can open would shut the user out for good (a
    // setting restored from a phone backup on a desktop, say): without an
    // authenticator the lock is skipped and the fact logged.
    if (!deps_.bioAuth.isAvailable()) {
        log::Logger::app().warning("HomePage._goAuth: biometric authentication unavailable, lock skipped");
        setRelockPending(false);
        return;
    }
    deps_.router.pushForResult(routes::localAuth, QVariantMap{{QStringLiteral("blocking"), true}}, true);
}

void HomeController::authenticate(const QString& reason) {
    // A failure leaves the lock page and the pending mark as they are, so the user can try again.
    deps_.bioAuth.authenticate(reason, [this](bool ok) {
        if (!ok) {
            Q_EMIT authFailed();
            return;
        }
        setRelockPending(false);
        // Without this check a success with no lock page up would still ask the router to pop.
        if (deps_.router.observer()->alreadyIn(routes::localAuth)) deps_.router.popBlocking(true);
    });
}

void HomeController::afterFirstLayout() {
    // Later calls end here, so the first lock, update check and refresh happen once per
    // controller.
    if (laidOut_) return;
    laidOut_ = true;
    _goAuth();
    if (deps_.settings.autoCheckAppUpdate()) deps_.services.checkAppUpdate();
    deps_.services.updateHomeWidget();
    deps_.services.refreshAll();
}

void HomeController::onApplicationStateChanged(Qt::ApplicationState state) {
    if (!mobileLifecycle_) return;
    switch (state) {
    case Qt::ApplicationSuspended:
    case Qt::ApplicationHidden:
        setRelockPending(true);
        // Refreshing goes on in the background only on Android with bgRun set.
        if (!(Pfs::isAndroid && deps_.settings.bgRun())) deps_.services.stopAutoRefresh();
        break;
    case Qt::ApplicationActive:
        // Inactive sets no mark, so a brief loss of focus alone does not bring up the lock.
        if (relockPending_) _goAuth();
        // The timer may have been left running in the background; it is started only when it is
        // not.
        if (!deps_.services.autoRefreshRunning()) deps_.services.startAutoRefresh();
        deps_.services.updateHomeWidget();
        break;
    case Qt::ApplicationInactive:
        break;
    }
}

void HomeController::setCurrentIndex(int index) {
    if (index == currentIndex_) return;
    currentIndex_ = index;
    Q_EMIT currentIndexChanged();
}

void HomeController::setSwitching(bool on) {
    if (on == switching_) return;
    switching_ = on;
    Q_EMIT switchingChanged();
}

void HomeController::setRelockPending(bool on) {
    if (on == relockPending_) return;
    relockPending_ = on;
    Q_EMIT relockPendingChanged();
}

void HomeController::applyWakeLock() {
    if (deps_.settings.generalWakeLock()) {
        deps_.wakeLock.acquire(QStringLiteral("Corvane keeps the screen on"));
    } else {
        deps_.wakeLock.release();
    }
}

} // namespace corvane::ui
