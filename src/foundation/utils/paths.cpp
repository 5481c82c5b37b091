/*
 * Works out the data directory for a platform, prepares it on disk and publishes its paths to the
 * whole process. init() picks the directory with dataDirFor(), moves old box files in on Linux,
 * creates the subdirectories and fills one slot per path; the getters then read those slots. The
 * slots are shared static state without a lock, so init() must have finished before other threads
 * read a path. File system trouble is logged or passed over and startup goes on, while a slot set
 * twice or read too early throws.
 */
#include "foundation/utils/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "foundation/logger/logger.h"
#include "foundation/utils/join_path.h"

namespace corvane {

namespace {

// The values index both slotNames and the slot array, so a new entry goes before SlotCount and at
// the same position in slotNames.
enum Slot { Doc, Dl, File, Audio, Video, Img, Cache, Font, BakName, Bak, SlotCount };

constexpr std::array<const char*, SlotCount> slotNames = {"doc", "dl",    "file", "audio",   "video",
                                                          "img", "cache", "font", "bakName", "bak"};

// Built on the first call, so it is ready however early a caller comes. An empty optional means
// "not set", which keeps an empty path distinguishable from a missing one.
std::array<std::optional<QString>, SlotCount>& pathSlots() {
    static std::array<std::optional<QString>, SlotCount> values;
    return values;
}

void setSlot(Slot slot, QString value) {
    auto& s = pathSlots()[slot];
    if (s) throw std::logic_error(std::string("Paths.") + slotNames[slot] + " is already set");
    s = std::move(value);
}

QString getSlot(Slot slot) {
    const auto& s = pathSlots()[slot];
    if (!s) throw std::logic_error(std::string("Paths.") + slotNames[slot] + " is not set");
    return *s;
}

// Follows the platform argument rather than the build host, so Windows paths can be computed on
// Linux too.
QString separatorOf(PfsType platform) {
    return platform == PfsType::windows ? QStringLiteral("\\") : QStringLiteral("/");
}

// A failure is only logged: the slot is still set afterwards and may name a directory that does
// not exist.
void makeDir(const QString& path) {
    if (!QDir().mkpath(path)) log::Logger::app().warning("Paths.init mkdir failed: " + path.toStdString());
}

// Earlier versions kept the box files in the documents directory. Only our
// own box files are carried over: other programs keep files of the same
// extension there too.
void moveOldBoxFiles(const QString& documentsDir, const QString& dataDir) {
    // QDir treats an empty path as the current directory, which would move files out of wherever
    // the process was started.
    if (documentsDir.isEmpty()) return;
    const QDir from(documentsDir);
    const QDir to(dataDir);
    if (from.absolutePath() == to.absolutePath()) return;
    for (const QString& name : Paths::ownBoxFiles()) {
        const QFileInfo source(from.filePath(name));
        // isFile() follows links, so a link to a file needs its own test to be left in place.
        if (!source.isFile() || source.isSymLink()) continue;
        const QString target = to.filePath(name);
        // Never overwrite: a file already in the data directory is an
        // unfinished migration of its own and the newer of the two.
        if (QFileInfo::exists(target)) {
            log::Logger::app().warning("Paths.init not moving " + name.toStdString() +
                                       ": already in the data directory");
            continue;
        }
        bool moved = QFile::rename(source.filePath(), target);
        // rename fails across file systems; copy, then remove the source.
        if (!moved && QFile::copy(source.filePath(), target)) moved = QFile::remove(source.filePath());
        // A copy whose source could not be removed counts as failed too; both files then remain,
        // and the next run skips that name because the target exists.
        if (moved)
            log::Logger::app().info("Paths.init moved " + name.toStdString());
        else
            log::Logger::app().warning("Paths.init failed to move " + name.toStdString());
    }
}

} // namespace

Paths::Env Paths::Env::system() {
    Env env;
    // Keeps an unset variable (nullopt) apart from one set to an empty string.
    env.variable = [](const char* name) -> std::optional<QString> {
        if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
        return qEnvironmentVariable(name);
    };
    env.documentsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return env;
}

const QStringList& Paths::ownBoxFiles() {
    static const QStringList names = {QStringLiteral("setting.hive"), QStringLiteral("server.hive"),
                                      QStringLiteral("docker.hive"),  QStringLiteral("key.hive"),
                                      QStringLiteral("snippet.hive"), QStringLiteral("history.hive")};
    return names;
}

QString Paths::dataDirFor(const Env& env, PfsType platform) {
    // Android without a usable external directory falls through to documentsDir at the end.
    if (platform == PfsType::android && env.externalStorageDir && !env.externalStorageDir->isEmpty())
        return *env.externalStorageDir;
    if (platform == PfsType::linux || platform == PfsType::windows) {
        const QString sep = separatorOf(platform);
        const char* variable = platform == PfsType::linux ? "HOME" : "APPDATA";
        // Calling an empty std::function would throw, so an Env without a lookup counts as having
        // no variable.
        const std::optional<QString> value = env.variable ? env.variable(variable) : std::nullopt;
        // An empty variable would put the data under the file system root.
        if (!value || value->isEmpty()) return QStringLiteral(".Corvane_data");
        // With HOME=/home/u on Linux the result is /home/u/.config/Corvane; on Windows the folder
        // sits directly under APPDATA.
        const QString base =
            platform == PfsType::linux ? joinPath(*value, QStringLiteral(".config"), sep) : *value;
        return joinPath(base, QStringLiteral("Corvane"), sep);
    }
    return env.documentsDir;
}

void Paths::init() {
    init(Env::system());
}

void Paths::makePrivateFile(const std::string& path) {
#if defined(_WIN32)
    (void)path;
#else
    // The mode is given at creation, so a new file is never readable by others, not even briefly.
    // O_NOFOLLOW makes the open fail on a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    struct stat st {};
    // Check and change both use the descriptor, so they hit the same file even if the path is
    // replaced meanwhile.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777) != 0600) ::fchmod(fd, 0600);
    ::close(fd);
#endif
}

int Paths::makePrivate(const QString& dir) {
#if defined(_WIN32)
    (void)dir;
    return 0;
#else
    namespace fs = std::filesystem;
    // Deep enough for anything the app makes; a deeper tree (a link loop
    // through bind mounts, a huge unpacked archive) is left as it is.
    constexpr int maxDepth = 16;
    constexpr auto dirMode = fs::perms::owner_all;
    constexpr auto fileMode = fs::perms::owner_read | fs::perms::owner_write;
    int changed = 0;
    // Entries that already have the exact mode are skipped and not counted, so a repeated run
    // returns 0. fs::permissions follows links, so callers must pass only paths whose
    // symlink_status is a directory or regular file.
    const auto narrow = [&](const fs::path& path, const fs::file_status& st, fs::perms mode) {
        if ((st.permissions() & fs::perms::mask) == mode) return;
        std::error_code ec;
        fs::permissions(path, mode, fs::perm_options::replace, ec);
        if (ec)
            log::Logger::app().warning("Paths.makePrivate(\"" + path.string() + "\") " + ec.message());
        else
            ++changed;
    };
    std::error_code ec;
    const fs::path root(dir.toStdString());
    const auto rootStatus = fs::symlink_status(root, ec);
    if (ec || !fs::is_directory(rootStatus)) return 0;
    // The root comes first: this closes it to others before the walk and gives the owner the
    // rights needed to list it.
    narrow(root, rootStatus, dirMode);
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const auto st = it->symlink_status(ec);
        if (ec) break;
        if (fs::is_directory(st)) {
            narrow(it->path(), st, dirMode);
            // Children of the root have depth 0, so a directory at depth 15 is still narrowed but
            // no longer entered.
            if (it.depth() + 1 >= maxDepth) it.disable_recursion_pending();
        } else if (fs::is_regular_file(st)) {
            narrow(it->path(), st, fileMode);
        }
    }
    if (ec) log::Logger::app().warning("Paths.makePrivate(\"" + dir.toStdString() + "\") " + ec.message());
    return changed;
#endif
}

