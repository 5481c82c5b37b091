#include "core/app/app_init.h"
#include "core/private_key/private_key_provider.h"
#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_provider.h"
#include "core/store/stores.h"
#include "core/sync/app_sync.h"
#include "ui/shell/app_main.h"

#include <QCoreApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(CorvanePlugin)

int main(int argc, char* argv[]) {
    // Long-lived providers, loaded by start-up in this order; they go with
    // the application object (before the stores and the SSH layer wind down).
    corvane::SnippetProvider* snippets = nullptr;
    corvane::ServerProvider* servers = nullptr;
    corvane::StartupConfig config;
    config.providerLoaders = {
        [] { (new corvane::PrivateKeyProvider(nullptr, nullptr, QCoreApplication::instance()))->load(); },
        [&snippets] {
            snippets =
                new corvane::SnippetProvider(corvane::SnippetProvider::Deps{}, QCoreApplication::instance());
            snippets->load();
        },
        [&servers] {
            servers =
                new corvane::ServerProvider(corvane::ServerProvider::Deps{}, QCoreApplication::instance());
            servers->load();
        },
        // The backup sync, before start-up's first sync request; merges it
        // brings in reload the providers above.
        [] { new corvane::AppSync(&corvane::BakSyncer::remoteStorage, QCoreApplication::instance()); }};
    corvane::Startup startup(std::move(config));
    return corvane::ui::runApp(argc, argv,
                               {.initApp = [&startup] { startup._initApp(); },
                                .settingStore = []() -> corvane::SettingStore* {
                                    corvane::SettingStore& store = corvane::Stores::setting();
                                    return store.isReady() ? &store : nullptr;
                                },
                                .serverProvider = [&servers] { return servers; },
                                .snippetProvider = [&snippets] { return snippets; },
                                .setupDebug = &corvane::Startup::_setupDebug});
}
