#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

#include "foundation/platform/pfs.h"

namespace corvane {

// Process-wide paths of the data directory and its parts. Each is set exactly
// once by init(); reading one before init() or setting it twice throws
// std::logic_error.
class Paths {
public:
    // Where init() looks. The defaults read the process environment and the
    // platform's documents directory; tests pass temporary directories.
    struct Env {
        std::function<std::optional<QString>(const char* name)> variable;
        // The platform's application documents directory (the old home of
        // the box files on Linux, and the data directory on Apple systems).
        QString documentsDir;
        // Android only: the application's external storage directory.
        std::optional<QString> externalStorageDir;

        static Env system();
    };

    // The box files of earlier versions that kept them in the documents
    // directory: one per store, the store name + ".hive".
    static const QStringList& ownBoxFiles();

    static inline const QString bakFileName = QStringLiteral("corvane_bak.json");

    static void init();
    static void init(const Env& env, PfsType platform = Pfs::type);

    static QString doc();
    static QString dl();
    static QString file();
    static QString audio();
    static QString video();
    static QString img();
    static QString cache();
    static QString font();
    static QString bakName();
    static QString bak();

    // Forgets every path so a test can init again.
    static void resetForTest();

    // The data directory chosen for the platform (not created).
    static QString dataDirFor(const Env& env, PfsType platform);

    // Makes dir and every directory below it (down to a bounded depth)
    // 0700, and every regular file in them 0600, without following symbolic
    // links; returns how many modes it changed. init() runs it on the Linux
    // data directory, which holds the box database, the key file and the
    // known hosts. No-op on Windows.
    static int makePrivate(const QString& dir);
    // Creates the file (empty) with mode 0600 when it is missing and narrows
    // an existing one to 0600; a symbolic link is left alone. Files that a
    // library writes later (SQLite, QSaveFile, libssh's appends) keep the
    // mode they find. No-op on Windows.
    static void makePrivateFile(const std::string& path);
};

} // namespace corvane
