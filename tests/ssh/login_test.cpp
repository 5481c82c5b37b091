/*
 * Logs in to a running sshd in several ways and checks who the server says the user is, which
 * status steps were reported, and how a refused login fails. The successful logins mostly go
 * through `whoami`, which connects, runs one command and returns its output. The failing ones hold
 * on to the client and read the error from `ready()` and from work asked of the same client. The
 * server is a static member, shared between tests, so its log and state carry over from one test
 * to the next.
 */
#include <gtest/gtest.h>

#include <libssh/libssh.h>

#include <QPromise>

#include "ssh/private_key.h"
#include "ssh/ssh_client_x.h"
#include "ssh_test_support.h"

namespace corvane::ssh::test {
namespace {

class LoginTest : public SshdSuite {
protected:
    KnownHosts kh;

    // The command is asked for without waiting for `ready()`, so it also covers work queued during
    // the login. `client` lives until the output has arrived. Trimming removes the newline that
    // `id` prints, so the result compares equal to the bare user name.
    std::string whoami(ConnectParams p) {
        auto client = SSHClient::connect(std::move(p));
        return awaitFuture(SSHClientX::run(*client, "id -un")).trimmed().toStdString();
    }
};

TEST_F(LoginTest, PasswordLogin) {
    std::vector<GenSSHClientStatus> steps;
    auto p = params(hop(*sshd, SshdFixture::users().password), kh);
    // The handler writes to a local vector by reference, so `steps` must outlive the client. It
    // does: `whoami` has dropped its client by the time it returns.
    p.onStatus = [&](GenSSHClientStatus s) { steps.push_back(s); };
    p.context = &corvane::test::qtApp();
    EXPECT_EQ(whoami(p), SshdFixture::users().password.name);
    // Comparing the whole vector checks order and count as well: a repeated step or an extra login
    // method would fail here.
    EXPECT_EQ(steps, (std::vector{GenSSHClientStatus::socket, GenSSHClientStatus::pwd}));
}

class KeyLoginTest : public LoginTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeyLoginTest, LogsInWithKey) {
    std::vector<GenSSHClientStatus> steps;
    auto p = params(keyHop(*sshd, GetParam()), kh);
    p.onStatus = [&](GenSSHClientStatus s) { steps.push_back(s); };
    EXPECT_EQ(whoami(p), SshdFixture::users().password.name);
    // No `pwd` step may appear, which shows that the key alone was enough.
    EXPECT_EQ(steps, (std::vector{GenSSHClientStatus::socket, GenSSHClientStatus::key}));
}
INSTANTIATE_TEST_SUITE_P(Types, KeyLoginTest, ::testing::Values("ed25519", "rsa", "ecdsa"));

// The client puts AES-GCM first; a server that offers none of it still gets
// a cipher both sides know.
TEST_F(LoginTest, ServersWithOtherCiphersStillConnect) {
    for (const char* cipher : {"chacha20-poly1305@openssh.com", "aes128-ctr"}) {
        SshdFixture::Options options;
        options.ciphers = cipher;
        // Each pass starts its own server limited to one cipher, since the shared one keeps its
        // default options.
        SshdFixture only(options);
        EXPECT_EQ(whoami(params(keyHop(only), kh)), SshdFixture::users().password.name) << cipher;
    }
}

TEST_F(LoginTest, DecryptedKeysLogIn) {
    for (const char* type : {"ed25519", "rsa"}) {
        std::string enc = SshdFixture::encryptedKeyPem(type);
        // Guards the rest of the pass: with a key that was plain from the start, the login below
        // would say nothing about decryption.
        ASSERT_TRUE(isPemEncrypted(enc)) << type;
        std::string plain = decyptPem({enc, SshdFixture::encryptedKeyPassphrase()});
        EXPECT_FALSE(isPemEncrypted(plain)) << type;
        auto h = keyHop(*sshd);
        h.privateKeyPem = plain;
        EXPECT_EQ(whoami(params(h, kh)), SshdFixture::users().password.name) << type;
    }
}

TEST_F(LoginTest, KeyboardInteractiveGetsOneAnswerForEveryPrompt) {
    const auto& u = SshdFixture::users().kbd;
    // The script holds a single answer, so a second question to the asker would find nothing left
    // to give.
    auto asker = std::make_shared<ScriptedAsker>(std::deque<std::optional<std::string>>{u.password});
    auto p = params(hop(*sshd, u, false), kh);
    p.onKeyboardInteractive = KeybordInteractive::defaultHandle("server-7", asker);
    EXPECT_EQ(whoami(p), u.name);
    auto asked = asker->asked();
    // The size is asserted before `asked[0]` is read, because indexing an empty list is undefined.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "pwd");
    EXPECT_EQ(asked[0].label, "server-7");
    EXPECT_EQ(asked[0].key, "server-7");
}

TEST_F(LoginTest, KeyboardInteractiveRepeatsTheLastAnswer) {
    const auto& u = SshdFixture::users().kbd;
    std::vector<size_t> promptCounts;
    auto p = params(hop(*sshd, u, false), kh);
    p.onKeyboardInteractive = [&](const KbdIntRequest& r) {
        promptCounts.push_back(r.prompts.size());
        // Hands back one string however many prompts the request lists, already finished, so the
        // login need not wait.
        return QtFuture::makeReadyFuture<KbdIntAnswers>(std::vector<std::string>{u.password});
    };
    EXPECT_EQ(whoami(p), u.name);
    // Proves that the login went through this handler and not through some other method.
    ASSERT_FALSE(promptCounts.empty());
}

// A key that no test user authorizes.
std::string unauthorizedKeyPem() {
    ssh_key key = nullptr;
    char* b64 = nullptr;
    EXPECT_EQ(ssh_pki_generate(SSH_KEYTYPE_ED25519, 0, &key), SSH_OK);
    EXPECT_EQ(ssh_pki_export_privkey_base64(key, nullptr, nullptr, nullptr, &b64), SSH_OK);
    // The expectations above don't stop the function, so `b64` may still be null here, and
    // building a string from null is undefined. An empty text is returned in that case.
    std::string pem = b64 ? b64 : "";
    // `pem` holds its own copy by now, so libssh's buffer can go back to libssh.
    ssh_string_free_char(b64);
    ssh_key_free(key);
    return pem;
}

// Password attempts after a refused key count twice against lockouts like
// fail2ban; the stored password of a key-login server is never sent.
TEST_F(LoginTest, RefusedKeyNeverFallsBackToTheStoredPassword) {
    const auto& u = SshdFixture::users().password;
    auto h = hop(*sshd, u); // the right password
    h.privateKeyPem = unauthorizedKeyPem();
    // The log already holds lines from earlier logins, some by this same user with a password.
    // Remembering its length limits the search to what this login adds.
    const std::size_t logBefore = sshd->logText().size();
    auto client = SSHClient::connect(params(h, kh));
    SSHErr e = failureOf(client->ready());
    EXPECT_EQ(e.type(), SSHErrType::auth) << e.what();
    const std::string log = sshd->logText().substr(logBefore);
    // sshd writes "password for" and the user name for accepted and failed attempts alike, so its
    // absence means that no password was tried.
    EXPECT_EQ(log.find("password for " + u.name), std::string::npos) << log;
}

// Work asked for while the login is still going on fails with the login's
// error when it fails; none of it reports success.
TEST_F(LoginTest, WorkQueuedBeforeAFailedLoginFailsWithItsError) {
    const auto& u = SshdFixture::users().kbd;
    auto p = params(hop(*sshd, u, false), kh);
    // The login waits for this answer until the work below is queued.
    auto answer = std::make_shared<QPromise<KbdIntAnswers>>();
    answer->start();
    // Atomic because the test polls it while the handler may set it from another thread.
    std::atomic<bool> asked{false};
    // The promise is captured by value, so the handler shares its ownership; the rest is captured
    // by reference.
    p.onKeyboardInteractive = [&, answer](const KbdIntRequest&) {
        asked = true;
        return answer->future();
    };
    auto client = SSHClient::connect(p);
    auto forward = client->forwardLocalPort("127.0.0.1", sshd->port());
    auto tunnel = client->openTunnel("127.0.0.1", sshd->port());
    auto exec = client->openExec("true", {});
    auto shell = client->openShell({}, {});
    auto direct = client->openDirect("127.0.0.1", sshd->port(), {});
    ASSERT_TRUE(corvane::test::waitUntil([&] { return asked.load(); }));
    // The login is still undecided here, so all five requests above were made before its outcome
    // was known.
    EXPECT_FALSE(client->ready().isFinished());
    // An empty optional stands for a question left unanswered, and the login fails with it.
    answer->addResult(std::nullopt);
    answer->finish();

    EXPECT_EQ(failureOf(client->ready()).type(), SSHErrType::auth);
    EXPECT_EQ(failureOf(forward).type(), SSHErrType::auth);
    EXPECT_EQ(failureOf(tunnel).type(), SSHErrType::auth);
    EXPECT_EQ(failureOf(exec->done()).type(), SSHErrType::auth);
    EXPECT_EQ(failureOf(shell->done()).type(), SSHErrType::auth);
    EXPECT_EQ(failureOf(direct->done()).type(), SSHErrType::auth);
}

// One way to spoil a working login: `edit` changes the parameters before connecting, and `name`
// becomes the test's suffix.
struct AuthFailCase {
    const char* name;
    std::function<void(ConnectParams&)> edit;
};

class AuthFailTest : public LoginTest, public ::testing::WithParamInterface<AuthFailCase> {};

TEST_P(AuthFailTest, FailsWithAuthKind) {
    auto p = params(hop(*sshd, SshdFixture::users().password), kh);
    GetParam().edit(p);
    auto client = SSHClient::connect(p);
    SSHErr e = failureOf(client->ready());
    EXPECT_EQ(e.type(), SSHErrType::auth) << e.what();
    // With `value_or` missing advice compares as an empty string and fails the check, where
    // reading an empty optional would be undefined.
    EXPECT_EQ(e.solution().value_or(""),
              "Authentication failed, please check whether credentials are correct");
    // Work queued before the login failed fails with the same kind.
    EXPECT_EQ(failureOf(SSHClientX::run(*client, "true")).type(), SSHErrType::auth);
    // The case without credentials has no password to look for. Where there is one, it must not
    // show up in the error text.
    if (p.target.password) {
        EXPECT_EQ(std::string(e.what()).find(*p.target.password), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AuthFailTest,
    ::testing::Values(AuthFailCase{"WrongPassword",
                                   [](ConnectParams& p) { p.target.password = "not-the-password-9"; }},
                      AuthFailCase{"NoCredentials", [](ConnectParams& p) { p.target.password.reset(); }},
                      AuthFailCase{"KeyboardInteractiveCancelled",
                                   [](ConnectParams& p) {
                                       // Replaces the whole hop, so the user and password set by
                                       // the test body are gone too. The lambda is no member of
                                       // the fixture and therefore names the static server through
                                       // the class.
                                       p.target = hop(*LoginTest::sshd, SshdFixture::users().kbd, false);
                                       p.onKeyboardInteractive = [](const KbdIntRequest&) {
                                           return QtFuture::makeReadyFuture<KbdIntAnswers>(std::nullopt);
                                       };
                                   }},
                      AuthFailCase{"UnauthorizedKey",
                                   [](ConnectParams& p) {
                                       // The key is a valid one from the fixture, but this user
                                       // doesn't accept it, so the refusal comes from the server
                                       // and not from parsing the key.
                                       p.target = hop(*LoginTest::sshd, SshdFixture::users().kbd, false);
                                       p.target.privateKeyPem = SshdFixture::keyPem("ed25519");
                                   }}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace corvane::ssh::test
