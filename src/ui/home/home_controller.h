#pragma once

#include "ui/home/app_tab.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace corvane::ui {

class BioAuth;
class HomeServices;
class Router;
class UiSettings;
class WakeLock;

// The state and duties of the home page: the current tab and its change, the
// lock gate, the life cycle of phones, keeping the screen awake and closing
// every server when the page goes away.
class HomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the shell")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool switching READ switching NOTIFY switchingChanged)
    Q_PROPERTY(bool relockPending READ relockPending NOTIFY relockPendingChanged)
    Q_PROPERTY(bool bioAuthAvailable READ bioAuthAvailable CONSTANT)

public:
    struct Deps {
        UiSettings& settings;
        Router& router;
        BioAuth& bioAuth;
        WakeLock& wakeLock;
        HomeServices& services;
    };
    // mobileLifecycle: the app pauses and resumes (phones); desktops ignore
    // the application state.
    HomeController(Deps deps, int initialTab, bool mobileLifecycle, QObject* parent = nullptr);
    ~HomeController() override;

    static constexpr int tabSwitchMs = 677;

    int currentIndex() const { return currentIndex_; }
    bool switching() const { return switching_; }
    bool relockPending() const { return relockPending_; }
    bool bioAuthAvailable() const;

    Q_INVOKABLE static int layoutBand(double width) { return static_cast<int>(layoutBandOf(width)); }
    Q_INVOKABLE static bool isPhone(double width) { return layoutBandOf(width) == LayoutBand::mobile; }

    // Tab i other than the current: the pager moves there (moveTo) and the
    // index stops following the pager until the move ends.
    Q_INVOKABLE void _onDestinationSelected(int index);
    // The tab kept from before (e.g. a page recreated); out of range gives
    // the server tab.
    Q_INVOKABLE void restoreTab(int index) { setCurrentIndex(AppTab::clamp(index)); }
    // The pager settled on a page.
    Q_INVOKABLE void onPageChanged(int index);
    // Ends the switch early (tests; the view calls it when its animation
    // stopped).
    Q_INVOKABLE void finishSwitch();

    // Shows the lock when useBioAuth is on and it is not already on top.
    Q_INVOKABLE void _goAuth();
    // Called by the lock page.
    Q_INVOKABLE void authenticate(const QString& reason);
    // The home page was laid out for the first time.
    Q_INVOKABLE void afterFirstLayout();
    void onApplicationStateChanged(Qt::ApplicationState state);

Q_SIGNALS:
    void currentIndexChanged();
    void switchingChanged();
    void relockPendingChanged();
    void moveTo(int index, int durationMs);
    void authFailed();

private:
    void setCurrentIndex(int index);
    void setSwitching(bool on);
    void setRelockPending(bool on);
    void applyWakeLock();

    Deps deps_;
    bool mobileLifecycle_;
    int currentIndex_;
    bool switching_ = false;
    bool relockPending_ = false;
    bool laidOut_ = false;
    QTimer switchTimer_;
};

} // namespace corvane::ui
