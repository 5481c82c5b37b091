#!/usr/bin/env python3
"""Writes the synthetic busy-server outputs of the Linux status function.

    tests/corpus/tools/make_synthetic_busy_server.py [out-dir]

No large host exists here, so two refreshes 3 s apart of a big GPU server are
put together from the shapes of the real captures in ../linux and the
documented tool formats already in ../synthetic: 64 cores, 30 network
interfaces, 8 disks with partitions, LVM and snap loop devices, 4 NVIDIA GPUs
running processes, 8 SMART reports (4 NVMe, 4 ATA) plus the error reports of
the devices without SMART, two coretemp chips. Deterministic: running it again
gives the same bytes.
"""

import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.dirname(HERE)
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(CORPUS, "synthetic")

T0 = 1797310000
CORES = 64
GIB = 1024 ** 3


def segment(name, text):
    return "CorvaneSep.%s\n%s\n" % (name, text)


def net_dev(step):
    ifaces = ["lo", "eno1", "eno2", "enp65s0f0", "enp65s0f1", "bond0", "docker0", "ib0"]
    ifaces += ["veth%02x%04x" % (i, i * 7919 % 65536) for i in range(16)]
    ifaces += ["br-%012x" % (i * 0x1F3A5B7C9) for i in range(4)] + ["tun0", "wg0"]
    lines = [
        "Inter-|   Receive                                                |  Transmit",
        " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls carrier compressed",
    ]
    for i, name in enumerate(ifaces):
        rx = 10 ** 12 // (i + 1) + step * (180_000_000 // (i + 1))
        tx = 10 ** 11 // (i + 1) + step * (95_000_000 // (i + 1))
        rxp, txp = rx // 900, tx // 700
        lines.append("%6s: %d %7d    0    0    0     0          0      %4d %d %7d    0    0    0     0       0          0"
                     % (name, rx, rxp, i * 3, tx, txp))
    return "\n".join(lines)


def proc_stat(step):
    # user nice system idle iowait irq softirq steal guest guest_nice, in
    # jiffies; the first line is the sum over the cores, as the kernel prints it.
    def counters(k):
        return [9_000_000 + k * 1000 + step * (240 - k % 7 * 20), 1200 + k,
                2_000_000 + k * 300 + step * (40 + k % 5), 30_000_000 + k * 5000 + step * (20 + k % 11 * 5),
                40_000 + k + step * (k % 3), 0, 9000 + k * 2 + step, 0, 0, 0]

    rows = [counters(k) for k in range(CORES)]
    total = [sum(col) for col in zip(*rows)]
    lines = ["cpu  " + " ".join(map(str, total))]
    lines += ["cpu%d %s" % (k, " ".join(map(str, r))) for k, r in enumerate(rows)]
    return "\n".join(lines)


def dev(fstype, path, mount, size=None, used=None, uuid=None, children=None):
    name = path.rsplit("/", 1)[1]
    d = {"fstype": fstype, "path": path, "name": name, "kname": name, "mountpoint": mount,
         "fssize": size, "fsused": used, "fsavail": None if size is None else size - used,
         "fsuse%": None if size is None else "%d%%" % round(used * 100 / size), "uuid": uuid}
    if children:
        d["children"] = children
    return d


def lsblk(step):
    grow = step * 64 * 1024 * 1024
    devs = []
    for i in range(4):
        devs.append(dev("squashfs", "/dev/loop%d" % i, "/snap/core22/%d" % (1380 + i),
                        77 * 1024 * 1024, 77 * 1024 * 1024, "loop-uuid-%d" % i))
    devs.append(dev(None, "/dev/nvme0n1", None, children=[
        dev("vfat", "/dev/nvme0n1p1", "/boot/efi", 536_834_048, 6_291_456, "7A1B-2C3D"),
        dev("ext4", "/dev/nvme0n1p2", "/", 1_967_924_617_216, 412 * GIB + grow,
            "5f0c9a62-2b1d-4c8e-9a71-0d3e6b8f1a20"),
    ]))
    for i in range(1, 4):
        lv = dev("xfs", "/dev/mapper/vg%d-scratch" % i, "/scratch%d" % i, 3_840_000_000_000,
                 (900 + 300 * i) * GIB + grow, "b1d2e3f4-%04d-4a5b-8c9d-0e1f2a3b4c5d" % i)
        lv["name"] = "vg%d-scratch" % i
        lv["kname"] = "dm-%d" % (i - 1)
        devs.append(dev(None, "/dev/nvme%dn1" % i, None, children=[
            dev("LVM2_member", "/dev/nvme%dn1p1" % i, None, uuid="lvm-pv-uuid-%d" % i, children=[lv]),
        ]))
    for i, letter in enumerate("abcd"):
        devs.append(dev(None, "/dev/sd%s" % letter, None, children=[
            dev("xfs", "/dev/sd%s1" % letter, "/data/%d" % i, 7_999_426_224_128,
                (3000 + 700 * i) * GIB + grow, "d%03d0000-1111-4222-8333-944455556666" % i),
        ]))
    devs.append(dev(None, "/dev/zram0", "[SWAP]", uuid=None))
    return json.dumps({"blockdevices": devs}, indent=3).replace("\n      {", "{").replace("},\n   {", "},{")


