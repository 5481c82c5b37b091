/*
 * Turns one ServerStatus into lists of string-keyed maps whose texts are mostly formatted already,
 * plus the point lists for the CPU chart. The row builders do not depend on each other and keep
 * nothing between calls, so a new status means building the rows again; the same goes for a change
 * of language, because translated texts are baked in. The disk tree is flattened by addDisks(),
 * the S.M.A.R.T. rows carry their dialog text with them, and the NetSort helpers name, label and
 * step the order that netRows() applies.
 */
#include "detail_rows.h"

#include "detail_layout.h"
#include "status/metrics/size_format.h"

#include <QPointF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace corvane::ui::detail {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A value that is NaN or infinite is shown as 0.0 instead of "nan" or "inf".
QString oneDecimal(double v) {
    return QString::number(std::isfinite(v) ? v : 0.0, 'f', 1);
}

// Disks nest at most a few levels (disk, partition, LVM, crypt); the cap
// only guards against a record that nests without end.
constexpr int maxDiskDepth = 16;

// Walks the tree parent first, so a disk's children follow it directly in the flat list and depth
// alone tells the nesting. A disk with one partition holding one volume gives depths 0, 1 and 2.
void addDisks(const std::vector<Disk>& disks, const DiskIO& io, int depth, QList<QVariantMap>& out) {
    for (const Disk& d : disks) {
        QString title = q(d.path);
        if (!d.mount.empty()) title += QStringLiteral(" (") + q(d.mount) + QLatin1Char(')');
        QString ioLine;
        const auto [read, write] = io.getSpeed(d.path);
        // Both speeds are needed; with only one of them the line stays empty.
        if (read && write)
            ioLine = qtTrId("read") + QLatin1Char(' ') + q(*read) + QStringLiteral(" | ") + qtTrId("write") +
                     QLatin1Char(' ') + q(*write);
        out.append({{QStringLiteral("depth"), depth},
                    {QStringLiteral("title"), title},
                    {QStringLiteral("used"), qtTrId("used") + QLatin1Char(' ') + q(kb2Str(double(d.used))) +
                                                 QStringLiteral(" / ") + q(kb2Str(double(d.size)))},
                    {QStringLiteral("io"), ioLine},
                    {QStringLiteral("hasSize"), d.size > 0},
                    {QStringLiteral("percent"), qint64(d.usedPercent)}});
        // With the cap of 16, rows have depths 0 to 15; anything nested below that is left out.
        if (depth + 1 < maxDiskDepth) addDisks(d.children, io, depth + 1, out);
    }
}

// Builds the entry both GPU vendors share. The row text takes the bare memory number, while the
// detail takes the text with its unit, which the caller chooses. Each translated text is filled in
// before the parts are joined, so a process name that contains "%1" is not filled by a later
// arg().
QVariantMap process(qint64 pid, const std::string& name, qint64 memory, const QString& memoryWithUnit) {
    return {{QStringLiteral("pid"), pid},
            {QStringLiteral("name"), q(name)},
            {QStringLiteral("text"), qtTrId("gpuProcRow").arg(QString::number(pid), QString::number(memory))},
            {QStringLiteral("detailTitle"), QString::number(pid)},
            {QStringLiteral("detail"),
             qtTrId("procMemory").arg(memoryWithUnit) + QLatin1Char('\n') + qtTrId("procName").arg(q(name))}};
}

// The speed comes in already formatted, since NVIDIA cards give it in percent and AMD cards in
// RPM.
QString fanLine(const std::string& power, const QString& speed) {
    return q(power) + QStringLiteral(" - ") + qtTrId("fan") + QLatin1Char(' ') + speed;
}

QString batteryStatusText(BatteryStatus status) {
    switch (status) {
    case BatteryStatus::charging:
        return qtTrId("batteryCharging");
    case BatteryStatus::discharging:
        return qtTrId("batteryDischarging");
    case BatteryStatus::full:
        return qtTrId("batteryFull");
    case BatteryStatus::unknown:
        // Leaves the switch for the return below, which also serves a value that matches no case.
        break;
    }
    return qtTrId("batteryUnknown");
}

} // namespace

// A fixed, untranslated key for the order; netSortText() gives the translated text to show.
QString netSortName(NetSort sort) {
    switch (sort) {
    case NetSort::device:
        return QStringLiteral("device");
    case NetSort::trans:
        return QStringLiteral("trans");
    case NetSort::recv:
        return QStringLiteral("recv");
    }
    return QStringLiteral("device");
}

QString netSortText(NetSort sort) {
    switch (sort) {
    case NetSort::device:
        break;
    case NetSort::trans:
        return qtTrId("netSortTrans");
    case NetSort::recv:
        return qtTrId("netSortRecv");
    }
    return qtTrId("netSortDevice");
}

