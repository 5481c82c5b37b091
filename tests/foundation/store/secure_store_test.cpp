/*
 * Checks where secrets end up: in the platform credential store, in a key file when that store is
 * unavailable, or still in the preferences until a move has succeeded. A fake backend with
 * switches for outages, lost writes and refused reads drives most cases, and the Hive tests use it
 * to show which key opens the box database and when opening must stop. The last group runs this
 * same binary again under its own D-Bus session: a parent test names a child test in an
 * environment variable, and child tests skip themselves without it.
 */
#include "foundation/store/secure_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include "fixtures/qt_app.h"
#include "fixtures/store_env.h"
#include "foundation/store/hive_store.h"
#include "foundation/store/pref_store.h"
#include "foundation/utils/crypto.h"

namespace corvane::store {
namespace {

namespace fs = std::filesystem;
using Status = SecureBackend::Status;
using test::ForwardingBackend;
using test::LogCapture;
using test::StoreEnv;

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SecureStore, MissingCredentialStoreFallsBackToPrivateKeyFile) {
    StoreEnv env;
    // Set after StoreEnv has initialised the store, so the outage is discovered by the first read,
    // not by init.
    env.secure->unavailable = true;
    auto& secure = SecureStore::shared();
    LogCapture logs;
    EXPECT_EQ(secure.read("webdav_pwd"), std::nullopt);
    EXPECT_TRUE(secure.usingFallback());
    EXPECT_TRUE(secure.write("webdav_pwd", "pw1"));
    EXPECT_TRUE(secure.write("bakPasswd", "pw2"));
    EXPECT_EQ(secure.read("webdav_pwd"), "pw1");
    // Four accesses have met the missing store by now, but the notice may appear only once.
    EXPECT_EQ(logs.count("No secure credential store on this system"), 1);
    EXPECT_FALSE(logs.contains("pw1"));

    const auto file = secure.fallbackPath();
    // Compared for equality, so any extra permission bit for group or others fails the test.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(secure.remove("webdav_pwd"));
    EXPECT_EQ(readFile(file), R"({"bakPasswd":"pw2"})");
}

TEST(SecureStore, KeyFileValuesAreFoundOnceThePlatformStoreIsBack) {
    StoreEnv env;
    auto& secure = SecureStore::shared();
    env.secure->unavailable = true;
    secure.write("hive_key", "from-file");
    // Next start: the credential store exists again.
    auto backend = std::make_unique<FakeSecureBackend>();
    // init takes ownership of the backend, so the plain pointer has to be fetched before the move.
    auto* fake = backend.get();
    secure.init(std::move(backend), secure.fallbackPath());
    // The platform store answers but has no such entry, so the value comes from the key file.
    // usingFallback still says false: it tells whether the platform store is out of use, not where
    // a value was found.
    EXPECT_EQ(secure.read("hive_key"), "from-file");
    EXPECT_FALSE(secure.usingFallback());
    EXPECT_TRUE(secure.write("hive_key", "moved"));
    EXPECT_EQ(fake->entries().at("hive_key"), "moved");
    // A write that reaches the platform store also takes the entry out of the key file, which
    // stays behind as an empty object.
    EXPECT_EQ(readFile(secure.fallbackPath()), "{}");
}

TEST(SecureStore, FailedReadIsToldApartFromAbsent) {
    StoreEnv env;
    // Starts as true so that the first check proves read() clears the flag and does not merely
    // leave it alone.
    bool failed = true;
    EXPECT_EQ(SecureStore::shared().read("x", &failed), std::nullopt);
    EXPECT_FALSE(failed);
    env.secure->failReads = true;
    EXPECT_EQ(SecureStore::shared().read("x", &failed), std::nullopt);
    EXPECT_TRUE(failed);
    // A refused read is an error of a store that exists, so it must not cause a switch to the key
    // file.
    EXPECT_FALSE(SecureStore::shared().usingFallback());
}

// The first three flags describe the state before opening, the others the expected result. With
// dropWrites the fake keeps nothing of what is written to it.
struct KeySetupCase {
    const char* name;
    bool keyInPrefs;
    bool dropWrites;
    bool failReads;
    bool opens;
    bool prefKeyRemains;
    const char* error = ""; // what() when it does not open
};

// Test names in ctest show the case name, not the struct bytes.
void PrintTo(const KeySetupCase& c, std::ostream* os) {
    *os << c.name;
}

class HiveEncSetup : public ::testing::TestWithParam<KeySetupCase> {};

TEST_P(HiveEncSetup, KeyComesFromSecureStoreOrPreferences) {
    const auto& c = GetParam();
    StoreEnv env;
    const auto prefKey = crypto::base64UrlEncode(crypto::randomBytes(32));
    if (c.keyInPrefs) PrefStore::shared().set<std::string>("hive_key", prefKey);
    env.secure->dropWrites = c.dropWrites;
    env.secure->failReads = c.failReads;
    LogCapture logs;
    HiveStore store("setting");
    if (!c.opens) {
        // The catch is there to compare the message text; FAIL() ends the test if init returns
        // normally.
        try {
            store.init();
            FAIL() << "opened";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    } else {
        ASSERT_NO_THROW(store.init());
        if (c.keyInPrefs) {
            // The cipher key must be the very 32 bytes that the preferences held in base64 form; a
            // fresh key could not open data written earlier.
            EXPECT_EQ(HiveEnc::initCipher(*BoxDatabase::shared()), *crypto::base64Decode(prefKey));
        }
    }
    EXPECT_EQ(PrefStore::shared().get<std::string>("hive_key").has_value(), c.prefKeyRemains);
    if (c.failReads) {
        // A refused read may hide an existing key, so nothing may be written that could replace
        // it.
        EXPECT_EQ(env.secure->writes, 0);
    }
    EXPECT_FALSE(logs.contains(prefKey));
}

// The two lost-write cases differ in whether another copy exists. A key from the preferences
// remains there, so opening may go on; a generated key would be gone at the next start along with
// access to the data, so opening must fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiveEncSetup,
    ::testing::Values(
        KeySetupCase{"fresh", false, false, false, true, false},
        KeySetupCase{"movedFromPrefs", true, false, false, true, false},
        KeySetupCase{"secureWriteLostKeepsPrefKey", true, true, false, true, true},
        KeySetupCase{"generatedKeyLost", false, true, false, false, false, "Failed to init SecureStore"},
        KeySetupCase{"unreadableKeyIsNotReplaced", false, false, true, false, false,
                     "The secure store that holds Corvane's key is not reachable: read refused"}),
    [](const auto& info) { return std::string(info.param.name); });

// Describes two starts over the same data: where the first one put the key, what happens to the
// platform entry in between, and whether the second start can reach the platform store.
struct KeySourceCase {
    const char* name;
    bool firstWithoutPlatformStore; // the key went to the key file
    bool secondWithoutPlatformStore;
    enum { Keep, Forget, Replace } platformKey; // what the platform store holds at the second start
    // An empty text means that the second start must succeed.
    const char* error;                          // start of what() when the second start stops
};

void PrintTo(const KeySourceCase& c, std::ostream* os) {
    *os << c.name;
}

class HiveEncSecondStart : public ::testing::TestWithParam<KeySourceCase> {};

// A second start finds the box database written at the first one: it opens
// with the key the data was written with, or stops having written nothing.
TEST_P(HiveEncSecondStart, UsesOnlyTheKeyTheDataWasWrittenWith) {
    const auto& c = GetParam();
    StoreEnv env;
    FakeSecureBackend keyring; // kept between the two starts
    const auto keyFile = env.path(SecureStore::fallbackFileName);
    // SecureStore owns the backend it is given, so it gets a wrapper, and the keyring object with
    // its entries outlives the second init below.
    SecureStore::shared().init(std::make_unique<ForwardingBackend>(keyring), keyFile);
    keyring.unavailable = c.firstWithoutPlatformStore;
    HiveStore first("server");
    first.init();
    ASSERT_TRUE(first.set<std::string>("s1", "record"));
    // Taken for comparison after a stopped second start; first stays open so that it can read the
    // data again then.
    const auto before = first.getAllMap();
    const bool keyFileBefore = fs::exists(keyFile);

    // The next process: its own connection, its own view of the stores.
    HiveEnc::resetForTests();
    SecureStore::shared().init(std::make_unique<ForwardingBackend>(keyring), keyFile);
    BoxDatabase::initShared(env.dir());
    // Reachable for a moment so that the test can alter the entry; the setting for the second
    // start follows below.
    keyring.unavailable = false;
    if (c.platformKey == KeySourceCase::Forget) keyring.remove("hive_key");
    if (c.platformKey == KeySourceCase::Replace)
        keyring.write("hive_key", crypto::base64UrlEncode(crypto::randomBytes(32)));
    keyring.unavailable = c.secondWithoutPlatformStore;
    // Counted after the edits above, so the write made for Replace is not blamed on the second
    // start.
    const int writes = keyring.writes;

    LogCapture logs;
    HiveStore second("server");
    if (*c.error == '\0') {
        ASSERT_NO_THROW(second.init());
        EXPECT_EQ(second.getRaw("s1"), Value("record"));
        return;
    }
    try {
        second.init();
        FAIL() << "opened";
    } catch (const BoxKeyError& e) {
        // Only the beginning is compared, because some of these messages go on with text that
        // varies, such as the data directory.
        EXPECT_TRUE(std::string(e.what()).starts_with(c.error)) << e.what();
    }
    EXPECT_FALSE(second.isReady());
    EXPECT_EQ(keyring.writes, writes);
    // A stopped start must not leave a new key file either, or a later start could pick up a key
    // that does not fit the data.
    EXPECT_EQ(fs::exists(keyFile), keyFileBefore);
    EXPECT_EQ(first.getAllMap(), before);
    for (const auto& [name, secret] : keyring.entries())
        EXPECT_FALSE(logs.contains(secret));
}

// Replace appears twice with opposite results. In keyFileRightPlatformStoreStale the right key is
// still in the key file, so the store must get past the wrong platform entry and open. In
// platformStoreHoldsAnotherKey the platform store held the only copy, so opening stops.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiveEncSecondStart,
    ::testing::Values(KeySourceCase{"platformStoreThenNone", false, true, KeySourceCase::Keep,
                                    "The secure store that holds Corvane's key is not reachable: no backend"},
                      KeySourceCase{"keyFileThenPlatformStore", true, false, KeySourceCase::Keep, ""},
                      KeySourceCase{"keyFileRightPlatformStoreStale", true, false, KeySourceCase::Replace,
                                    ""},
                      KeySourceCase{"platformStoreHoldsAnotherKey", false, false, KeySourceCase::Replace,
                                    "The key in the secure store does not open Corvane's data in "},
                      KeySourceCase{"platformStoreForgotTheKey", false, false, KeySourceCase::Forget,
                                    "Corvane's key is missing from the secure store; the data in "}),
    [](const auto& info) { return std::string(info.param.name); });

