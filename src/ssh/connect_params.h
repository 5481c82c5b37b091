#pragma once

#include <QFuture>
#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the connection layer needs to reach and log in to one server. The
// domain layer builds these from its server records and key store; nothing
// here knows about stores.
namespace corvane::ssh {

// Progress reported while a client is made.
enum class GenSSHClientStatus { socket, key, pwd };

// One keyboard-interactive round as the server sent it.
struct KbdIntRequest {
    std::string name;
    std::string instruction;
    struct Prompt {
        std::string text;
        bool echo = false;
    };
    std::vector<Prompt> prompts;
};

// Answers to one round, or none to abort the login. Fewer answers than
// prompts: the last answer is repeated, so one password fits every prompt.
using KbdIntAnswers = std::optional<std::vector<std::string>>;
// Called on the connection's own thread; the answer may come later from any
// thread (the UI answers through a dialog), the connection waits for it.
using KbdIntHandler = std::function<QFuture<KbdIntAnswers>(const KbdIntRequest&)>;

// How to reach and log in to one host.
struct HopParams {
    std::string id;   // record id: jump-cycle detection and log lines
    std::string host; // name or address
    int port = 22;
    std::string user;
    std::optional<std::string> password;
    std::optional<std::string> privateKeyPem; // unencrypted PEM; set means key login
    // "user@host:port", tried when the direct socket fails (not for hops
    // reached through a jump host).
    std::optional<std::string> alterUrl;

    bool keyLogin() const { return privateKeyPem.has_value(); }
    // user@host:port, for messages (never carries secrets).
    std::string label() const;
};

struct ConnectParams {
    HopParams target;
    // Jump hosts in the order they are opened: jumps[0] is reached directly,
    // every later one through the previous, and the target through the last.
    std::vector<HopParams> jumps;
    // Time allowed for each transport: the TCP socket (its host name lookup
    // included), or the forwarded channel through a jump host; and again for
    // the SSH handshake and for each request of the login (the time a person
    // takes to answer a keyboard-interactive prompt not counted).
    std::chrono::milliseconds timeout{5000};
    // OpenSSH-style keep-alive: a keepalive@openssh.com request every
    // keepAliveInterval of silence (zero turns it off); keepAliveCountMax
    // unanswered in a row end the connection with a timeout error.
    std::chrono::milliseconds keepAliveInterval{15000};
    int keepAliveCountMax = 3;
    // Time allowed for the server to answer a channel open (exec, shell,
    // direct-tcpip) and the requests that start it before the channel fails
    // with a timeout error; zero waits without a limit.
    std::chrono::milliseconds channelOpenTimeout{15000};
    // OpenSSH-format known-hosts file; empty uses SSHClient::defaultKnownHostsPath().
    std::string knownHostsPath;
    KbdIntHandler onKeyboardInteractive; // target only
    std::function<void(GenSSHClientStatus)> onStatus;
    // Thread (object) that receives onStatus; none calls it on the connection's thread.
    QPointer<QObject> context;
};

// The parts of an alternative address.
struct AlterAddress {
    std::string host;
    std::string user;
    int port = 22;
};

// Splits "user@host:port" at the one "@" and the last ":" (a bracketed IPv6
// host keeps its brackets). Fails with SSHErr kind connect: "alterUrl is null",
// "alterUrl no @", "alterUrl no :", "alterUrl port error".
AlterAddress parseAlterUrl(const std::optional<std::string>& alterUrl);

// Follows jump ids from `firstJumpId` through `lookup` (none: the id is not
// stored, the chain ends there) and returns the hops in opening order.
// `startId` is the server being connected: reaching it again, or any hop
// twice, fails with SSHErr kind connect instead of recursing without end.
std::vector<HopParams>
buildJumpChain(const std::string& startId, const std::optional<std::string>& firstJumpId,
               const std::function<std::optional<std::pair<HopParams, std::optional<std::string>>>(
                   const std::string& id)>& lookup);

} // namespace corvane::ssh