// Steps in a circle: device, trans, recv and back to device.
NetSort nextNetSort(NetSort sort) {
    switch (sort) {
    case NetSort::device:
        return NetSort::trans;
    case NetSort::trans:
        return NetSort::recv;
    case NetSort::recv:
        return NetSort::device;
    }
    return NetSort::device;
}

QList<QVariantMap> aboutRows(const ServerStatus& s) {
    QList<QVariantMap> rows;
    for (const auto& [type, value] : s.more) {
        QString label;
        switch (type) {
        case StatusCmdType::sys:
            label = qtTrId("system");
            break;
        case StatusCmdType::host:
            label = qtTrId("host");
            break;
        case StatusCmdType::uptime:
            label = qtTrId("uptime");
            break;
        case StatusCmdType::battery:
            label = qtTrId("battery");
            break;
        case StatusCmdType::sensors:
            label = qtTrId("sensors");
            break;
        case StatusCmdType::disk:
            label = qtTrId("disk");
            break;
        default:
            // Types without a translated label here show what name() returns for them.
            label = q(name(type));
        }
        rows.append({{QStringLiteral("label"), label}, {QStringLiteral("value"), q(value)}});
    }
    return rows;
}

QList<QVariantMap> cpuBarRows(const ServerStatus& s) {
    QList<QVariantMap> rows;
    // The qualified call takes a core count and is the layout function, not this overload. It
    // yields core numbers from 1 up, because entry 0 is the aggregate; they index usedPercent()
    // directly.
    for (const std::vector<int>& row : detail::cpuBarRows(s.cpu.coresCount)) {
        QVariantList cores;
        for (int core : row) {
            // The label is made from the clamped value as well, so bar and text agree: 103.2 gives
            // a full bar and "100.0%".
            const double used = std::clamp(s.cpu.usedPercent(static_cast<std::size_t>(core)), 0.0, 100.0);
            cores.append(QVariantMap{{QStringLiteral("core"), core},
                                     {QStringLiteral("percent"), used},
                                     {QStringLiteral("label"), oneDecimal(used) + QLatin1Char('%')}});
        }
        rows.append({{QStringLiteral("cores"), cores}});
    }
    return rows;
}

QList<QVariantMap> cpuBrandRows(const ServerStatus& s) {
    QList<QVariantMap> rows;
    // Cleaning happens per entry and nothing is merged: two brands that read the same after
    // cleaning remain two rows, each with its own count, such as "x 8".
    for (const auto& [brand, count] : s.cpu.brand)
        rows.append({{QStringLiteral("name"), q(cleanCpuBrand(brand))},
                     {QStringLiteral("count"), QStringLiteral("x %1").arg(count)}});
    return rows;
}

QList<QVariantMap> gpuRows(const ServerStatus& s) {
    QList<QVariantMap> rows;
    // Either vendor may be absent and then adds no rows; with both present the NVIDIA cards come
    // first. The maps of both vendors must keep the same keys, so that a reader of the list needs
    // no separate case for each.
    if (s.nvidia) {
        for (const NvidiaSmiItem& g : *s.nvidia) {
            QVariantList procs;
            for (const NvidiaSmiMemProcess& p : g.memory.processes)
                procs.append(process(p.pid, p.name, p.memory, QStringLiteral("%1 MiB").arg(p.memory)));
            rows.append({{QStringLiteral("vendor"), QStringLiteral("nvidia")},
                         {QStringLiteral("name"), q(g.name)},
                         {QStringLiteral("usage"), QStringLiteral("%1%").arg(g.percent)},
                         {QStringLiteral("temp"), QStringLiteral("%1 °C").arg(g.temp)},
                         {QStringLiteral("lines"),
                          QStringList{fanLine(g.power, QStringLiteral("%1%").arg(g.fanSpeed)),
                                      QStringLiteral("%1 / %2 ").arg(g.memory.used).arg(g.memory.total) +
                                          q(g.memory.unit)}},
                         {QStringLiteral("processes"), procs}});
        }
    }
    if (s.amd) {
        for (const AmdSmiItem& g : *s.amd) {
            QVariantList procs;
            for (const AmdSmiMemProcess& p : g.memory.processes)
                procs.append(
                    process(p.pid, p.name, p.memory,
                            QStringLiteral("%1 %2").arg(p.memory).arg(p.memory < 1025 ? "KB" : "MB")));
            // The "lines" entry has three texts here, with the clock speed in the middle, against
            // two for NVIDIA, so its length must not be taken as fixed.
            rows.append({{QStringLiteral("vendor"), QStringLiteral("amd")},
                         {QStringLiteral("name"), q(g.name) + QStringLiteral(" (AMD)")},
                         {QStringLiteral("usage"), QStringLiteral("%1%").arg(g.utilization)},
                         {QStringLiteral("temp"), QStringLiteral("%1 °C").arg(g.temp)},
                         {QStringLiteral("lines"),
                          QStringList{fanLine(g.power, QStringLiteral("%1 RPM").arg(g.fanSpeed)),
                                      QStringLiteral("%1 MHz").arg(g.clockSpeed),
                                      QStringLiteral("%1 / %2 ").arg(g.memory.used).arg(g.memory.total) +
                                          q(g.memory.unit)}},
                         {QStringLiteral("processes"), procs}});
        }
    }
    return rows;
}

