/*
 * Groundwork for SSH tests that log in to a real local sshd. SshdSuite holds the running daemon,
 * hop and keyHop turn its address and a test user into login parameters, and params joins those
 * with the path from a KnownHosts. That path lies in a temporary directory that goes away with the
 * KnownHosts, so the object has to outlive the connections made with it. failureOf turns a failed
 * future into an error value to check, and ScriptedAsker answers password requests from a queue.
 */
#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <mutex>

#include "fixtures/future_wait.h"
#include "fixtures/sshd_fixture.h"
#include "ssh/password_prompt.h"
#include "ssh/ssh_client.h"
#include "ssh/ssh_err.h"

namespace corvane::ssh::test {

using corvane::test::awaitFuture;
using corvane::test::SshdFixture;

// One sshd shared by every test of a suite (started once per suite).
class SshdSuite : public ::testing::Test {
public:
    static void SetUpTestSuite() { sshd = new SshdFixture(); }
    static void TearDownTestSuite() {
        delete sshd;
        sshd = nullptr;
    }
    // One pointer for all suites derived from this class: gtest runs suites one after another, and
    // teardown resets it before the next setup. It is null outside a running suite.
    static inline SshdFixture* sshd = nullptr;
};

// A known-hosts file of the test's own.
struct KnownHosts {
    QTemporaryDir dir;
    std::string path() const { return dir.filePath("known_hosts").toStdString(); }
};

inline HopParams hop(const SshdFixture& sshd, const corvane::test::SshdTestUser& user,
                     bool withPassword = true) {
    HopParams h;
    h.id = user.name + "@" + std::to_string(sshd.port());
    h.host = sshd.host();
    h.port = sshd.port();
    h.user = user.name;
    if (withPassword) h.password = user.password;
    return h;
}

inline HopParams keyHop(const SshdFixture& sshd, const std::string& keyType = "ed25519") {
    HopParams h = hop(sshd, SshdFixture::users().password, false);
    h.privateKeyPem = SshdFixture::keyPem(keyType);
    return h;
}

inline ConnectParams params(HopParams target, const KnownHosts& kh) {
    ConnectParams p;
    p.target = std::move(target);
    p.knownHostsPath = kh.path();
    return p;
}

// The SSHErr a future failed with; fails the test when it did not fail.
template <class T> SSHErr failureOf(QFuture<T> f) {
    try {
        awaitFuture(f);
    } catch (const SSHErr& e) {
        return e;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not an SSHErr: " << e.what();
        // The wrong outcome is already recorded here; a value is still returned so that the
        // caller's own checks can run on.
        return SSHErr(SSHErrType::getStatus, e.what());
    }
    ADD_FAILURE() << "expected a failure";
    return SSHErr(SSHErrType::getStatus, "no failure");
}

// Answers password requests from a script; records what was asked.
class ScriptedAsker : public PasswordAsker {
public:
    explicit ScriptedAsker(std::deque<std::optional<std::string>> answers) : answers_(std::move(answers)) {}
    QFuture<std::optional<std::string>> askPassword(const PasswordRequest& r) override {
        // The lock covers both the script and the record, so asked() may be called from a thread
        // other than the one asking.
        std::lock_guard l(m_);
        requests.push_back(r);
        std::optional<std::string> a;
        // Once the script is used up the answer is an empty optional: with two answers, the third
        // request gets none.
        if (!answers_.empty()) {
            a = answers_.front();
            answers_.pop_front();
        }
        return QtFuture::makeReadyFuture(a);
    }
    std::vector<PasswordRequest> asked() {
        std::lock_guard l(m_);
        return requests;
    }

private:
    std::mutex m_;
    std::deque<std::optional<std::string>> answers_;
    std::vector<PasswordRequest> requests;
};

} // namespace corvane::ssh::test
