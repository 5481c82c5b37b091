#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sync/remote_storage.h"

class QNetworkAccessManager;

// A WebDAV folder "vrel-apps/" under the configured address, with HTTP basic
// authentication. Requests run on the calling thread (a local event loop),
// each with a deadline; a certificate the system does not trust fails the
// request. Use one client on one thread.
namespace corvane {

struct WebdavConfig {
    std::string url;
    std::string user;
    std::string password;
    int timeoutMs = 30000;
    // Trusted in addition to the system's CAs (a private CA of the user's).
    QList<QSslCertificate> extraCaCertificates;
};

class Webdav : public RemoteStorage {
public:
    static constexpr const char* folder = "vrel-apps/";

    explicit Webdav(WebdavConfig config);
    ~Webdav() override;

    // The address, user and the password from the secure store; nullopt
    // when no address is set.
    static std::optional<WebdavConfig> storedConfig();
    // Saves the address and user to the preferences and the password to the
    // secure store; false when the secure store refused.
    static bool saveConfig(const WebdavConfig& config);
    // OPTIONS on the address: throws BackupError unless the answer is 200.
    static void test(const WebdavConfig& config);

    Presence exists(const std::string& name) override;
    std::string download(const std::string& name) override;
    // PUT to a temporary name, then MOVE over the file; a server that
    // refuses MOVE gets a plain PUT. Creates the folder when it is missing.
    void upload(const std::string& name, const std::string& bytes) override;
    std::vector<std::string> list() override;

    struct Answer {
        int status = 0; // 0: no HTTP answer
        QByteArray body;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        std::string errorText;
    };
    // One request relative to the folder ("" is the folder itself).
    Answer request(const QByteArray& verb, const std::string& path, const QByteArray& body = {},
                   const std::vector<std::pair<QByteArray, QByteArray>>& headers = {});

private:
    QUrl baseUrl() const;
    QUrl urlOf(const std::string& path) const;
    [[noreturn]] void fail(const char* what, const std::string& name, const Answer& answer) const;
    void makeFolder();

    WebdavConfig config_;
    std::unique_ptr<QNetworkAccessManager> nam_;
};

} // namespace corvane
