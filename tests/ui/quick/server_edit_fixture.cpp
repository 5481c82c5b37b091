#include "server_edit_fixture.h"

#include <QJsonDocument>

#include <QDir>
#include <QFile>

#include <stdexcept>

#include "core/private_key/private_key_provider.h"
#include "core/private_key/private_key_store.h"
#include "core/server/server_provider.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_provider.h"
#include "core/snippet/snippet_store.h"
#include "core/store/hive_registrar.h"
#include "core/store/stores.h"
#include "fixtures/registry_stores.h"
#include "fixtures/test_keys.h"
#include "foundation/store/box_database.h"
#include "foundation/store/hive_store.h"
#include "foundation/store/secure_store.h"
#include "ssh/private_key.h"
#include "ui/server_edit/server_edit_model.h"
#include "ui/snippet/snippet_source.h"

using namespace corvane;

ServerEditFixture::ServerEditFixture() = default;

ServerEditFixture::~ServerEditFixture() {
    tearDown();
}

void ServerEditFixture::setUp() {
    tearDown();
    dir_ = std::make_unique<QTemporaryDir>();
    db_ = test::openRegistryStores(dir_->path().toStdString());
    ServerProvider::Deps deps;
    deps.genClient = [](const Spi&, GenClientOptions) -> std::shared_ptr<ssh::SSHClient> {
        throw std::runtime_error("connections are off in this test");
    };
    keys_ = std::make_unique<PrivateKeyProvider>();
    keys_->load();
    provider_ = std::make_unique<ServerProvider>(std::move(deps));
    provider_->load();
    ui::ServerEditModel::setProviderForTests(provider_.get());
    snippets_ = std::make_unique<SnippetProvider>();
    snippets_->load();
    ui::setSnippetProviderForTests(snippets_.get());
}

void ServerEditFixture::tearDown() {
    ui::ServerEditModel::setProviderForTests(nullptr);
    ui::setSnippetProviderForTests(nullptr);
    snippets_.reset();
    provider_.reset();
    keys_.reset();
    if (!savedHome_.isNull()) {
        qputenv("HOME", savedHome_);
        savedHome_ = {};
    }
    if (db_) test::closeRegistryStores(db_);
    dir_.reset();
}

QString ServerEditFixture::addServer(const QString& json) {
    const Spi spi = Spi::fromJson(Json::parse(json.toStdString()));
    provider_->addServer(spi);
    return QString::fromStdString(spi.id);
}

QVariantMap ServerEditFixture::server(const QString& id) const {
    auto node = provider_ ? provider_->pick(id.toStdString()) : nullptr;
    if (!node) return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(node->value().spi.toJsonString()))
        .toVariant()
        .toMap();
}

QVariantMap ServerEditFixture::lastServer() const {
    if (!provider_ || provider_->serverOrder.value().empty()) return {};
    return server(QString::fromStdString(provider_->serverOrder.value().back()));
}

QStringList ServerEditFixture::order() const {
    QStringList out;
    if (provider_)
        for (const auto& id : Stores::setting().serverOrder.fetch())
            out << QString::fromStdString(id);
    return out;
}

void ServerEditFixture::addKey(const QString& id, const QString& text) {
    keys_->add(PrivateKeyInfo{id.toStdString(), text.toStdString()});
}

QStringList ServerEditFixture::keyIds() const {
    QStringList out;
    if (keys_)
        for (const auto& key : Stores::key().fetch())
            out << QString::fromStdString(key.id);
    return out;
}

bool ServerEditFixture::keyIsPlain(const QString& id) const {
    if (!keys_) return false;
    const auto key = Stores::key().fetchOne(id.toStdString());
    if (!key || key->privateKey.find('\r') != std::string::npos || ssh::isPemEncrypted(key->privateKey))
        return false;
    try {
        ssh::checkPrivateKey(key->privateKey);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString ServerEditFixture::makeKeyFile(const QString& type, const QString& format, bool encrypted) {
    return QString::fromStdString(
        test::makeTestKey(dir_->path().toStdString(), {type.toStdString(), format.toStdString(), encrypted}));
}

QString ServerEditFixture::keyPassphrase() const {
    return QString::fromStdString(test::testKeyPassphrase());
}

QString ServerEditFixture::writeFile(const QString& name, const QString& text, int size) {
    QByteArray bytes = text.toUtf8();
    if (bytes.size() < size) bytes.append(QByteArray(size - bytes.size(), '\n'));
    const QString path = dir_->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

QString ServerEditFixture::makeHome(const QStringList& names, bool withPub) {
    const QString home = dir_->filePath(QStringLiteral("home"));
    QDir().mkpath(home + QStringLiteral("/.ssh"));
    for (const QString& name : names) {
        if (!QFile(home + "/.ssh/" + name).open(QIODevice::WriteOnly)) return {};
        if (withPub && !QFile(home + "/.ssh/" + name + ".pub").open(QIODevice::WriteOnly)) return {};
    }
    if (savedHome_.isNull()) savedHome_ = qgetenv("HOME");
    qputenv("HOME", home.toLocal8Bit());
    return home;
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

QVariantList ServerEditFixture::snippets() const {
    QVariantList out;
    if (snippets_)
        for (const auto& s : snippets_->snippets.value())
            out << QJsonDocument::fromJson(QByteArray::fromStdString(s.toJson().dump())).toVariant();
    return out;
}

QStringList ServerEditFixture::storedSnippetNames() const {
    QStringList out;
    if (snippets_)
        for (const auto& s : Stores::snippet().fetch())
            out << QString::fromStdString(s.name);
    return out;
}
