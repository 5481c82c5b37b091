#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "foundation/logger/logger.h"
#include "ssh/connection.h"
#include "ssh/host_keys.h"
#include "ssh/transport.h"

// Opening the transport (directly, through the alternative address or a
// jump host), the handshake, the host key check and the login.
namespace corvane::ssh {

namespace {

// libssh's default ciphers with AES-GCM first. Through OpenSSL, libssh sets
// up ChaCha20-Poly1305 anew for every packet, while AES-GCM (in hardware on
// current processors) only steps its nonce: a quarter fewer instructions for
// a status refresh. A server without AES-GCM still gets ChaCha20-Poly1305.
constexpr const char* kCiphers =
    "aes128-gcm@openssh.com,aes256-gcm@openssh.com,chacha20-poly1305@openssh.com,"
    "aes256-ctr,aes192-ctr,aes128-ctr";

// Blocks the connecting thread (never the UI thread) until `future` is done, the
// connection is asked to close, or the deadline passes.
template <class T>
void waitWhileConnecting(const QFuture<T>& future, const std::atomic<bool>& closing,
                         std::optional<std::chrono::steady_clock::time_point> deadline,
                         const std::string& what) {
    struct Waiter {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
    };
    auto w = std::make_shared<Waiter>();
    QFuture<T> copy = future;
    copy.then(QtFuture::Launch::Sync, [w](QFuture<T>) {
        std::lock_guard l(w->m);
        w->done = true;
        w->cv.notify_all();
    });
    std::unique_lock l(w->m);
    while (!w->done && !future.isFinished()) {
        if (closing) throw SSHErr(SSHErrType::connect, "Connection closed");
        if (deadline && std::chrono::steady_clock::now() >= *deadline) {
            throw SSHErr(SSHErrType::connect, what + " timed out");
        }
        w->cv.wait_for(l, std::chrono::milliseconds(50));
    }
}

template <class T> void rethrowAs(const QFuture<T>& f, const std::string& prefix) {
    try {
        QFuture<T> copy = f;
        copy.waitForFinished();
        bool empty = true;
        if constexpr (std::is_void_v<T>) {
            empty = false;
        } else {
            empty = copy.resultCount() == 0;
        }
        if (copy.isCanceled() && empty) throw SSHErr(SSHErrType::connect, prefix + "cancelled");
    } catch (const SSHErr& e) {
        throw e.withMessage(prefix + e.message());
    }
}

} // namespace

void Connection::reportStatus(GenSSHClientStatus s) {
    if (!params_.onStatus) return;
    auto fn = params_.onStatus;
    deliver(params_.context != nullptr, params_.context,
            [fn, s] { guarded("status report", [&] { fn(s); }); });
}

void Connection::establish() {
    ensureLibsshInit();
    const HopParams& t = params_.target;
    reportStatus(GenSSHClientStatus::socket);
    std::optional<std::string> alterUser;
    std::string connHost = t.host;
    int connPort = t.port;
    int fd = -1;
    if (!params_.jumps.empty()) {
        ConnectParams jp;
        jp.target = params_.jumps.back();
        jp.jumps.assign(params_.jumps.begin(), params_.jumps.end() - 1);
        jp.timeout = params_.timeout;
        jp.keepAliveInterval = params_.keepAliveInterval;
        jp.keepAliveCountMax = params_.keepAliveCountMax;
        jp.channelOpenTimeout = params_.channelOpenTimeout;
        jp.knownHostsPath = params_.knownHostsPath;
        via_ = connectJumpHost(std::move(jp));
        waitWhileConnecting(via_->ready(), closing_, std::nullopt, "Jump host");
        rethrowAs(via_->ready(), "Jump host " + via_->target().label() + ": ");
        auto tunnel = via_->openTunnel(t.host, t.port);
        waitWhileConnecting(tunnel, closing_, std::chrono::steady_clock::now() + params_.timeout,
                            "Forwarding to " + t.host + ":" + std::to_string(t.port));
        rethrowAs(tunnel, "Jump host " + via_->target().label() + ": ");
        fd = tunnel.result();
    } else {
        try {
            fd = tcpConnect(t.host, t.port, params_.timeout);
        } catch (const SSHErr& e) {
            log::Logger::app().warning("genClient", e.what());
            if (!t.alterUrl) throw;
            try {
                AlterAddress alt = parseAlterUrl(t.alterUrl);
                fd = tcpConnect(alt.host, alt.port, params_.timeout);
                alterUser = alt.user;
                connHost = alt.host;
                connPort = alt.port;
            } catch (const SSHErr& e2) {
                log::Logger::app().warning("genClient alterUrl", e2.what());
                throw;
            }
        }
    }
    endpoint_ = (connPort == 22 ? connHost : "[" + connHost + "]:" + std::to_string(connPort));
    transportFd_ = fd; // closed in teardown, after the session is freed
    session_ = ssh_new();
    if (!session_) throw SSHErr(SSHErrType::connect, "Out of memory");
    ssh_set_counters(session_, nullptr, &received_);
    std::string knownHosts =
        params_.knownHostsPath.empty() ? SSHClient::defaultKnownHostsPath() : params_.knownHostsPath;
    if (knownHosts.empty()) {
        throw SSHErr(SSHErrType::connect, "No known-hosts file configured");
    }
    int yes = 1;
    bool no = false;
    // libssh takes whole seconds plus microseconds, and makes a total of
    // zero ten seconds: both parts are set. It applies them to each wait;
    // a deadline over the whole handshake, and then over each request of
    // the login, bounds the many waits in them together.
    const auto budget = std::max(params_.timeout, std::chrono::milliseconds(1));
    long timeoutSec = static_cast<long>(budget.count() / 1000);
    long timeoutUsec = static_cast<long>(budget.count() % 1000) * 1000;
    std::string user = (!t.keyLogin() && alterUser) ? *alterUser : t.user;
    std::string hostOpt = connHost;
    if (hostOpt.size() > 2 && hostOpt.front() == '[' && hostOpt.back() == ']')
        hostOpt = hostOpt.substr(1, hostOpt.size() - 2);
    unsigned int portOpt = static_cast<unsigned int>(connPort);
    ssh_options_set(session_, SSH_OPTIONS_PROCESS_CONFIG, &no);
    ssh_options_set(session_, SSH_OPTIONS_HOST, hostOpt.c_str());
    ssh_options_set(session_, SSH_OPTIONS_PORT, &portOpt);
    ssh_options_set(session_, SSH_OPTIONS_USER, user.c_str());
    ssh_options_set(session_, SSH_OPTIONS_KNOWNHOSTS, knownHosts.c_str());
    ssh_options_set(session_, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, "/dev/null");
    ssh_options_set(session_, SSH_OPTIONS_NODELAY, &yes);
    ssh_options_set(session_, SSH_OPTIONS_TIMEOUT, &timeoutSec);
    ssh_options_set(session_, SSH_OPTIONS_TIMEOUT_USEC, &timeoutUsec);
    ssh_options_set(session_, SSH_OPTIONS_FD, &fd);
    ssh_options_set(session_, SSH_OPTIONS_CIPHERS_C_S, kCiphers);
    ssh_options_set(session_, SSH_OPTIONS_CIPHERS_S_C, kCiphers);
    SocketDeadline deadline(fd);
    loginDeadline_ = &deadline;
    try {
        deadline.arm(budget);
        if (ssh_connect(session_) != SSH_OK) {
            throw SSHErr(SSHErrType::connect,
                         "SSH handshake with " + endpoint_ + " failed: " + ssh_get_error(session_));
        }
        verifyHostKey(session_, hostOpt, connPort, knownHosts);
        if (closing_) throw SSHErr(SSHErrType::connect, "Connection closed");
        authenticate(user);
        deadline.disarm();
    } catch (...) {
        loginDeadline_ = nullptr;
        if (deadline.expired()) {
            throw SSHErr(SSHErrType::connect, "Login to " + endpoint_ + " timed out after " +
                                                  std::to_string(budget.count()) + " ms");
        }
        throw;
    }
    loginDeadline_ = nullptr;
    // Expired between the last answer and the disarm: the socket is gone.
    if (deadline.expired()) {
        throw SSHErr(SSHErrType::connect,
                     "Login to " + endpoint_ + " timed out after " + std::to_string(budget.count()) + " ms");
    }
}

// Every request of the login gets the whole timeout for its answer: a
// refused password alone may take seconds (PAM's delay after a failure),
// and that delay must not turn the server's answer into a time-out.
void Connection::rearmLoginDeadline() {
    if (loginDeadline_) loginDeadline_->arm(std::max(params_.timeout, std::chrono::milliseconds(1)));
}

std::string Connection::methodsText(int methods) {
    std::string s;
    auto add = [&](int bit, const char* name) {
        if (methods & bit) s += (s.empty() ? "" : ", ") + std::string(name);
    };
    add(SSH_AUTH_METHOD_PUBLICKEY, "publickey");
    add(SSH_AUTH_METHOD_PASSWORD, "password");
    add(SSH_AUTH_METHOD_INTERACTIVE, "keyboard-interactive");
    return s.empty() ? "none" : s;
}

void Connection::authenticate(const std::string& user) {
    const HopParams& t = params_.target;
    const std::string who = user + "@" + endpoint_;
    ssh_key key = nullptr;
    std::unique_ptr<ssh_key_struct, void (*)(ssh_key)> keyGuard(nullptr, ssh_key_free);
    if (t.keyLogin()) {
        reportStatus(GenSSHClientStatus::key);
        // An empty pass phrase instead of none keeps OpenSSL from asking
        // on a terminal when an encrypted key slips through.
        if (ssh_pki_import_privkey_base64(t.privateKeyPem->c_str(), "", nullptr, nullptr, &key) != SSH_OK) {
            throw SSHErr(SSHErrType::connect, "The private key for " + who + " could not be parsed");
        }
        keyGuard.reset(key);
    } else {
        reportStatus(GenSSHClientStatus::pwd);
    }
    rearmLoginDeadline();
    int rc = ssh_userauth_none(session_, nullptr);
    if (rc == SSH_AUTH_SUCCESS) return;
    if (rc == SSH_AUTH_ERROR) {
        throw SSHErr(SSHErrType::connect, "Login to " + who + " failed: " + ssh_get_error(session_));
    }
    bool triedKey = false, triedPwd = false, triedKbd = false;
    int offered = 0;
    for (int round = 0; round < 8; ++round) {
        rearmLoginDeadline();
        offered = ssh_userauth_list(session_, nullptr);
        if (key && !triedKey && (offered & SSH_AUTH_METHOD_PUBLICKEY)) {
            triedKey = true;
            rc = ssh_userauth_publickey(session_, nullptr, key);
        } else if (!key && t.password && !triedPwd && (offered & SSH_AUTH_METHOD_PASSWORD)) {
            // A key login never falls back to the stored password: a
            // refused key followed by a password attempt counts twice
            // against fail2ban-style lockouts. Keyboard-interactive
            // still asks the user.
            triedPwd = true;
            rc = ssh_userauth_password(session_, nullptr, t.password->c_str());
        } else if (params_.onKeyboardInteractive && !triedKbd && (offered & SSH_AUTH_METHOD_INTERACTIVE)) {
            triedKbd = true;
            rc = keyboardInteractive();
        } else {
            break;
        }
        if (rc == SSH_AUTH_SUCCESS) return;
        if (rc == SSH_AUTH_ERROR) {
            throw SSHErr(SSHErrType::connect, "Login to " + who + " failed: " + ssh_get_error(session_));
        }
        // SSH_AUTH_PARTIAL: one factor done, the loop offers the next one.
    }
    throw SSHErr(SSHErrType::auth,
                 "Authentication failed for " + who + " (server offers " + methodsText(offered) + ")");
}

int Connection::keyboardInteractive() {
    int rc = ssh_userauth_kbdint(session_, nullptr, nullptr);
    // PAM may send a last round with no prompts; it still wants an answer.
    for (int round = 0; rc == SSH_AUTH_INFO && round < 16; ++round) {
        int n = ssh_userauth_kbdint_getnprompts(session_);
        if (n > 0) {
            KbdIntRequest req;
            if (const char* s = ssh_userauth_kbdint_getname(session_)) req.name = s;
            if (const char* s = ssh_userauth_kbdint_getinstruction(session_)) req.instruction = s;
            for (int i = 0; i < n; ++i) {
                char echo = 0;
                const char* p = ssh_userauth_kbdint_getprompt(session_, static_cast<unsigned>(i), &echo);
                req.prompts.push_back({p ? p : "", echo != 0});
            }
            KbdIntAnswers answers;
            try {
                // The time a person takes to answer is not the server's.
                if (loginDeadline_) loginDeadline_->disarm();
                QFuture<KbdIntAnswers> f = params_.onKeyboardInteractive(req);
                waitWhileConnecting(f, closing_, std::nullopt, "Keyboard-interactive login");
                rearmLoginDeadline();
                if (f.resultCount() > 0) answers = f.result();
            } catch (const SSHErr&) {
                throw;
            } catch (...) {
                answers.reset();
            }
            if (!answers || answers->empty()) {
                throw SSHErr(SSHErrType::auth,
                             "Keyboard-interactive login to " + params_.target.label() + " was cancelled");
            }
            for (int i = 0; i < n; ++i) {
                const std::string& a =
                    (*answers)[std::min<size_t>(static_cast<size_t>(i), answers->size() - 1)];
                ssh_userauth_kbdint_setanswer(session_, static_cast<unsigned>(i), a.c_str());
            }
        }
        rc = ssh_userauth_kbdint(session_, nullptr, nullptr);
    }
    return rc;
}

} // namespace corvane::ssh
