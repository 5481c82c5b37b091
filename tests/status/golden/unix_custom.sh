#!/bin/sh
# Script for Corvane app v1.0.1206
# DO NOT delete this file while app is running

export LANG=en_US.UTF-8

# If macSign & bsdSign are both empty, then it's linux
macSign=$(uname -a 2>&1 | grep "Darwin")
bsdSign=$(uname -a 2>&1 | grep "BSD")

# Link /bin/sh to busybox?
isBusybox=$(ls -l /bin/sh | grep "busybox")

userId=$(id -u)

exec 2>/dev/null


CorvaneStatus() {
	if [ "$macSign" = "" ] && [ "$bsdSign" = "" ]; then
		
	echo CorvaneSep.echo
		echo __linux
	echo CorvaneSep.time
		date +%s
	echo CorvaneSep.net
		cat /proc/net/dev
	echo CorvaneSep.sys
		cat /etc/*-release | grep ^PRETTY_NAME
	echo CorvaneSep.cpu
		cat /proc/stat | grep cpu
	echo CorvaneSep.uptime
		uptime
	echo CorvaneSep.conn
		cat /proc/net/snmp
	echo CorvaneSep.disk
		lsblk --bytes --json --output FSTYPE,PATH,NAME,KNAME,MOUNTPOINT,FSSIZE,FSUSED,FSAVAIL,FSUSE%,UUID
	echo CorvaneSep.mem
		cat /proc/meminfo | grep -E 'Mem|Swap'
	echo CorvaneSep.tempType
		cat /sys/class/thermal/thermal_zone*/type
	echo CorvaneSep.tempVal
		cat /sys/class/thermal/thermal_zone*/temp
	echo CorvaneSep.host
		cat /etc/hostname
	echo CorvaneSep.diskio
		cat /proc/diskstats
	echo CorvaneSep.battery
		for f in /sys/class/power_supply/*/uevent; do cat "$f"; echo; done
	echo CorvaneSep.nvidia
		nvidia-smi -q -x
	echo CorvaneSep.amd
		if command -v amd-smi >/dev/null 2>&1; then amd-smi list --json && amd-smi metric --json; elif command -v rocm-smi >/dev/null 2>&1; then rocm-smi --json || rocm-smi --showunique --showuse --showtemp --showfan --showclocks --showmemuse --showpower; elif command -v radeontop >/dev/null 2>&1; then timeout 2s radeontop -d - -l 1 | tail -n +2; else echo "No AMD GPU monitoring tools found"; fi
	echo CorvaneSep.sensors
		sensors
	echo CorvaneSep.diskSmart
		for d in $(lsblk -dn -o KNAME); do smartctl -a -j /dev/$d; echo; done
	echo CorvaneSep.cpuBrand
		cat /proc/cpuinfo | grep "model name"
	else
		
	echo CorvaneSep.echo
		echo __bsd
	echo CorvaneSep.time
		date +%s
	echo CorvaneSep.net
		netstat -ibn
	echo CorvaneSep.sys
		uname -or
	echo CorvaneSep.cpu
		top -l 1 | grep "CPU usage"
	echo CorvaneSep.uptime
		uptime
	echo CorvaneSep.disk
		df -k
	echo CorvaneSep.mem
		top -l 1 | grep PhysMem
	echo CorvaneSep.host
		hostname
	echo CorvaneSep.cpuBrand
		sysctl -n machdep.cpu.brand_string
	fi

echo "CorvaneCusCmdSep.load"
cat /proc/loadavg
echo "CorvaneCusCmdSep.disk of home"
df -h ~ | tail -n 1
}

CorvaneProcess() {
	if [ "$macSign" = "" ] && [ "$bsdSign" = "" ]; then
		if [ "$isBusybox" != "" ]; then
			ps w
		else
			ps -aux
		fi
	else
		ps -ax
	fi

}

CorvaneShutdown() {
	if [ "$userId" = "0" ]; then
		shutdown -h now
	else
		sudo -S shutdown -h now
	fi

}

CorvaneReboot() {
	if [ "$userId" = "0" ]; then
		reboot
	else
		sudo -S reboot
	fi

}

CorvaneSuspend() {
	if [ "$userId" = "0" ]; then
		systemctl suspend
	else
		sudo -S systemctl suspend
	fi

}

case $1 in
  '-s')
    CorvaneStatus
    ;;
  '-p')
    CorvaneProcess
    ;;
  '-sd')
    CorvaneShutdown
    ;;
  '-r')
    CorvaneReboot
    ;;
  '-sp')
    CorvaneSuspend
    ;;
  *)
    echo "Invalid argument $1"
    ;;
esac