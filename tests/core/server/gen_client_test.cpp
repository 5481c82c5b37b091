/*
 * Checks that genClient turns a server record into an SSH client by looking up its key and jump
 * server by id in the stores. Keys and jump records must therefore be stored before the call. One
 * test runs a command through a jump server, and the other expects faulty records to throw from
 * genClient itself.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../store/stores_fixture.h"
#include "core/private_key/private_key_store.h"
#include "core/server/gen_client.h"
#include "core/server/server_store.h"
#include "fixtures/future_wait.h"
#include "fixtures/sshd_fixture.h"
#include "ssh/ssh_client_x.h"
#include "ssh/ssh_err.h"

namespace corvane::test {
namespace {

class GenClientTest : public StoresTest {
protected:
    QTemporaryDir khDir;
    GenClientOptions options() {
        GenClientOptions o;
        o.knownHostsPath = khDir.filePath("known_hosts").toStdString();
        return o;
    }
    // The record names its key only by id, so a test has to store "key-ed" before the login can
    // work.
    static Spi record(std::string id, const SshdFixture& sshd, std::optional<std::string> jumpId = {}) {
        Spi s;
        s.id = std::move(id);
        s.name = s.id;
        s.ip = sshd.host();
        s.port = sshd.port();
        s.user = SshdFixture::users().password.name;
        s.pubKeyId = "key-ed";
        s.jumpId = std::move(jumpId);
        return s;
    }
};

TEST_F(GenClientTest, FollowsJumpIdsThroughTheStoreWithStoredKeys) {
    SshdFixture a, b;
    Stores::key().put(PrivateKeyInfo{"key-ed", SshdFixture::keyPem("ed25519")});
    Stores::server().put(record("B", b));
    Spi target = record("A", a, "B");
    Stores::server().put(target);
    auto client = genClient(target, options());
    EXPECT_EQ(awaitFuture(ssh::SSHClientX::run(*client, "id -un")).trimmed().toStdString(),
              SshdFixture::users().password.name);
    // Both servers use the same login, so the command's output alone would not show the route; a
    // session on b does.
    EXPECT_GT(b.sessionProcessCount(), 0);
}

TEST_F(GenClientTest, RecordProblemsFailAtOnce) {
    SshdFixture a;
    Stores::key().put(PrivateKeyInfo{"key-ed", SshdFixture::keyPem("ed25519")});
    struct Case {
        std::vector<Spi> stored;
        Spi target;
        SSHErrType type;
        std::string message;
    };
    Spi noKey = record("N", a);
    noKey.pubKeyId = "deleted-key";
    // A loop is reported with the repeated id at the end, so A using B and B using A reads A -> B
    // -> A.
    const std::vector<Case> cases = {
        {{record("S", a, "S")}, record("S", a, "S"), SSHErrType::connect, "Jump chain loops: S -> S"},
        {{record("A", a, "B"), record("B", a, "A")},
         record("A", a, "B"),
         SSHErrType::connect,
         "Jump chain loops: A -> B -> A"},
        {{noKey}, noKey, SSHErrType::noPrivateKey, "key [deleted-key] not found"},
    };
    for (const auto& c : cases) {
        for (const auto& s : c.stored)
            Stores::server().put(s);
        try {
            // The error must come from this call, with no future awaited; a normal return reaches
            // ADD_FAILURE.
            genClient(c.target, options());
            ADD_FAILURE() << c.message;
        } catch (const SSHErr& e) {
            EXPECT_EQ(e.type(), c.type);
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

} // namespace
} // namespace corvane::test
