/*
 * Runs each WebDAV operation as one or more blocking HTTP requests. request() sends one, waits in
 * a local event loop and hands back an Answer without judging it; the public operations then
 * decide from the status code and throw, mostly through fail(). An upload chains several requests,
 * so that the old remote file is replaced only after the new bytes have arrived in full, where the
 * server allows it. Between calls the client keeps just its configuration and the network manager.
 */
#include "core/sync/webdav.h"

#include <QBuffer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include "core/backup/backup_error.h"
#include "core/sync/propfind.h"
#include "foundation/store/pref_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/utils/crypto.h"

namespace corvane {

namespace {

// Backup files are small; a larger answer is not ours.
constexpr qint64 maxDownloadBytes = 256LL * 1024 * 1024;

// Status 0 means no HTTP answer came, so only then is the transport's or the timeout's own text
// used.
std::string reason(const Webdav::Answer& a) {
    if (a.status != 0) return "HTTP " + std::to_string(a.status);
    return a.errorText;
}

} // namespace

Webdav::Webdav(WebdavConfig config)
    : config_(std::move(config)), nam_(std::make_unique<QNetworkAccessManager>()) {
    // Never follow redirects silently to another host with our credentials.
    nam_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// Defined here because the header only forward-declares QNetworkAccessManager, and unique_ptr
// needs the full type to delete it.
Webdav::~Webdav() = default;

// Only a missing address gives nullopt; a missing user or password becomes an empty string.
std::optional<WebdavConfig> Webdav::storedConfig() {
    auto& prefs = store::PrefStore::shared();
    auto url = prefs.get<std::string>(store::pref_keys::webdavUrl);
    if (!url || url->empty()) return std::nullopt;
    WebdavConfig c;
    c.url = *url;
    c.user = prefs.get<std::string>(store::pref_keys::webdavUser).value_or("");
    c.password = store::SecureProp(store::pref_keys::webdavPwd).readMovingFromPrefs().value_or("");
    return c;
}

bool Webdav::saveConfig(const WebdavConfig& config) {
    auto& prefs = store::PrefStore::shared();
    // The password goes first: when the secure store refuses, the saved address and user stay as
    // they were.
    if (!store::SecureProp(store::pref_keys::webdavPwd).write(config.password)) return false;
    return prefs.set<std::string>(store::pref_keys::webdavUrl, config.url) &&
           prefs.set<std::string>(store::pref_keys::webdavUser, config.user);
}

QUrl Webdav::baseUrl() const {
    QUrl url(QString::fromStdString(config_.url));
    // Credentials travel in the Authorization header only: an address typed
    // with user:password@ would otherwise put them into error texts and logs.
    url.setUserInfo({});
    return url;
}

QUrl Webdav::urlOf(const std::string& path) const {
    QUrl base = baseUrl();
    // resolved() replaces whatever follows the last slash. With base path "/dav", "a.json" would
    // end up at "/vrel-apps/a.json"; with the slash added it is "/dav/vrel-apps/a.json".
    if (!base.path().endsWith(u'/')) base.setPath(base.path() + u'/');
    return base.resolved(QUrl(QString::fromUtf8(folder) + QString::fromStdString(path)));
}

Webdav::Answer Webdav::request(const QByteArray& verb, const std::string& path, const QByteArray& body,
                               const std::vector<std::pair<QByteArray, QByteArray>>& headers) {
    // "/" stands for the configured address itself, "" for the backup folder below it.
    QNetworkRequest req(path == "/" ? baseUrl() : urlOf(path));
    const std::string credentials = config_.user + ":" + config_.password;
    // Sent with the first request already, without waiting for a 401 challenge.
    req.setRawHeader("Authorization",
                     "Basic " + QByteArray::fromStdString(crypto::base64Encode(credentials)));
    for (const auto& [name, value] : headers)
        req.setRawHeader(name, value);
    if (!config_.extraCaCertificates.isEmpty()) {
        // Starts from the default configuration, so the extra certificates add to the system's CAs
        // instead of replacing them.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(config_.extraCaCertificates);
        req.setSslConfiguration(ssl);
    }
    // This limit ends a transfer that stalls; the deadline timer below bounds the whole request,
    // even one that keeps moving slowly.
    req.setTransferTimeout(config_.timeoutMs);
    auto* buffer = new QBuffer;
    buffer->setData(body);
    buffer->open(QIODevice::ReadOnly);
    QNetworkReply* reply = nam_->sendCustomRequest(req, verb, buffer);
    // The buffer must stay alive while the reply reads from it; as its child it is freed together
    // with the reply.
    buffer->setParent(reply);

    Answer answer;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > maxDownloadBytes) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(config_.timeoutMs);
    // If the reply has already finished, no later signal would quit the loop, so it must not be
    // entered.
    if (!reply->isFinished()) loop.exec();
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.error = reply->error();
    answer.body = reply->readAll();
    answer.errorText = timedOut ? "no answer within " + std::to_string(config_.timeoutMs / 1000) + " s"
                                : reply->errorString().toStdString();
    // The headers may have arrived before the deadline. Clearing the status keeps a half-received
    // 200 from passing as success and makes reason() give the timeout text.
    if (timedOut) answer.status = 0;
    reply->deleteLater();
    return answer;
}

void Webdav::fail(const char* what, const std::string& name, const Answer& answer) const {
    // The URL, never the credentials (they travel in a header only).
    throw BackupError(std::string(what) + " " + name + ": " + reason(answer), "syncDownloadFailed",
                      std::string(what) + " " + name + ": " + reason(answer));
}

RemoteStorage::Presence Webdav::exists(const std::string& name) {
    const Answer a = request("PROPFIND", name, {}, {{"Depth", "0"}});
    if (a.status == 207 || a.status == 200) return Presence::present;
    if (a.status == 404) return Presence::absent;
    fail("Check if file exists in WebDAV", name, a);
}

std::string Webdav::download(const std::string& name) {
    const Answer a = request("GET", name);
    // The status alone is not enough: a transfer aborted past maxDownloadBytes or broken off
    // midway can still carry 200.
    if (a.status != 200 || a.error != QNetworkReply::NoError) fail("Download", name, a);
    return a.body.toStdString();
}

void Webdav::makeFolder() {
    const Answer a = request("MKCOL", "");
    // 405: it exists already (made meanwhile by another device).
    if (a.status != 201 && a.status != 405) fail("Create folder", folder, a);
}

void Webdav::upload(const std::string& name, const std::string& bytes) {
    const QByteArray body = QByteArray::fromStdString(bytes);
    // The random part keeps two uploads of the same name apart. Six bytes become eight URL-safe
    // characters, as in ".NAME.xxxxxxxx.part".
    const std::string temp = "." + name + "." + crypto::base64UrlEncode(crypto::randomBytes(6)) + ".part";
    auto put = [&](const std::string& target) {
        Answer a = request("PUT", target, body, {{"Content-Type", "application/octet-stream"}});
        // Read as a missing folder: it is created and the PUT repeated once. A second failure is
        // final.
        if (a.status == 404 || a.status == 409) {
            makeFolder();
            a = request("PUT", target, body, {{"Content-Type", "application/octet-stream"}});
        }
        if (a.status < 200 || a.status > 299) fail("Upload", target, a);
    };
    // Throws on failure, before the existing file has been touched.
    put(temp);
    // Destination must be the full, encoded URL; "Overwrite: T" lets the move replace a file
    // already there.
    const Answer moved =
        request("MOVE", temp, {}, {{"Destination", urlOf(name).toEncoded()}, {"Overwrite", "T"}});
    if (moved.status >= 200 && moved.status <= 299) return;
    // These codes are taken to mean the server does not do MOVE, which leads to the plain PUT.
    // Other failures, such as 0 or 500, are thrown. The temporary file is deleted either way, and
    // the result of that is ignored so it cannot hide the MOVE's.
    const bool refused = moved.status == 405 || moved.status == 501 || moved.status == 403;
    (void)request("DELETE", temp);
    if (!refused) fail("Upload", name, moved);
    put(name);
}

std::vector<std::string> Webdav::list() {
    const Answer a = request("PROPFIND", "", {}, {{"Depth", "1"}});
    if (a.status != 207) fail("List", folder, a);
    auto entries =
        webdav::parsePropfind(std::string_view(a.body.constData(), static_cast<std::size_t>(a.body.size())));
    // Status 0 makes reason() print "unreadable answer" instead of "HTTP 207".
    if (!entries) fail("List", folder, Answer{0, {}, QNetworkReply::ProtocolFailure, "unreadable answer"});
    std::vector<std::string> names;
    for (const auto& e : *entries) {
        // With Depth 1 the answer also covers the folder itself, which is dropped here or by its
        // empty name when the href ends in "/".
        if (e.collection) continue;
        std::string n = webdav::hrefName(e.href);
        if (!n.empty()) names.push_back(std::move(n));
    }
    return names;
}

void Webdav::test(const WebdavConfig& config) {
    Webdav client(config);
    // Asks the address, not the folder, so the test can pass before the first upload has created
    // the folder.
    const Answer a = client.request("OPTIONS", "/");
    if (a.status != 200)
        throw BackupError("Connection test failed: " + reason(a), "webdavTestFailed", reason(a));
}

} // namespace corvane
