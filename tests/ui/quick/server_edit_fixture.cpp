/*
 * Runs the real server and snippet providers on stores in a temporary folder, so QML tests can add
 * records and read them back. setUp opens the stores, loads the providers and hands them to the
 * screens; tearDown undoes this in reverse. Some readers ask the provider and others the store,
 * which lets a test tell what is listed from what was saved.
 */
#include "server_edit_fixture.h"

#include <QJsonDocument>

#include <stdexcept>

#include "core/private_key/private_key_store.h"
#include "core/server/server_provider.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_provider.h"
#include "core/snippet/snippet_store.h"
#include "core/store/hive_registrar.h"
#include "core/store/stores.h"
#include "fixtures/registry_stores.h"
#include "foundation/store/box_database.h"
#include "foundation/store/hive_store.h"
#include "foundation/store/secure_store.h"
#include "ui/server_edit/server_edit_model.h"
#include "ui/snippet/snippet_source.h"

using namespace corvane;

// Defined here because the unique_ptr members need the complete provider types, which the header
// only declares.
ServerEditFixture::ServerEditFixture() = default;

ServerEditFixture::~ServerEditFixture() {
    tearDown();
}

void ServerEditFixture::setUp() {
    // Lets a test call setUp again and start over with an empty folder.
    tearDown();
    dir_ = std::make_unique<QTemporaryDir>();
    // The stores have to be open before the providers load.
    db_ = test::openRegistryStores(dir_->path().toStdString());
    ServerProvider::Deps deps;
    deps.genClient = [](const Spi&, GenClientOptions) -> std::shared_ptr<ssh::SSHClient> {
        throw std::runtime_error("connections are off in this test");
    };
    provider_ = std::make_unique<ServerProvider>(std::move(deps));
    provider_->load();
    ui::ServerEditModel::setProviderForTests(provider_.get());
    snippets_ = std::make_unique<SnippetProvider>();
    snippets_->load();
    ui::setSnippetProviderForTests(snippets_.get());
}

// The screens lose their pointers first, then the providers go, then the stores close, and the
// folder is deleted last, when its QTemporaryDir is destroyed.
void ServerEditFixture::tearDown() {
    ui::ServerEditModel::setProviderForTests(nullptr);
    ui::setSnippetProviderForTests(nullptr);
    snippets_.reset();
    provider_.reset();
    if (db_) test::closeRegistryStores(db_);
    dir_.reset();
}

// Needs setUp to have run. The id given back is the one the parsed record holds.
QString ServerEditFixture::addServer(const QString& json) {
    const Spi spi = Spi::fromJson(Json::parse(json.toStdString()));
    provider_->addServer(spi);
    return QString::fromStdString(spi.id);
}

QVariantMap ServerEditFixture::server(const QString& id) const {
    // An unknown id and a fixture that is not set up both give an empty map.
    auto node = provider_ ? provider_->pick(id.toStdString()) : nullptr;
    if (!node) return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(node->value().spi.toJsonString()))
        .toVariant()
        .toMap();
}

// Takes the id at the end of serverOrder: with a, b, c it gives the record of c.
QVariantMap ServerEditFixture::lastServer() const {
    if (!provider_ || provider_->serverOrder.value().empty()) return {};
    return server(QString::fromStdString(provider_->serverOrder.value().back()));
}

// Reads the saved setting, not the provider's serverOrder; provider_ is tested here as the sign
// that the stores are open.
QStringList ServerEditFixture::order() const {
    QStringList out;
    if (provider_)
        for (const auto& id : Stores::setting().serverOrder.fetch())
            out << QString::fromStdString(id);
    return out;
}

// Writes straight to the key store with no provider between, so the stores must be open.
void ServerEditFixture::addKey(const QString& id, const QString& text) {
    Stores::key().put(PrivateKeyInfo{id.toStdString(), text.toStdString()});
}

QStringList ServerEditFixture::cardOrder() const {
    QStringList out;
    if (provider_)
        for (const auto& name : Stores::setting().detailCardOrder.fetch())
            out << QString::fromStdString(name);
    return out;
}

int ServerEditFixture::serverCount() const {
    return provider_ ? static_cast<int>(provider_->ids().size()) : 0;
}

void ServerEditFixture::addSnippet(const QString& json) {
    if (snippets_) snippets_->add(Snippet::fromJson(nlohmann::ordered_json::parse(json.toStdString())));
}

// The two JSON libraries share no types, so each snippet goes through its text to become a value
// QML can read.
QVariantList ServerEditFixture::snippets() const {
    QVariantList out;
    if (snippets_)
        for (const auto& s : snippets_->snippets.value())
            out << QJsonDocument::fromJson(QByteArray::fromStdString(s.toJson().dump())).toVariant();
    return out;
}

// Reads the store, so comparing it with snippets() shows whether a change was also saved.
QStringList ServerEditFixture::storedSnippetNames() const {
    QStringList out;
    if (snippets_)
        for (const auto& s : Stores::snippet().fetch())
            out << QString::fromStdString(s.name);
    return out;
}
