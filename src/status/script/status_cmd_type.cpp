/*
 * Maps each status command of the three families to its name and its command text, purely by
 * position. entryOf turns an enumerator into a row index, and the overloads of name and cmd pick
 * the table from the argument's type. The templates in the header build on those overloads:
 * divider writes the name into the script's marker, and findInMap later looks the segment up under
 * the same name. A table row, its enumerator and the size in CmdTypeTable therefore have to change
 * together and stay in the same order.
 */
#include "status/script/status_cmd_type.h"

#include <algorithm>

namespace corvane {
namespace {

// Both views point at string literals, which live as long as the program, so name and cmd can hand
// them out without copying.
struct Entry {
    std::string_view name;
    std::string_view cmd;
};

// These command texts run on the user's servers and their output is what the
// parsers read: change them only together with the parsers.
constexpr std::array<Entry, CmdTypeTable<StatusCmdType>::size> linuxTable{{
    {"echo", "echo __linux"},
    {"time", "date +%s"},
    {"net", "cat /proc/net/dev"},
    {"sys", "cat /etc/*-release | grep ^PRETTY_NAME"},
    {"cpu", "cat /proc/stat | grep cpu"},
    {"uptime", "uptime"},
    {"conn", "cat /proc/net/snmp"},
    {"disk",
     "lsblk --bytes --json --output FSTYPE,PATH,NAME,KNAME,MOUNTPOINT,FSSIZE,FSUSED,FSAVAIL,FSUSE%,UUID"},
    {"mem", "cat /proc/meminfo | grep -E 'Mem|Swap'"},
    {"tempType", "cat /sys/class/thermal/thermal_zone*/type"},
    {"tempVal", "cat /sys/class/thermal/thermal_zone*/temp"},
    {"host", "cat /etc/hostname"},
    {"diskio", "cat /proc/diskstats"},
    {"battery", "for f in /sys/class/power_supply/*/uevent; do cat \"$f\"; echo; done"},
    {"nvidia", "nvidia-smi -q -x"},
    {"amd",
     "if command -v amd-smi >/dev/null 2>&1; then amd-smi list --json && amd-smi metric --json; "
     "elif command -v rocm-smi >/dev/null 2>&1; then rocm-smi --json || rocm-smi --showunique --showuse "
     "--showtemp --showfan --showclocks --showmemuse --showpower; elif command -v radeontop >/dev/null "
     "2>&1; then timeout 2s radeontop -d - -l 1 | tail -n +2; else echo \"No AMD GPU monitoring tools "
     "found\"; fi"},
    {"sensors", "sensors"},
    {"diskSmart", "for d in $(lsblk -dn -o KNAME); do smartctl -a -j /dev/$d; echo; done"},
    {"cpuBrand", "cat /proc/cpuinfo | grep \"model name\""},
}};

// The rows follow BSDStatusCmdType, not the Linux order: `disk` is row 6 here and row 7 in
// linuxTable. A row too many does not compile, but a row too few does and leaves an entry with an
// empty name and command at the end.
constexpr std::array<Entry, CmdTypeTable<BSDStatusCmdType>::size> bsdTable{{
    {"echo", "echo __bsd"},
    {"time", "date +%s"},
    {"net", "netstat -ibn"},
    {"sys", "uname -or"},
    {"cpu", "top -l 1 | grep \"CPU usage\""},
    {"uptime", "uptime"},
    {"disk", "df -k"},
    {"mem", "top -l 1 | grep PhysMem"},
    {"host", "hostname"},
    {"cpuBrand", "sysctl -n machdep.cpu.brand_string"},
}};

// In `temp` the script itself converts tenths of a kelvin to degrees Celsius: a raw 3032 gives
// (3032 - 2732) / 10 = 30. The two Get-Counter commands take two samples one second apart, which
// adds to the run time of the script.
constexpr std::array<Entry, CmdTypeTable<WindowsStatusCmdType>::size> windowsTable{{
    {"echo", "echo __windows"},
    {"time", "[DateTimeOffset]::UtcNow.ToUnixTimeSeconds()"},
    {"net", "Get-Counter -Counter \"\\\\NetworkInterface(*)\\\\Bytes Received/sec\", "
            "\"\\\\NetworkInterface(*)\\\\Bytes Sent/sec\" -SampleInterval 1 -MaxSamples 2 | ConvertTo-Json"},
    {"sys", "(Get-ComputerInfo).OsName"},
    {"cpu", "Get-WmiObject -Class Win32_Processor | Select-Object Name, LoadPercentage | ConvertTo-Json"},
    {"uptime", "(Get-CimInstance -ClassName Win32_OperatingSystem).LastBootUpTime"},
    {"conn", "(netstat -an | findstr ESTABLISHED | Measure-Object -Line).Count"},
    {"disk", "Get-WmiObject -Class Win32_LogicalDisk | Select-Object DeviceID, Size, FreeSpace, FileSystem | "
             "ConvertTo-Json"},
    {"mem", "Get-WmiObject -Class Win32_OperatingSystem | Select-Object TotalVisibleMemorySize, "
            "FreePhysicalMemory | ConvertTo-Json"},
    {"temp", "Get-CimInstance -ClassName MSAcpi_ThermalZoneTemperature -Namespace root/wmi -ErrorAction "
             "SilentlyContinue | Select-Object InstanceName, "
             "@{Name='Temperature';Expression={[math]::Round(($_.CurrentTemperature - 2732) / 10, 1)}} | "
             "ConvertTo-Json"},
    {"host", "Write-Output $env:COMPUTERNAME"},
    {"diskio",
     "Get-Counter -Counter \"\\\\PhysicalDisk(*)\\\\Disk Read Bytes/sec\", "
     "\"\\\\PhysicalDisk(*)\\\\Disk Write Bytes/sec\" -SampleInterval 1 -MaxSamples 2 | ConvertTo-Json"},
    {"battery",
     "Get-WmiObject -Class Win32_Battery | Select-Object EstimatedChargeRemaining, BatteryStatus | "
     "ConvertTo-Json"},
    {"nvidia", "if (Get-Command nvidia-smi -ErrorAction SilentlyContinue) { nvidia-smi -q -x } else { echo "
               "\"NVIDIA driver not found\" }"},
    {"amd",
     "if (Get-Command amd-smi -ErrorAction SilentlyContinue) { amd-smi list --json } else { echo \"AMD "
     "driver not found\" }"},
    {"sensors",
     "Get-CimInstance -ClassName Win32_TemperatureProbe -ErrorAction SilentlyContinue | Select-Object "
     "Name, CurrentReading | ConvertTo-Json"},
    {"diskSmart", "Get-PhysicalDisk | Get-StorageReliabilityCounter | Select-Object DeviceId, Temperature, "
                  "TemperatureMax, Wear, PowerOnHours | ConvertTo-Json"},
    {"cpuBrand", "(Get-WmiObject -Class Win32_Processor).Name"},
}};

// The enumerators count up from 0 without gaps, so the cast value is the row:
// BSDStatusCmdType::mem is 7 and yields the "mem" row. A value outside the table makes at() throw
// std::out_of_range instead of reading past the end.
template <typename Table, typename T> const Entry& entryOf(const Table& table, T type) {
    return table.at(static_cast<std::size_t>(type));
}

} // namespace

// These names are also the keys of `more` in the JSON record. After a rename of the `sys`, `host`
// or `uptime` row, reading a record written earlier drops that entry, because cmdTypeFromName no
// longer finds it.
std::string_view name(StatusCmdType type) {
    return entryOf(linuxTable, type).name;
}
std::string_view name(BSDStatusCmdType type) {
    return entryOf(bsdTable, type).name;
}
std::string_view name(WindowsStatusCmdType type) {
    return entryOf(windowsTable, type).name;
}

std::string_view cmd(StatusCmdType type) {
    return entryOf(linuxTable, type).cmd;
}
std::string_view cmd(BSDStatusCmdType type) {
    return entryOf(bsdTable, type).cmd;
}
std::string_view cmd(WindowsStatusCmdType type) {
    return entryOf(windowsTable, type).cmd;
}

// The list is built once, on the first call, and every caller gets a reference to the same vector.
// The BSD rows add no new name and the Windows rows add only `temp`, so it holds the 18 Linux
// names without `time`, then `temp`.
const std::vector<std::string_view>& disableableCmdTypeNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        auto add = [&out](std::string_view n) {
            // `time` stays out because the parsers stamp their network and disk samples with it.
            // Names are compared by content, so "cpu" from a later table is skipped as a
            // duplicate.
            if (n != "time" && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
        };
        for (const Entry& e : linuxTable)
            add(e.name);
        for (const Entry& e : bsdTable)
            add(e.name);
        for (const Entry& e : windowsTable)
            add(e.name);
        return out;
    }();
    return names;
}

} // namespace corvane
