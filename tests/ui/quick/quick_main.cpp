/*
 * Runs the QML tests against a Shell built on fakes. Qt Quick Test finds the slots of Setup by
 * name: the style is set first, then each new engine gets its own hooks, settings and shell, and
 * cleanupTestCase undoes the global installs at the end. The fixtures held by value live for the
 * whole run, so their state carries over from one engine to the next.
 */
#include "contrast_probe.h"
#include "editor_fixture.h"
#include "host_key_fake.h"
#include "server_edit_fixture.h"
#include "test_hooks.h"

#include "foundation/debug/debug_provider.h"
#include "ui/settings/settings_backend.h"
#include "ui/shell/shell.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(CorvanePlugin)

// One shell per test file, with a phone's life cycle so the lock-again rule
// can be driven.
class Setup : public QObject {
    Q_OBJECT
public slots:
    // The style has to be chosen before any Controls type is loaded.
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void qmlEngineAvailable(QQmlEngine* engine) {
        // The old shell goes first because it was handed the hooks and settings that are replaced
        // next.
        shell_.reset();
        hooks_ = std::make_unique<TestHooks>();
        settings_ = std::make_unique<corvane::ui::MemorySettingsBackend>();
        shell_ = std::make_unique<corvane::ui::Shell>(corvane::ui::Shell::Deps{
            *settings_, *hooks_, wake_, *hooks_, corvane::DebugProvider::instance(), 0, true});
        // shell_ is looked up when the hook runs, so the hook must not be called while there is no
        // shell.
        hooks_->setState = [this](Qt::ApplicationState s) { shell_->home()->onApplicationStateChanged(s); };
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("TestHooks"), hooks_.get());
        engine->rootContext()->setContextProperty(QStringLiteral("Contrast"), &contrast_);
        engine->rootContext()->setContextProperty(QStringLiteral("HostKeyFake"), &hostKeys_);
        engine->rootContext()->setContextProperty(QStringLiteral("ServerEditFixture"), &serverEdit_);
        engine->rootContext()->setContextProperty(QStringLiteral("EditorFixture"), &editorFiles_);
        // The object QML sees as HostKeyFake is also the installed source, so a refuse in a test
        // reaches the panel.
        corvane::ui::HostKeySource::install(&hostKeys_);
    }

    void cleanupTestCase() {
        corvane::ui::HostKeySource::install(nullptr);
        serverEdit_.tearDown();
        shell_.reset();
    }

private:
    NoWakeLock wake_;
    ContrastProbe contrast_;
    HostKeyFake hostKeys_;
    ServerEditFixture serverEdit_;
    EditorFixture editorFiles_;
    // Members are destroyed in reverse order, so keep shell_ last: it has to go before the
    // settings and hooks it was given.
    std::unique_ptr<TestHooks> hooks_;
    std::unique_ptr<corvane::ui::MemorySettingsBackend> settings_;
    std::unique_ptr<corvane::ui::Shell> shell_;
};

QUICK_TEST_MAIN_WITH_SETUP(corvane_ui, Setup)

#include "quick_main.moc"
