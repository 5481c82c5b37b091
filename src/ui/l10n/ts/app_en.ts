<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>Snippet</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>License</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>Made with ❤️ by %1</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane could not start</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>Nothing was changed. Fix the cause below and start Corvane again.</translation>
    </message>
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>The secure store that holds Corvane's key is not reachable: %1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>The key in the secure store does not open Corvane's data in %1</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>Failed to init SecureStore</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>Corvane's data directory cannot be used: %1</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%1% of %2</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>File '%1' too large %2, max %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 container running.</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>Spent time: %1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>Switch to %1</translation>
    </message>
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>Authentication failed, please check whether credentials are correct</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>The private key does not exist, it may have been deleted or there is a configuration error.</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>Recorded key</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>Offered key</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>Trust the new key</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>New host key of %1 recorded, reconnecting</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>The new key was not recorded: %1</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>Example</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>Auto connect</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>Key Auth</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="jumpServer">
        <source>Jump server</source>
        <translation>Jump server</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>Fallback SSH destination</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>Remote path</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>install</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>Environment variable</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>Ignore certificate</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Custom commands</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>Specify device</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>No password will be used</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>A server with the same ID already exists</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>The port must be a whole number from 1 to 65535</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>A custom command name must not contain a line break</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>Server order</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>Detail page card order</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+Up and Ctrl+Down move the selected row</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>Choose a picture of the server’s QR code.</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>Choose picture</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>See error</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>Suspend</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>Shutdown</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>The suspend function requires root permission and systemd support.</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Disk Health</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Uptime</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>user</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>idle</translation>
    </message>
    <message id="cpuSys">
        <source>sys</source>
        <translation>sys</translation>
    </message>
    <message id="cpuIo">
        <source>io</source>
        <translation>io</translation>
    </message>
    <message id="ofSize">
        <source>of %1</source>
        <translation>of %1</translation>
    </message>
    <message id="memFree">
        <source>free</source>
        <translation>free</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>avail</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>cached</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>expanded</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>collapsed</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>device</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>trans</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>recv</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>FAN</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID: %1 - %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>Memory: %1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>Process: %1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>PASS</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>FAIL</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>Life left: %1%</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>Life Left: %1%</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>Serial: %1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>Temperature: %1°C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>Power On: %1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>Power Cycle: %1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>Lifetime Write: %1 GiB</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>Lifetime Read: %1 GiB</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>Avg. Erase: %1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>Unsafe Shutdown: %1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>charging</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>discharging</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>full</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>%1 failed: %2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>The sudo password was not accepted</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>Exit code %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>Auto run</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>The following formatting parameters are supported:</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>A snippet named "%1" already exists. Choose another name.</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>Private Key</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>Wrong passphrase, the key was not saved</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>This is not a private key, it was not saved</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>A private key named %1 already exists</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>These servers log in with it: %1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>Edit virtual keys</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>Only display as one line (scrollable)</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>Do not prompt again</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>Go back?</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>Open current directory in SFTP.</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>Turn on/off the keyboard</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>Please wait for the connection to be established.</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>Open a terminal</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation> and then </translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>Exit directly</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>Writ</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>Exec</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Replace all</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>%1 lines</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Mission</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>Preparing to connect...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP Connected</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>Added to task list</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Copy path</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>Decompress</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>Go to</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>Inner</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>Use `rm -r` to delete a folder in SFTP.</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>Download %1 to local?</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>Keep app foreground!</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>Unsupport file: %1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>The exported data can be encrypted with password. 
Please keep it safe.</translation>
    </message>
    <message id="icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="webdavTitle">
        <source>WebDAV</source>
        <translation>WebDAV</translation>
    </message>
    <message id="webdav">
        <source>Webdav</source>
        <translation>Webdav</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>Only one automatic backup can be turned on at the same time.</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>WebDav setting is empty</translation>
    </message>
    <message id="url">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="webdavUrlHint">
        <source>https://dav.example.com/folder/</source>
        <translation>https://dav.example.com/folder/</translation>
    </message>
    <message id="dirEmpty">
        <source>Make sure the folder is empty.</source>
        <translation>Make sure the folder is empty.</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>Backup password</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>Set a password to encrypt backup files. Leave empty to disable encryption.</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>Backup password set</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>Backup is encrypted</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>Set password</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>Upload unencrypted</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Not set</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>These will be replaced: %1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>The secure store did not keep the password.</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>Uploaded unencrypted: no backup password is set.</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>Headers</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>Images list</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>%1 running, %2 container stopped.</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>%1 images</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>Prune</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>Prune %1</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>Containers</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>This will remove all unused data, including images, containers, volumes, and networks.</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>Id is null</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>New container</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>Extra arguments</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>The engine's output could not be read. The diagnostics log holds the whole output.</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>Avg:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>Process</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>The server is not connected.</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>Process %1 has already ended.</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>Process %1 now runs another command, so it was not stopped: %2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>Process %1 was not stopped: %2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>Not a host name or address: %1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>The port must be a number from 1 to 65535.</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>Activating</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>Deactivating</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>Mount</translation>
    </message>
    <message id="unitTimer">
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message id="unitStart">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="unitStop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="unitRestart">
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="unitActions">
        <source>Actions for %1</source>
        <translation>Actions for %1</translation>
    </message>
    <message id="countdownSeconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="agoDays">
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message id="agoHours">
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message id="agoMinutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="agoSeconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="pveNode">
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>Insertion Type</translation>
    </message>
    <message id="pveStart">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="pveStop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>Shutdown</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>PVE address is null</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>Trust the new certificate</translation>
    </message>
</context>
</TS>
