/*
 * Turns CPU text into samples of counters and derives usage percentages from the difference
 * between the newest sample and the one before it. Linux counters only ever mean something as such
 * a difference, so the derived fields are recomputed in onUpdate from the two samples the base
 * class holds. BSD output already reports percentages, which are stored as if they were counters
 * on top of an all-zero sample, so the same subtraction gives them back.
 */
#include "status/metrics/cpu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "status/metrics/pattern.h"
#include "status/text_utils.h"

namespace corvane {

namespace {

// Jiffy counters never come near this; the bound keeps the sum of seven of
// them and their differences inside 64 bits whatever the server prints.
constexpr std::uint64_t maxCounter = std::uint64_t{1} << 59;

// The bound is checked before the cast, so the signed result is never negative.
std::int64_t counter(std::string_view piece) {
    auto v = text::parseUint(piece);
    if (!v || *v > maxCounter)
        throw std::invalid_argument("not a CPU counter: " + std::string(piece.substr(0, 64)));
    return static_cast<std::int64_t>(*v);
}

// One zero record, not an empty sample: usedPercent needs both samples to be the same size, and
// parseBsdCpu relies on this record as its baseline.
std::vector<SingleCpuCore> initialSample() {
    return {SingleCpuCore{"cpu"}};
}

// A percentage as top prints it, truncated to an integer. Absurd values are
// clamped so the conversion stays defined.
std::int64_t truncPercent(double v) {
    return static_cast<std::int64_t>(std::clamp(v, -1e12, 1e12));
}

} // namespace

// Any malformed line throws and discards the whole sample, so a caller never gets a partial core
// list. Empty text gives an empty vector.
std::vector<SingleCpuCore> SingleCpuCore::parse(std::string_view text) {
    std::vector<SingleCpuCore> out;
    // Line by line up to the first empty one; no vector per line (a big host
    // prints a line per core on every refresh).
    for (std::size_t pos = 0; pos <= text.size();) {
        std::size_t lf = text.find('\n', pos);
        std::size_t end = lf == text.npos ? text.size() : lf;
        std::string_view line = text::trimRight(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty()) break;
        std::size_t sp = line.find(' ');
        std::string_view id = sp == line.npos ? line : line.substr(0, sp);
        std::string_view rest = sp == line.npos ? std::string_view{} : line.substr(sp + 1);
        std::array<std::string_view, 7> pieces;
        if (text::firstWords(rest, pieces) < pieces.size())
            throw std::invalid_argument("CPU line with fewer than 7 counters: " +
                                        std::string(line.substr(0, 128)));
        SingleCpuCore c;
        c.id = std::string(id);
        // The pieces follow the column order of /proc/stat, where nice comes before system, unlike
        // the field order of the struct. Columns after softirq are ignored and so are not part of
        // total().
        c.user = counter(pieces[0]);
        c.nice = counter(pieces[1]);
        c.sys = counter(pieces[2]);
        c.idle = counter(pieces[3]);
        c.iowait = counter(pieces[4]);
        c.irq = counter(pieces[5]);
        c.softirq = counter(pieces[6]);
        out.push_back(std::move(c));
    }
    return out;
}

CpuBrandMap CpuBrand::parse(std::string_view text) {
    CpuBrandMap out;
    text::forEachLine(text, [&](std::string_view line) {
        if (!text::contains(line, "model name")) return;
        std::string model(text::trim(text::afterLast(line, ':')));
        out[model] += 1;
    });
    return out;
}

Cpus::Cpus() : Cpus(initialSample(), initialSample()) {}

Cpus::Cpus(Sample first, Sample second) : TimeSeq<SingleCpuCore>(std::move(first), std::move(second)) {}

bool Cpus::operator==(const Cpus& o) const {
    // The cast picks the base comparison of the stored samples; comparing the objects directly
    // would call this operator again without end.
    return static_cast<const Fifo<Sample>&>(*this) == static_cast<const Fifo<Sample>&>(o) &&
           brand == o.brand && coresCount == o.coresCount && totalDelta == o.totalDelta && user == o.user &&
           sys == o.sys && iowait == o.iowait && idle == o.idle && spots == o.spots;
}

double Cpus::usedPercent(std::size_t coreIdx) const {
    const Sample& n = now();
    const Sample& p = pre();
    // Records are paired by index and their ids are not compared, so samples of different sizes
    // cannot be matched up.
    if (n.size() != p.size() || n.empty() || coreIdx >= n.size()) return 0;
    std::int64_t dIdle = n[coreIdx].idle - p[coreIdx].idle;
    std::int64_t dTotal = n[coreIdx].total() - p[coreIdx].total();
    // Counters that went backwards (a reboot between samples) say nothing
    // about this interval: report 0 rather than a negative or >100 % usage.
    if (dTotal <= 0 || dIdle < 0) return 0;
    // Everything except idle counts as used, iowait included. If idle grows by 60 while the total
    // grows by 100, the result is 40. The clamp matters when another counter fell: idle +50 and
    // iowait -10 give a total of 40 and a raw value of -25, returned as 0.
    double used = 100.0 - static_cast<double>(dIdle) / static_cast<double>(dTotal) * 100.0;
    return std::clamp(used, 0.0, 100.0);
}

void Cpus::onUpdate() {
    const Sample& n = now();
    const Sample& p = pre();
    coresCount = static_cast<std::int64_t>(n.size());
    // Must be set before the share calls below, which divide by it.
    totalDelta = (!n.empty() && !p.empty()) ? n[0].total() - p[0].total() : 0;
    auto share = [&](std::int64_t SingleCpuCore::*field) {
        if (n.size() != p.size() || n.empty()) return 0.0;
        std::int64_t d = n[0].*field - p[0].*field;
        if (d < 0) return 0.0;
        return safeDiv(static_cast<double>(d), static_cast<double>(totalDelta)) * 100.0;
    };
    user = share(&SingleCpuCore::user);
    sys = share(&SingleCpuCore::sys);
    iowait = share(&SingleCpuCore::iowait);
    double used = usedPercent(0);
    // When usedPercent cannot compute a value and returns 0, this reads 100.
    idle = 100.0 - used;
    // The first update only creates the series; points are added from the next one on.
    if (spots.empty()) {
        spots.emplace_back();
        return;
    }
    Fifo<ChartPoint>& series = spots.front();
    series.add(ChartPoint{static_cast<double>(series.count()), used});
}

Cpus parseBsdCpu(std::string_view text, std::vector<std::string>* warnings) {
    using pattern::Num;
    Cpus cpus;
    auto warn = [&](std::string msg) {
        if (warnings) warnings->push_back(std::move(msg));
    };
    SingleCpuCore core{"cpu0"};
    if (auto m = pattern::findFirst(text, {"CPU usage: ", Num, "% user, ", Num, "% sys, ", Num, "% idle"})) {
        // For 12.5% user, 7.3% sys and 80.2% idle the stored values are 12, 7 and 80. Their total
        // is 99, so usedPercent gives about 19.2.
        core.user = truncPercent((*m)[0]);
        core.sys = truncPercent((*m)[1]);
        core.idle = truncPercent((*m)[2]);
    } else if (auto f = pattern::findFirst(text, {"CPU: ", Num, "% user, ", Num, "% nice, ", Num,
                                                  "% system, ", Num, "% interrupt, ", Num, "% idle"})) {
        core.user = truncPercent((*f)[0]);
        core.nice = truncPercent((*f)[1]);
        core.sys = truncPercent((*f)[2]);
        core.irq = truncPercent((*f)[3]);
        core.idle = truncPercent((*f)[4]);
    } else {
        std::vector<double> found = pattern::decimalPercents(text);
        if (found.empty()) {
            warn("BSD CPU fallback parsing found no percentages in: " + std::string(text));
            return cpus;
        }
        // Without a known layout the values are taken by position as user, sys and idle, so fewer
        // than three cannot be assigned and the initial history is returned.
        if (found.size() < 3) {
            warn("BSD CPU fallback parsing found " + std::to_string(found.size()) +
                 " percentages (expected at least 3) in: " + std::string(text));
            return cpus;
        }
        if (std::any_of(found.begin(), found.end(), [](double v) { return v < 0 || v > 100; }))
            warn("BSD CPU fallback parsing found invalid percentages in: " + std::string(text));
        core.user = truncPercent(found[0]);
        core.sys = truncPercent(found[1]);
        core.idle = truncPercent(found[2]);
    }
    // add, not update: the derived fields stay 0 on BSD; usedPercent compares
    // this sample with the zero sample before it.
    cpus.add({core});
    return cpus;
}

} // namespace corvane