def meminfo(step):
    total = 528_213_504
    free = 21_000_000 - step * 4096
    avail = 310_500_000 - step * 8192
    return "\n".join([
        "MemTotal:       %d kB" % total,
        "MemFree:        %d kB" % free,
        "MemAvailable:   %d kB" % avail,
        "SwapCached:        10240 kB",
        "SwapTotal:      67108860 kB",
        "SwapFree:       66060284 kB",
    ])


def diskstats(step):
    names = ["loop%d" % i for i in range(8)]
    for i in range(4):
        names += ["nvme%dn1" % i, "nvme%dn1p1" % i] + (["nvme0n1p2"] if i == 0 else [])
    for letter in "abcd":
        names += ["sd%s" % letter, "sd%s1" % letter]
    names += ["dm-0", "dm-1", "dm-2", "zram0"]
    lines = []
    for i, name in enumerate(names):
        major = 7 if name.startswith("loop") else 259 if name.startswith("nvme") else 8 if name.startswith("sd") \
            else 253 if name.startswith("dm") else 252
        busy = 0 if name.startswith("loop") or name == "zram0" else 1
        reads = (5_000_000 + i * 1000 + step * 2400) * busy
        sect_r = (900_000_000 + i * 77_777 + step * 1_600_000) * busy
        writes = (7_000_000 + i * 900 + step * 3100) * busy
        sect_w = (1_400_000_000 + i * 55_555 + step * 2_300_000) * busy
        lines.append("%4d %7d %s %d %d %d %d %d %d %d %d 0 %d %d 0 0 0 0 %d %d"
                     % (major, i % 16, name, reads, 1200 * busy, sect_r, reads // 3, writes, 900 * busy,
                        sect_w, writes // 2, 4_000_000 * busy, 9_000_000 * busy, 120_000 * busy,
                        80_000 * busy))
    return "\n".join(lines)


def nvidia_xml(step):
    procs = [
        [("/usr/bin/python3 train.py", 30_000), ("tritonserver", 6_000), ("nvidia-cuda-mps-server", 30)],
        [("/usr/bin/python3 train.py", 31_500), ("jupyter-lab", 2_048)],
        [("ollama serve", 18_432)],
        [],
    ]
    out = ['<?xml version="1.0" ?>', '<!DOCTYPE nvidia_smi_log SYSTEM "nvsmi_device_v12.dtd">', "<nvidia_smi_log>",
           "\t<timestamp>Tue Dec 15 05:20:%02d 2026</timestamp>" % (step * 3),
           "\t<driver_version>535.154.05</driver_version>", "\t<cuda_version>12.2</cuda_version>",
           "\t<attached_gpus>4</attached_gpus>"]
    pid = 40_000
    for g in range(4):
        used = sum(m for _, m in procs[g]) + 4
        out += ['\t<gpu id="00000000:%02X:00.0">' % (0x17 + g * 0x14),
                "\t\t<product_name>NVIDIA A100-SXM4-80GB</product_name>",
                "\t\t<product_brand>NVIDIA</product_brand>",
                "\t\t<fan_speed>N/A</fan_speed>",
                "\t\t<fb_memory_usage>", "\t\t\t<total>81920 MiB</total>", "\t\t\t<reserved>512 MiB</reserved>",
                "\t\t\t<used>%d MiB</used>" % used, "\t\t\t<free>%d MiB</free>" % (81920 - 512 - used),
                "\t\t</fb_memory_usage>",
                "\t\t<utilization>", "\t\t\t<gpu_util>%d %%</gpu_util>" % ((97, 88, 41, 0)[g] - step % 2),
                "\t\t\t<memory_util>%d %%</memory_util>" % (60 - g * 15), "\t\t\t<encoder_util>0 %</encoder_util>",
                "\t\t\t<decoder_util>0 %</decoder_util>", "\t\t</utilization>",
                "\t\t<temperature>", "\t\t\t<gpu_temp>%d C</gpu_temp>" % (71 - g * 6 + step % 2),
                "\t\t\t<gpu_temp_max_threshold>92 C</gpu_temp_max_threshold>",
                "\t\t\t<memory_temp>%d C</memory_temp>" % (78 - g * 5), "\t\t</temperature>",
                "\t\t<gpu_power_readings>", "\t\t\t<power_state>P0</power_state>",
                "\t\t\t<power_draw>%.2f W</power_draw>" % (385.5 - g * 80 + step),
                "\t\t\t<current_power_limit>400.00 W</current_power_limit>",
                "\t\t\t<requested_power_limit>400.00 W</requested_power_limit>", "\t\t</gpu_power_readings>",
                "\t\t<processes>"]
        for name, mem in procs[g]:
            pid += 137
            out += ["\t\t\t<process_info>", "\t\t\t\t<gpu_instance_id>N/A</gpu_instance_id>",
                    "\t\t\t\t<compute_instance_id>N/A</compute_instance_id>", "\t\t\t\t<pid>%d</pid>" % pid,
                    "\t\t\t\t<type>C</type>", "\t\t\t\t<process_name>%s</process_name>" % name,
                    "\t\t\t\t<used_memory>%d MiB</used_memory>" % mem, "\t\t\t</process_info>"]
        out += ["\t\t</processes>", "\t</gpu>"]
    out.append("</nvidia_smi_log>")
    return "\n".join(out)


