#pragma once

#include <memory>
#include <string>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/store/hive_registrar.h"
#include "core/store/stores.h"
#include "foundation/store/box_database.h"
#include "foundation/store/hive_store.h"
#include "foundation/store/secure_store.h"

namespace corvane::test {

// The registry's six stores opened over a fresh database in a temporary
// data directory, with an in-memory credential store holding the box key.
class StoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        HiveRegistrar::registerAdapters();
        store::SecureStore::shared().init(std::make_unique<store::FakeSecureBackend>(),
                                          dataDir() + "/" + store::SecureStore::fallbackFileName);
        store::HiveEnc::resetForTests();
        Stores::resetForTests();
        open();
    }

    void TearDown() override { close(); }

    std::string dataDir() const { return dir_.path().toStdString(); }

    void open() {
        db_ = std::make_shared<store::BoxDatabase>(dataDir());
        Stores::init(db_);
    }

    // Drops the stores and the database connection (flushing the files).
    void close() {
        Stores::resetForTests();
        db_.reset();
    }

    void reopen() {
        close();
        open();
    }

private:
    QTemporaryDir dir_;
    std::shared_ptr<store::BoxDatabase> db_;
};

} // namespace corvane::test
