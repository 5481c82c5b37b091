#include "server_list_scene.h"

#include "core/server/server_provider.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/store/hive_registrar.h"
#include "core/store/stores.h"
#include "fixtures/registry_stores.h"
#include "fixtures/test_paths.h"
#include "foundation/store/box_database.h"
#include "foundation/store/hive_store.h"
#include "foundation/store/secure_store.h"

#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace corvane;

ServerStatus parsed(std::initializer_list<const char*> names) {
    ServerStatus st = InitStatus::status();
    for (const char* name : names) {
        std::ifstream in(std::string(test::corpusDir) + "/" + name, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        ServerStatusUpdateReq req{
            std::move(st), ScriptConstants::parseScriptOutput(ss.str()), SystemType::linux, {}};
        st = getStatus(std::move(req), nullptr, 1797300000);
    }
    return st;
}

Spi record(const char* id, const char* name, std::vector<std::string> tags) {
    Spi s;
    s.id = id;
    s.name = name;
    s.ip = "192.0.2.10"; // never contacted: no refresh runs
    s.user = "ops";
    s.tags = std::move(tags);
    return s;
}

} // namespace

struct ServerListScene::Data {
    QTemporaryDir dir;
    std::shared_ptr<store::BoxDatabase> db;
    std::unique_ptr<ServerProvider> provider;
};

ServerListScene::ServerListScene() : d_(std::make_unique<Data>()) {
    d_->db = test::openRegistryStores(d_->dir.path().toStdString());
    Stores::setting().serverStatusUpdateInterval.put(0);
    for (const Spi& s :
         {record("gpu", "gpu-node-07", {"prod", "gpu"}), record("web", "web-01.example.org", {"prod"}),
          record("db", "db-backup", {"backup"})})
        Stores::server().put(s);
    d_->provider = std::make_unique<ServerProvider>();
    d_->provider->load();

    auto set = [&](const char* id, ServerConn conn, ServerStatus status) {
        auto node = d_->provider->pick(id);
        node->mutableValue().conn = conn;
        node->mutableValue().status = std::move(status);
        node->notify();
    };
    set("gpu", ServerConn::finished,
        parsed({"synthetic/synthetic_linux_status_busy_server_1.txt",
                "synthetic/synthetic_linux_status_busy_server_2.txt"}));
    ServerStatus failed = InitStatus::status();
    failed.err = StatusErr{"auth", "Authentication failed: Permission denied (publickey,password)"};
    set("web", ServerConn::failed, failed);
    set("db", ServerConn::connecting, InitStatus::status());
}

ServerListScene::~ServerListScene() {
    d_->provider.reset();
    test::closeRegistryStores(d_->db);
}

ServerProvider* ServerListScene::provider() {
    return d_->provider.get();
}