def smart_reports(step):
    with open(os.path.join(CORPUS, "synthetic", "synthetic_smart_nvme_passed.json")) as f:
        nvme = json.load(f)
    with open(os.path.join(CORPUS, "synthetic", "synthetic_smart_ata_passed.json")) as f:
        ata = json.load(f)
    with open(os.path.join(CORPUS, "linux", "linux_smart_segment_no_smart.txt")) as f:
        no_smart = f.read().strip().split("\n\n")[0]
    reports = []
    for i in range(4):
        r = copy.deepcopy(nvme)
        r["device"]["name"] = r["device"]["info_name"] = "/dev/nvme%dn1" % i
        r["smartctl"]["argv"][-1] = "/dev/nvme%dn1" % i
        r["serial_number"] = "S5GXNX0T%06d" % (100_000 + i)
        log = r["nvme_smart_health_information_log"]
        log["temperature"] = r["temperature"]["current"] = 44 + i + step % 2
        log["percentage_used"] = 3 + i
        log["data_units_written"] += step * 10_000
        reports.append(r)
    for i, letter in enumerate("abcd"):
        r = copy.deepcopy(ata)
        r["device"]["name"] = "/dev/sd%s" % letter
        r["device"]["info_name"] = "/dev/sd%s [SAT]" % letter
        r["smartctl"]["argv"][-1] = "/dev/sd%s" % letter
        r["serial_number"] = "S6PTNX0R%06dA" % (200_000 + i)
        reports.append(r)
    text = "\n\n".join(json.dumps(r, indent=2) for r in reports)
    # The loop and zram devices that lsblk -dn also lists have no SMART.
    return no_smart + "\n\n" + text + "\n"


def sensors(step):
    blocks = []
    for chip in range(2):
        lines = ["coretemp-isa-%04d" % chip, "Adapter: ISA adapter",
                 "Package id %d:  +%.1f°C  (high = +80.0°C, crit = +100.0°C)" % (chip, 61.0 + chip + step % 2)]
        for core in range(8):
            lines.append("Core %d:        +%.1f°C  (high = +80.0°C, crit = +100.0°C)" % (core, 55.0 + core + chip))
        blocks.append("\n".join(lines))
    return "\n\n".join(blocks)


def output(step):
    t = T0 + 3 * step
    with open(os.path.join(CORPUS, "linux", "linux_conn_snmp.txt")) as f:
        snmp = f.read().strip()
    segs = [
        ("echo", "__linux"),
        ("time", str(t)),
        ("net", net_dev(step)),
        ("sys", 'PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"'),
        ("cpu", proc_stat(step)),
        ("uptime", " 05:20:%02d up 123 days,  4:05,  3 users,  load average: 48.12, 45.90, 40.33" % (step * 3)),
        ("conn", snmp),
        ("disk", lsblk(step)),
        ("mem", meminfo(step)),
        ("tempType", "acpitz\nx86_pkg_temp\nx86_pkg_temp"),
        ("tempVal", "27800\n%d\n%d" % (61000 + step * 1000, 62000)),
        ("host", "gpu-node-07"),
        ("diskio", diskstats(step)),
        ("battery", ""),
        ("nvidia", nvidia_xml(step)),
        ("amd", "No AMD GPU monitoring tools found"),
        ("sensors", sensors(step)),
        ("diskSmart", smart_reports(step)),
        ("cpuBrand", "\n".join(["model name\t: AMD EPYC 7543 32-Core Processor"] * CORES)),
    ]
    return "".join(segment(n, s) for n, s in segs)


def main():
    for step in (1, 2):
        path = os.path.join(OUT, "synthetic_linux_status_busy_server_%d.txt" % step)
        with open(path, "w", newline="\n") as f:
            f.write(output(step))


if __name__ == "__main__":
    main()