// Answers like qtkeychain: through a nested event loop on the calling
// thread, which runs whatever timers fall due meanwhile.
class NestedLoopBackend : public FakeSecureBackend {
public:
    // The loop runs for about 20 ms before the answer is given, so a timer due in that time runs
    // its callback while this read is still on the stack.
    Result read(const std::string& key) override {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        return FakeSecureBackend::read(key);
    }
};

TEST(SecureStore, ReadFromATimerDuringAReadDoesNotHang) {
    // Timers and event loops need the Qt application object, so it comes first.
    test::qtApp();
    StoreEnv env;
    auto backend = std::make_unique<NestedLoopBackend>();
    backend->write("bakPasswd", "backup-pw");
    backend->write("webdav_pwd", "dav-pw");
    SecureStore::shared().init(std::move(backend), env.path(SecureStore::fallbackFileName));

    // A hang cannot be caught as a failure on this thread; a watchdog ends
    // the test process instead.
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // The predicate covers spurious wake-ups and the case that done is set before the wait
        // begins. _Exit ends the process without running destructors, which could block on the
        // hung thread.
        if (!cv.wait_for(lock, std::chrono::seconds(60), [&] { return done; })) {
            std::fputs("secure store read hangs inside a nested secure store read\n", stderr);
            std::_Exit(1);
        }
    });
    std::optional<std::string> inner;
    // A zero timer fires only once an event loop runs, and the first loop to run is the one inside
    // the outer read. The inner read thus starts in the middle of the outer one on the same
    // thread, where a plain mutex held across the backend call would never be released.
    QTimer::singleShot(0, [&] { inner = SecureStore::shared().read("webdav_pwd"); });
    const auto outer = SecureStore::shared().read("bakPasswd");
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    cv.notify_all();
    // Joined before the checks, since the thread refers to locals of this test and a joinable
    // std::thread must not be destroyed.
    watchdog.join();
    EXPECT_EQ(outer, "backup-pw");
    EXPECT_EQ(inner, "dav-pw");
}