void Paths::init(const Env& env, PfsType platform) {
    const QString doc = dataDirFor(env, platform);
    // The directory has to exist before box files can be moved into it.
    if (platform == PfsType::linux || platform == PfsType::windows) makeDir(doc);
    if (platform == PfsType::linux) moveOldBoxFiles(env.documentsDir, doc);

    const QString sep = separatorOf(platform);
    setSlot(Doc, doc);
    // The directory is created before its slot is set, so a path becomes readable only after the
    // attempt to make it.
    const auto subDir = [&](Slot slot, const char* name) {
        const QString path = joinPath(doc, QString::fromLatin1(name), sep);
        makeDir(path);
        setSlot(slot, path);
    };
    subDir(Dl, "dl");
    subDir(File, "file");
    subDir(Audio, "audio");
    subDir(Video, "video");
    subDir(Img, "img");
    subDir(Cache, "cache");
    // Only the path is recorded here; no font file is created.
    setSlot(Font, joinPath(doc, QStringLiteral("font.ttf"), sep));
    setSlot(BakName, bakFileName);
    setSlot(Bak, joinPath(doc, bakFileName, sep));
    // Earlier versions left the directory 0755 and its files 0644: the box
    // database, the known hosts and the preferences were readable by every
    // user of the machine.
    if (platform == PfsType::linux) {
        // Runs last so that the moved box files and the new subdirectories are covered as well.
        if (const int n = makePrivate(doc); n > 0)
            log::Logger::app().info("Paths.init made " + std::to_string(n) +
                                    " files of the data directory private to this user");
    }
}

QString Paths::doc() {
    return getSlot(Doc);
}
QString Paths::dl() {
    return getSlot(Dl);
}
QString Paths::file() {
    return getSlot(File);
}
QString Paths::audio() {
    return getSlot(Audio);
}
QString Paths::video() {
    return getSlot(Video);
}
QString Paths::img() {
    return getSlot(Img);
}
QString Paths::cache() {
    return getSlot(Cache);
}
QString Paths::font() {
    return getSlot(Font);
}
QString Paths::bakName() {
    return getSlot(BakName);
}
QString Paths::bak() {
    return getSlot(Bak);
}

// Clears only the slots; directories and files already made on disk stay.
void Paths::resetForTest() {
    for (auto& slot : pathSlots())
        slot.reset();
}

} // namespace corvane
