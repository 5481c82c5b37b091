# PowerShell script for Corvane app v1.0.1206
# DO NOT delete this file while app is running

$ErrorActionPreference = "SilentlyContinue"

function CorvaneStatus {
    
    echo CorvaneSep.echo
    	echo __windows
    echo CorvaneSep.time
    	[DateTimeOffset]::UtcNow.ToUnixTimeSeconds()
    echo CorvaneSep.net
    	Get-Counter -Counter "\\NetworkInterface(*)\\Bytes Received/sec", "\\NetworkInterface(*)\\Bytes Sent/sec" -SampleInterval 1 -MaxSamples 2 | ConvertTo-Json
    echo CorvaneSep.sys
    	(Get-ComputerInfo).OsName
    echo CorvaneSep.cpu
    	Get-WmiObject -Class Win32_Processor | Select-Object Name, LoadPercentage | ConvertTo-Json
    echo CorvaneSep.uptime
    	(Get-CimInstance -ClassName Win32_OperatingSystem).LastBootUpTime
    echo CorvaneSep.conn
    	(netstat -an | findstr ESTABLISHED | Measure-Object -Line).Count
    echo CorvaneSep.disk
    	Get-WmiObject -Class Win32_LogicalDisk | Select-Object DeviceID, Size, FreeSpace, FileSystem | ConvertTo-Json
    echo CorvaneSep.mem
    	Get-WmiObject -Class Win32_OperatingSystem | Select-Object TotalVisibleMemorySize, FreePhysicalMemory | ConvertTo-Json
    echo CorvaneSep.temp
    	Get-CimInstance -ClassName MSAcpi_ThermalZoneTemperature -Namespace root/wmi -ErrorAction SilentlyContinue | Select-Object InstanceName, @{Name='Temperature';Expression={[math]::Round(($_.CurrentTemperature - 2732) / 10, 1)}} | ConvertTo-Json
    echo CorvaneSep.host
    	Write-Output $env:COMPUTERNAME
    echo CorvaneSep.diskio
    	Get-Counter -Counter "\\PhysicalDisk(*)\\Disk Read Bytes/sec", "\\PhysicalDisk(*)\\Disk Write Bytes/sec" -SampleInterval 1 -MaxSamples 2 | ConvertTo-Json
    echo CorvaneSep.battery
    	Get-WmiObject -Class Win32_Battery | Select-Object EstimatedChargeRemaining, BatteryStatus | ConvertTo-Json
    echo CorvaneSep.nvidia
    	if (Get-Command nvidia-smi -ErrorAction SilentlyContinue) { nvidia-smi -q -x } else { echo "NVIDIA driver not found" }
    echo CorvaneSep.amd
    	if (Get-Command amd-smi -ErrorAction SilentlyContinue) { amd-smi list --json } else { echo "AMD driver not found" }
    echo CorvaneSep.sensors
    	Get-CimInstance -ClassName Win32_TemperatureProbe -ErrorAction SilentlyContinue | Select-Object Name, CurrentReading | ConvertTo-Json
    echo CorvaneSep.diskSmart
    	Get-PhysicalDisk | Get-StorageReliabilityCounter | Select-Object DeviceId, Temperature, TemperatureMax, Wear, PowerOnHours | ConvertTo-Json
    echo CorvaneSep.cpuBrand
    	(Get-WmiObject -Class Win32_Processor).Name
    Write-Host "CorvaneCusCmdSep.load"
    Get-Counter "\Processor(_Total)\% Processor Time"
    Write-Host "CorvaneCusCmdSep.disk of home"
    Get-PSDrive C
}

function CorvaneProcess {
        Get-Process | Select-Object ProcessName, Id, CPU, WorkingSet | ConvertTo-Json
}

function CorvaneShutdown {
        Stop-Computer -Force
}

function CorvaneReboot {
        Restart-Computer -Force
}

function CorvaneSuspend {
        Add-Type -AssemblyName System.Windows.Forms; [System.Windows.Forms.Application]::SetSuspendState('Suspend', $false, $false)
}

switch ($args[0]) {
    "-s" { CorvaneStatus }
    "-p" { CorvaneProcess }
    "-sd" { CorvaneShutdown }
    "-r" { CorvaneReboot }
    "-sp" { CorvaneSuspend }
    default { Write-Host "Invalid argument $($args[0])" }
}
