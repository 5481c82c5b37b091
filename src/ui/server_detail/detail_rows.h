#pragma once

#include "status/server_status.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <string_view>

// The rows of the detail cards, built from one status record. Every text a
// row shows is made here, so the cards only lay them out.
namespace corvane::ui::detail {

enum class NetSort { device, trans, recv };

// "device", "trans", "recv": the sort's name as the sort control shows it.
QString netSortName(NetSort sort);
// The same name as the user reads it.
QString netSortText(NetSort sort);
NetSort nextNetSort(NetSort sort);

// label, value
QList<QVariantMap> aboutRows(const ServerStatus& s);
// cores: a list of {core, percent, label}, one or two per row
QList<QVariantMap> cpuBarRows(const ServerStatus& s);
// name, count
QList<QVariantMap> cpuBrandRows(const ServerStatus& s);
// vendor, name, usage, temp, lines, processes (a list of {pid, name, text, detailTitle, detail})
QList<QVariantMap> gpuRows(const ServerStatus& s);
// depth, title, used, io, hasSize, percent
QList<QVariantMap> diskRows(const ServerStatus& s);
// device, healthy, verdict, summary, dialogText
QList<QVariantMap> smartRows(const ServerStatus& s);
// device, totals, sendRate, recvRate
QList<QVariantMap> netRows(const ServerStatus& s, NetSort sort);
// device, adapter, summary, markdown
QList<QVariantMap> sensorRows(const ServerStatus& s);
// name, value
QList<QVariantMap> tempRows(const ServerStatus& s);
// name, detail, percent
QList<QVariantMap> batteryRows(const ServerStatus& s);
// name, output, multiline
QList<QVariantMap> customRows(const ServerStatus& s);

// The SMART dialog's Markdown: a bulleted list of the present readings,
// items separated by blank lines; empty when there is none.
QString smartDialogText(const DiskSmart& d);

// The lines of the chart: for each series of the CPU history, its points.
QVariantList cpuChartSeries(const ServerStatus& s);

} // namespace corvane::ui::detail
