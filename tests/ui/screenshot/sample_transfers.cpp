#include "sample_transfers.h"

#include <QDateTime>
#include <QStandardItemModel>

#include "core/sftp/sftp_provider.h"

namespace corvane::test {

void fillSampleTransfers(QStandardItemModel& model) {
    corvane::SftpProvider roles;
    model.setItemRoleNames(roles.roleNames());
    const auto r = model.roleNames();
    const QDateTime today = QDateTime::currentDateTime();
    const struct {
        const char* file;
        const char* direction;
        const char* state;
        const char* error;
        double progress;
        qint64 size;
        double speed;
        qint64 spentMs;
        int minutesAgo;
    } rows[] = {
        {"nginx.conf", "download", "finished", "", 100, 2400, 0, 1200, 42},
        {"dump-2024-05-06.sql.gz", "download", "loading", "", 37.25, 48 << 20, 11.6 * (1 << 20), -1, 3},
        {"site-release-2024.05.tar.gz", "upload", "error", "sftp worker event: Permission denied", -1, -1, 0,
         -1, 12},
        {"access.log", "upload", "finished", "", 100, 3 << 20, 0, 3700, 20},
        {"photos.zip", "download", "sshConnectted", "", -1, -1, 0, -1, 0},
        {"report.pdf", "upload", "preparing", "", -1, -1, 0, -1, 0},
    };
    qint64 id = 1;
    for (const auto& row : rows) {
        auto* item = new QStandardItem;
        item->setData(id++, r.key("id"));
        item->setData(QStringLiteral("web-1"), r.key("server"));
        item->setData(QString::fromLatin1(row.direction), r.key("direction"));
        item->setData(QStringLiteral("/srv/") + QString::fromLatin1(row.file), r.key("remotePath"));
        item->setData(QStringLiteral("/home/user/.local/share/corvane/files/web-1/") +
                          QString::fromLatin1(row.file),
                      r.key("localPath"));
        item->setData(QString::fromLatin1(row.file), r.key("fileName"));
        item->setData(today.addSecs(-60 * row.minutesAgo), r.key("created"));
        item->setData(QString::fromLatin1(row.state), r.key("state"));
        item->setData(row.size, r.key("size"));
        item->setData(row.progress, r.key("progress"));
        item->setData(row.speed, r.key("speed"));
        item->setData(QString::fromLatin1(row.error), r.key("error"));
        item->setData(row.spentMs, r.key("spentTime"));
        model.appendRow(item);
    }
}

} // namespace corvane::test
