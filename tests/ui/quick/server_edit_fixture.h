#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace corvane {
class PrivateKeyProvider;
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
    // The stored keys' ids in store order.
    Q_INVOKABLE QStringList keyIds() const;
    // Whether the stored key is one a login can use as it is: no pass
    // phrase, LF line ends only. (The text itself never reaches QML, so a
    // failing comparison cannot print it.)
    Q_INVOKABLE bool keyIsPlain(const QString& id) const;
    // A key file made with ssh-keygen in this fixture's directory; its pass
    // phrase (random per run) is keyPassphrase().
    Q_INVOKABLE QString makeKeyFile(const QString& type, const QString& format, bool encrypted);
    Q_INVOKABLE QString keyPassphrase() const;
    // A file of exactly `size` bytes: `text`, then line feeds.
    Q_INVOKABLE QString writeFile(const QString& name, const QString& text, int size);
    // Points HOME at a directory of this fixture holding .ssh/<name> (and
    // name.pub when withPub) for each name; gives that directory.
    Q_INVOKABLE QString makeHome(const QStringList& names, bool withPub);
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
    std::unique_ptr<corvane::PrivateKeyProvider> keys_;
    QByteArray savedHome_;
};
