#include "core/app/app_init.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "ui/shell/app_main.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(CorvanePlugin)

int main(int argc, char* argv[]) {
    corvane::Startup startup;
    return corvane::ui::runApp(argc, argv,
                               {[&startup] { startup._initApp(); },
                                []() -> corvane::SettingStore* {
                                    corvane::SettingStore& store = corvane::Stores::setting();
                                    return store.isReady() ? &store : nullptr;
                                }});
}
