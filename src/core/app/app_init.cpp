#include "core/app/app_init.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <string>

#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/store/hive_registrar.h"
#include "core/store/stores.h"
#include "core/sync/sync_requester.h"
#include "foundation/debug/debug_provider.h"
#include "foundation/logger/print.h"
#include "foundation/store/box_database.h"
#include "foundation/store/builtin_adapters.h"
#include "foundation/store/hive_store.h"
#include "foundation/store/pref_store.h"
#include "foundation/utils/join_path.h"
#include "foundation/utils/worker_pool.h"
#include "ssh/ssh_client.h"

namespace corvane {

namespace {

log::Subscription& debugSubscription() {
    static log::Subscription id = 0;
    return id;
}

// The ids of the start-up messages in the translation tables.
std::string textIdOf(store::BoxKeyError::Kind kind) {
    switch (kind) {
    case store::BoxKeyError::Kind::Unreachable:
        return std::string(startupErrorTextIds[0]);
    case store::BoxKeyError::Kind::Wrong:
        return std::string(startupErrorTextIds[1]);
    case store::BoxKeyError::Kind::Missing:
        return std::string(startupErrorTextIds[2]);
    case store::BoxKeyError::Kind::NotKept:
        break;
    }
    return std::string(startupErrorTextIds[3]);
}

// The CLI writes the database the app has open (and the other way round).
// Reads pick such changes up by themselves; this look once a second also
// reaches the box listeners (and through them the screens) when nothing
// happens to read.
void watchOtherProcesses() {
    auto* app = QCoreApplication::instance();
    static QPointer<QTimer> timer;
    if (!app || timer) return;
    timer = new QTimer(app);
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto db = store::BoxDatabase::shared()) db->refresh();
    });
    timer->start();
}

} // namespace

bool runInZone(const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stdout, "[ZONE] %s\n", e.what());
    } catch (...) {
        std::fprintf(stdout, "[ZONE] unknown error\n");
    }
    std::fflush(stdout);
    return false;
}

Startup::Startup(StartupConfig config) : config_(std::move(config)) {}

Startup::~Startup() = default;

void Startup::_initApp() {
    _initData();
    _setupDebug();
    // Runs once the window is up; nothing the first screen needs waits on it.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { runInZone(&Startup::_doPlatformRelated); });
}

void Startup::_initData() {
    Paths::init(config_.env);
    const std::string doc = Paths::doc().toStdString();

    try {
        store::BoxDatabase::initShared(doc);
    } catch (const std::exception& e) {
        throw StartupError(std::string("Corvane's data directory cannot be used: ") + e.what(),
                           std::string(startupErrorTextIds[4]), e.what());
    }
    store::registerBuiltinAdapters();
    auto& secure = store::SecureStore::shared();
    const std::string fallback = joinPath(doc, std::string(store::SecureStore::fallbackFileName));
    if (config_.secureBackend)
        secure.init(config_.secureBackend(), fallback);
    else
        secure.initDefault(doc);
    HiveRegistrar::registerAdapters();
    store::PrefStore::shared().init(joinPath(doc, std::string(store::PrefStore::fileName)));
    try {
        Stores::init();
    } catch (const store::BoxKeyError& e) {
        throw StartupError(e.what(), textIdOf(e.kind()), e.detail());
    }
    watchOtherProcesses();
    _doDbMigrate();
    // Host keys seen on first connect are kept beside the app's data. The
    // file is made private before libssh first appends to it (it keeps the
    // mode it finds).
    const std::string knownHosts = joinPath(doc, std::string(knownHostsFileName));
    Paths::makePrivateFile(knownHosts);
    ssh::SSHClient::setDefaultKnownHostsPath(knownHosts);

    for (const auto& load : config_.providerLoaders)
        load();

    if (config_.switchToBetaChannel && Stores::setting().betaTest.fetch()) config_.switchToBetaChannel();

    if (config_.fontRegistrar)
        loadFontInBackground(QString::fromStdString(Stores::setting().fontPath.fetch()),
                             config_.fontRegistrar);
}

void Startup::_doDbMigrate() {
    Stores::setting().migrateByLevel();
    Stores::server().migrateIds();
}

void Startup::_setupDebug() {
    log::setRootLevel(log::Level::All);
    auto& id = debugSubscription();
    if (id != 0) log::unsubscribe(id);
    id = log::subscribe([](const log::Record& record) {
        DebugProvider::instance().addLog(record);
        const std::string line = consoleLine(record) + "\n";
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
    });
}

void Startup::_doPlatformRelated() {
    // Android picks its highest display refresh rate here; no other platform
    // has such a choice.
    const auto servers = static_cast<int>(Stores::server().keys().size());
    WorkerPool::shared().start(WorkerPool::sizeFor(servers));
    SyncRequester::shared()->requestSync();
}

} // namespace corvane
