#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace corvane {
class ServerProvider;
class SnippetProvider;
namespace store {
class BoxDatabase;
}
} // namespace corvane

// Real stores in a temporary data directory and the server and snippet
// providers over them for the server and snippet screens' QML tests. Connections are refused at once by the
// provider's client factory, so nothing leaves the process.
class ServerEditFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int serverCount READ serverCount)

public:
    ServerEditFixture();
    ~ServerEditFixture() override;

    Q_INVOKABLE void setUp();
    Q_INVOKABLE void tearDown();
    // Adds a record given as its JSON text; gives its id.
    Q_INVOKABLE QString addServer(const QString& json);
    // The stored record's JSON as an object, or an empty object.
    Q_INVOKABLE QVariantMap server(const QString& id) const;
    // The first record of the provider's order (the newest when it is new).
    Q_INVOKABLE QVariantMap lastServer() const;
    Q_INVOKABLE QStringList order() const;
    // Stores a private key under this name.
    Q_INVOKABLE void addKey(const QString& id, const QString& text);
    // The stored detail card order.
    Q_INVOKABLE QStringList cardOrder() const;
    int serverCount() const;

    // Adds a snippet given as its JSON text.
    Q_INVOKABLE void addSnippet(const QString& json);
    // The snippets as the provider lists them, each as its JSON object.
    Q_INVOKABLE QVariantList snippets() const;
    // The names the store holds.
    Q_INVOKABLE QStringList storedSnippetNames() const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::shared_ptr<corvane::store::BoxDatabase> db_;
    std::unique_ptr<corvane::ServerProvider> provider_;
    std::unique_ptr<corvane::SnippetProvider> snippets_;
};