QList<QVariantMap> diskRows(const ServerStatus& s) {
    QList<QVariantMap> rows;
    addDisks(s.disk, s.diskIO, 0, rows);
    return rows;
}

QString smartDialogText(const DiskSmart& d) {
    QStringList lines;
    // Generic because the counters passed to it need not share one number type.
    auto number = [](auto v) { return QString::number(v); };
    // A value the disk did not report adds no line at all, so the text can be anything from empty
    // to the full set, in this fixed order.
    if (d.model) lines << qtTrId("smartModel").arg(q(*d.model));
    if (d.serial) lines << qtTrId("smartSerial").arg(q(*d.serial));
    if (d.temperature) lines << qtTrId("smartTemperature").arg(oneDecimal(*d.temperature));
    if (d.powerOnHours) lines << qtTrId("smartPowerOn").arg(number(*d.powerOnHours), qtTrId("hour"));
    if (d.powerCycleCount) lines << qtTrId("smartPowerCycle").arg(number(*d.powerCycleCount));
    if (auto v = d.ssdLifeLeft()) lines << qtTrId("smartLifeLeft").arg(number(*v));
    if (auto v = d.lifetimeWritesGiB()) lines << qtTrId("smartLifetimeWrite").arg(number(*v));
    if (auto v = d.lifetimeReadsGiB()) lines << qtTrId("smartLifetimeRead").arg(number(*v));
    if (auto v = d.averageEraseCount()) lines << qtTrId("smartAvgErase").arg(number(*v));
    if (auto v = d.unsafeShutdownCount()) lines << qtTrId("smartUnsafeShutdown").arg(number(*v));
    // The ATA attributes keep the names smartctl prints for them.
    for (const char* attr : {"Reallocated_Sector_Ct", "Current_Pending_Sector", "Offline_Uncorrectable",
                             "UDMA_CRC_Error_Count"}) {
        auto it = d.smartAttributes.find(attr);
        // An attribute counts as missing in three ways: it is not in the map, it has no raw value,
        // or the raw value is a JSON null.
        if (it == d.smartAttributes.end() || !it->second.rawValue || it->second.rawValue->is_null()) continue;
        const auto& raw = *it->second.rawValue;
        // dump() would put quotes and escapes around a string, so strings are taken as they are;
        // other values are dumped as text. A raw number 8 for "Reallocated_Sector_Ct" becomes
        // "Reallocated Sector Ct: 8".
        const QString value = raw.is_string() ? q(raw.get<std::string>()) : q(raw.dump());
        lines << QString::fromLatin1(attr).replace(QLatin1Char('_'), QLatin1Char(' ')) +
                     QStringLiteral(": ") + value;
    }
    // The mark goes on last and in one place, so the lines above are added without it.
    for (QString& line : lines)
        line.prepend(QStringLiteral("- "));
    return lines.join(QStringLiteral("\n\n"));
}

QList<QVariantMap> smartRows(const ServerStatus& s) {
    QList<QVariantMap> rows;
    for (const DiskSmart& d : s.diskSmart) {
        // Only known values are collected, so the join leaves no empty place between separators:
        // without a temperature the power-on hours follow the model directly. With nothing known
        // the summary is an empty string.
        QStringList parts;
        if (d.model) parts << q(*d.model);
        if (d.temperature) parts << oneDecimal(*d.temperature) + QStringLiteral("°C");
        if (d.powerOnHours) parts << QString::number(*d.powerOnHours) + QLatin1Char(' ') + qtTrId("hour");
        if (auto life = d.ssdLifeLeft()) parts << qtTrId("lifeLeft").arg(QString::number(*life));
        rows.append({{QStringLiteral("device"), q(d.device)},
                     {QStringLiteral("healthy"), d.healthy},
                     {QStringLiteral("verdict"), d.healthy ? qtTrId("smartPass") : qtTrId("smartFail")},
                     {QStringLiteral("summary"), parts.join(QStringLiteral(" | "))},
                     {QStringLiteral("dialogText"), smartDialogText(d)}});
    }
    return rows;
}

