#include <QDirIterator>
#include <QFile>

#include "core/container/container_store.h"
#include "core/history/history_store.h"
#include "core/private_key/private_key_store.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"
#include "stores_fixture.h"

namespace corvane {
namespace {

using test::StoresTest;

TEST_F(StoresTest, AllBackupOrder) {
    std::vector<std::string> names;
    for (const auto* s : Stores::allBackup())
        names.push_back(s->boxName());
    EXPECT_EQ(names, (std::vector<std::string>{"setting", "server", "docker", "key", "snippet", "history"}));
    EXPECT_EQ(&Stores::server(), &Stores::server());
}

TEST_F(StoresTest, LastModTimeIsZeroWhenEmptyAndNewestStampOtherwise) {
    EXPECT_EQ(Stores::lastModTime(), 0);
    Stores::container().updateLastUpdateTs("a", 1000);
    Stores::key().updateLastUpdateTs("b", 3000);
    Stores::snippet().updateLastUpdateTs("c", 2000);
    EXPECT_EQ(Stores::lastModTime(), 3000);
}

TEST_F(StoresTest, EntriesSurviveReopen) {
    Spi spi;
    spi.name = "n";
    spi.ip = "h";
    spi.user = "u";
    spi.id = "id1";
    Stores::server().put(spi);
    reopen();
    EXPECT_EQ(Stores::server().fetch(), std::vector<Spi>{spi});
}

std::string readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

TEST_F(StoresTest, SecretsNeverReachTheDataDirectoryInClear) {
    const std::string password = "pw-7f3a9c2e-clear-text-probe";
    const std::string pem = "-----BEGIN OPENSSH PRIVATE KEY-----\n"
                            "b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtz\n"
                            "-----END OPENSSH PRIVATE KEY-----\n";
    const std::string pemBody = "b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtz";
    Spi spi;
    spi.name = "n";
    spi.ip = "h";
    spi.user = "u";
    spi.id = "withPassword";
    spi.pwd = password;
    Stores::server().put(spi);
    Stores::key().put(PrivateKeyInfo{"mykey", pem});

    // Read back while open (the WAL still holds the writes), then after
    // closing (checkpointed into the main file).
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) close();
        bool sawWal = false;
        bool sawRecordKey = false;
        QDirIterator it(QString::fromStdString(dataDir()), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            sawWal |= path.endsWith("-wal");
            const std::string bytes = readAll(path);
            // Entry keys are kept in clear: finding one shows the scan reads
            // the data the store wrote.
            sawRecordKey |= bytes.find("withPassword") != std::string::npos;
            EXPECT_EQ(bytes.find(password), std::string::npos) << path.toStdString();
            EXPECT_EQ(bytes.find(pemBody), std::string::npos) << path.toStdString();
            EXPECT_EQ(bytes.find("BEGIN OPENSSH"), std::string::npos) << path.toStdString();
        }
        EXPECT_TRUE(sawRecordKey);
        if (pass == 0) {
            EXPECT_TRUE(sawWal);
        }
    }
    open();
    EXPECT_EQ(Stores::server().fetch().at(0).pwd, password);
    EXPECT_EQ(Stores::key().fetchOne("mykey")->privateKey, pem);
}

} // namespace
} // namespace corvane