TEST(SecureProp, PreferencesCopyMovesOnlyOnceTheSecureCopyHolds) {
    // Either way the caller gets the secret. If the write holds, the preferences copy goes and one
    // secure entry exists; if it is dropped, the preferences copy stays as the only one.
    for (const bool dropWrites : {false, true}) {
        StoreEnv env;
        PrefStore::shared().set<std::string>("webdav_pwd", "dav-secret");
        env.secure->dropWrites = dropWrites;
        LogCapture logs;
        EXPECT_EQ(SecureProp("webdav_pwd").readMovingFromPrefs(), "dav-secret");
        EXPECT_EQ(PrefStore::shared().get<std::string>("webdav_pwd").has_value(), dropWrites);
        EXPECT_EQ(env.secure->entries().count("webdav_pwd"), dropWrites ? 0u : 1u);
        EXPECT_FALSE(logs.contains("dav-secret"));
    }
}

// ---- the real credential store ----------------------------------------------

constexpr const char* childEnv = "CORVANE_KEYCHAIN_CHILD";

// Runs one test of this binary again in a shell under its own D-Bus session.
QString runChild(const QString& test, const QString& shellPrefix, int* exitCode) {
    // Declared before the process object, so the directory is removed only after that object is
    // gone.
    QTemporaryDir home;
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(childEnv, test);
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_RUNTIME_DIR", home.path());
    // Without this the child could inherit the address of the user's own session bus and reach the
    // real keyring.
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // $0 is the argument after the script, here the path of this binary. exec replaces the shell,
    // so the exit code is that of the test run.
    const QString script = shellPrefix + " exec \"$0\" --gtest_filter=KeychainChild." + test;
    // The link is resolved here in the parent, because inside the shell /proc/self/exe would name
    // the shell.
    p.start("dbus-run-session",
            {"--", "sh", "-c", script, QString::fromStdString(fs::read_symlink("/proc/self/exe"))});
    p.waitForFinished(60000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

TEST(SecureStoreKeychain, SecretServiceRoundTrip) {
    int rc = 0;
    // gnome-keyring refuses to create the login keyring from an empty
    // password, hence the non-empty one on standard input.
    const auto out = runChild(
        "SecretService",
        "printf test-login-pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null &&", &rc);
    EXPECT_EQ(rc, 0) << out.toStdString();
    // Exit code 0 is not enough: a run in which the test was skipped also ends with 0, but then
    // reports 0 passed tests.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST(SecureStoreKeychain, NoSecretServiceUsesTheKeyFile) {
    int rc = 0;
    // The assignment overrides the address set by dbus-run-session, so the child finds no bus and
    // hence no Secret Service.
    const auto out = runChild("NoSecretService", "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent", &rc);
    EXPECT_EQ(rc, 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

// In an ordinary run the variable is unset and equals no test name, so the child tests skip.
bool isChild(const char* test) {
    return qEnvironmentVariable(childEnv) == test;
}

TEST(KeychainChild, SecretService) {
    if (!isChild("SecretService")) GTEST_SKIP() << "runs inside SecureStoreKeychain.SecretServiceRoundTrip";
    test::qtApp();
    auto backend = makeKeychainBackend();
    // Expected because the child runs with a new home directory and so a new keyring.
    EXPECT_EQ(backend->read("corvane-test").status, Status::NotFound);
    EXPECT_EQ(backend->write("corvane-test", "s3cr3t").status, Status::Ok);
    auto r = backend->read("corvane-test");
    EXPECT_EQ(r.status, Status::Ok);
    EXPECT_EQ(r.value, "s3cr3t");
    EXPECT_EQ(backend->remove("corvane-test").status, Status::Ok);
    EXPECT_EQ(backend->read("corvane-test").status, Status::NotFound);

    QTemporaryDir dir;
    SecureStore::shared().initDefault(dir.path().toStdString());
    EXPECT_TRUE(SecureStore::shared().write("hive_key", "k"));
    EXPECT_EQ(SecureStore::shared().read("hive_key"), "k");
    EXPECT_FALSE(SecureStore::shared().usingFallback());
    // While the platform store works, no key file may be created, not even an empty one.
    EXPECT_FALSE(fs::exists(SecureStore::shared().fallbackPath()));

    // A timer that fires inside qtkeychain's event loop reads another secret
    // (the parent's deadline catches a hang).
    EXPECT_TRUE(SecureStore::shared().write("webdav_pwd", "dav"));
    std::optional<std::string> inner;
    // Queued before the read of the other key, whose event loop then runs it; inner is therefore
    // filled by the time that read returns.
    QTimer::singleShot(0, [&] { inner = SecureStore::shared().read("webdav_pwd"); });
    EXPECT_EQ(SecureStore::shared().read("hive_key"), "k");
    EXPECT_EQ(inner, "dav");
}

TEST(KeychainChild, NoSecretService) {
    if (!isChild("NoSecretService"))
        GTEST_SKIP() << "runs inside SecureStoreKeychain.NoSecretServiceUsesTheKeyFile";
    test::qtApp();
    auto backend = makeKeychainBackend();
    const auto r = backend->read("corvane-test");
    EXPECT_EQ(r.status, Status::Unavailable) << r.error;
    EXPECT_EQ(r.nativeCode, 7); // OtherError: what qtkeychain answers without a Secret Service

    QTemporaryDir dir;
    SecureStore::shared().initDefault(dir.path().toStdString());
    EXPECT_TRUE(SecureStore::shared().write("hive_key", "k"));
    EXPECT_TRUE(SecureStore::shared().usingFallback());
    EXPECT_EQ(SecureStore::shared().read("hive_key"), "k");
    EXPECT_TRUE(fs::exists(SecureStore::shared().fallbackPath()));
}

} // namespace
} // namespace corvane::store