QList<QVariantMap> netRows(const ServerStatus& s, NetSort sort) {
    const NetSpeed& net = s.netSpeed;
    std::vector<std::string> devices = net.devices();
    auto rate = [&](const std::string& dev, bool out) {
        // An interface without a rate (it came or went this refresh) sorts last.
        return (out ? net.rateOut(dev) : net.rateIn(dev)).value_or(-1.0);
    };
    switch (sort) {
    case NetSort::device:
        // Names are in descending order, so "lo" comes before "eth0".
        std::stable_sort(devices.begin(), devices.end(), std::greater<>());
        break;
    case NetSort::trans:
    case NetSort::recv: {
        // One comparison serves both orders; this flag picks the sent or the received rate.
        const bool out = sort == NetSort::trans;
        // Highest rate first. Rates of 0, none and 5 compare as 0, -1 and 5 and give the order 5,
        // 0, none. The comparison must stay strict, as the sort requires, and interfaces with
        // equal rates keep the order devices() gave them.
        std::stable_sort(devices.begin(), devices.end(), [&](const std::string& a, const std::string& b) {
            return rate(a, out) > rate(b, out);
        });
        break;
    }
    }
    QList<QVariantMap> rows;
    for (const std::string& dev : devices) {
        // The first record of a server has one interface without a name.
        if (dev.empty()) continue;
        // The totals put received before sent, while the two rates have keys of their own.
        rows.append(
            {{QStringLiteral("device"), q(dev)},
             {QStringLiteral("totals"), q(net.sizeIn(dev)) + QStringLiteral(" | ") + q(net.sizeOut(dev))},
             {QStringLiteral("sendRate"), q(net.speedOut(dev)) + QStringLiteral(" ↑")},
             {QStringLiteral("recvRate"), q(net.speedIn(dev)) + QStringLiteral(" ↓")}});
    }
    return rows;
}

QList<QVariantMap> sensorRows(const ServerStatus& s) {
    QList<QVariantMap> rows;
    // The labels are the same for all sensors, so they are translated and converted once, before
    // the loop.
    const std::string nameLabel = qtTrId("name").toStdString();
    const std::string contentLabel = qtTrId("content").toStdString();
    for (const SensorItem& item : s.sensors) {
        // A sensor without a summary keeps its row, with an empty text in that place.
        const auto summary = item.summary();
        rows.append({{QStringLiteral("device"), q(item.device)},
                     {QStringLiteral("adapter"), q(item.adapter.name())},
                     {QStringLiteral("summary"), summary ? q(*summary) : QString()},
                     {QStringLiteral("markdown"), q(item.toMarkdown(nameLabel, contentLabel))}});
    }
    return rows;
}

QList<QVariantMap> tempRows(const ServerStatus& s) {
    QList<QVariantMap> rows;
    for (const auto& [zone, celsius] : s.temps.entries())
        rows.append({{QStringLiteral("name"), q(zone)},
                     {QStringLiteral("value"), oneDecimal(celsius) + QStringLiteral("°C")}});
    return rows;
}

QList<QVariantMap> batteryRows(const ServerStatus& s) {
    QList<QVariantMap> rows;
    for (const Battery& b : s.batteries) {
        QString detail = batteryStatusText(b.status);
        // The cycle count is added only when it is known: the status text is followed by " - 312"
        // for 312 cycles.
        if (b.powerSupplyCycleCount) detail += QStringLiteral(" - %1").arg(*b.powerSupplyCycleCount);
        // An unknown name or percentage becomes an empty string, which keeps a missing charge
        // apart from a real "0%".
        rows.append(
            {{QStringLiteral("name"), b.name ? q(*b.name) : QString()},
             {QStringLiteral("detail"), detail},
             {QStringLiteral("percent"), b.percent ? QStringLiteral("%1%").arg(*b.percent) : QString()}});
    }
    return rows;
}

QList<QVariantMap> customRows(const ServerStatus& s) {
    QList<QVariantMap> rows;
    for (const auto& [cmd, output] : s.customCmds) {
        // Trimming has to come before the test for line breaks: "ok\n" becomes "ok" and counts as
        // one line, while "a\nb\n" still counts as several.
        const QString text = q(output).trimmed();
        rows.append({{QStringLiteral("name"), q(cmd)},
                     {QStringLiteral("output"), text},
                     {QStringLiteral("multiline"), text.contains(QLatin1Char('\n'))}});
    }
    return rows;
}

// Gives the nested form that CpuHistoryChart::setSeries() unpacks: a list of lines, each a list of
// QPointF. A line without points still adds an empty list, so the lines after it keep their
// position.
QVariantList cpuChartSeries(const ServerStatus& s) {
    QVariantList series;
    for (const Fifo<ChartPoint>& line : s.cpu.spots) {
        QVariantList points;
        for (const ChartPoint& p : line)
            points.append(QPointF(p.x, p.y));
        // The explicit QVariant keeps the line together as one element. Appending the bare list
        // would pick the overload that joins two lists, and the points of all lines would end up
        // side by side in series.
        series.append(QVariant(points));
    }
    return series;
}

} // namespace corvane::ui::detail
