<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>代码片段</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>许可证</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>由 %1 用 ❤️ 制作</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane 无法启动</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>未做任何更改。请排除下方所示的原因，然后重新启动 Corvane。</translation>
    </message>
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>无法访问保存 Corvane 密钥的安全存储：%1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>安全存储中的密钥无法打开 %1 中的 Corvane 数据</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>安全存储中缺少 Corvane 的密钥；没有它，就无法打开 %1 中的数据</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>无法初始化安全存储</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>无法使用 Corvane 的数据目录：%1</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%2 的 %1%</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>文件 '%1' 过大 %2，最大 %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 个容器正在运行。</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>耗时：%1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>切换到 %1</translation>
    </message>
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>登录用户没有主目录。在群晖 DSM 上，请启用用户家目录服务（控制面板 &gt; 用户与群组 &gt; 高级设置 &gt; 启动家目录服务，参见 https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced）；在其他系统上，请查阅如何为该用户创建主目录。</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>认证失败，请检查凭据是否正确。</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>写入脚本失败，可能是权限不足或目录不存在。</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>私钥不存在，可能已被删除或配置有误。</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>服务器提供的主机密钥与已记录的不同。重装服务器或更换其密钥后会出现这种情况，但也可能意味着有人在拦截连接。在信任新密钥之前，请将提供的指纹与服务器管理员告诉你的指纹进行核对。</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>已记录的密钥</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>提供的密钥</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>信任新密钥</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>%1 的主机密钥已更改。这可能意味着有人在拦截连接。只有在你清楚它为何更改时才信任新密钥。</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>已记录 %1 的新主机密钥，正在重新连接</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>未记录新密钥：%1</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>示例</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>自动连接</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>密钥认证</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="jumpServer">
        <source>Jump server</source>
        <translation>跳板服务器</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>备用 SSH 目标</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>远程路径</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>安装</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>环境变量</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>忽略证书</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>不建议开启，注意安全风险！如果你使用的是 PVE 的默认证书，则需要开启此选项。</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>自定义命令</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>指定设备</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>例如，网络流量统计默认针对所有设备。你可以在这里指定某个设备。</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>配置 WOL（网络唤醒）后，每次连接服务器时都会发送 WOL 请求。</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>连接服务器后，会向 `~/.config/corvane` 
 | `/tmp/corvane` 写入一个脚本，用于监控系统状态。你可以查看脚本内容。</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>将不使用密码</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>已存在相同 ID 的服务器</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>端口必须是 1 到 65535 之间的整数</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>自定义命令的名称不能包含换行符</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>服务器排序</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>详情页卡片排序</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+上 和 Ctrl+下 可移动所选行</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>选择服务器二维码的图片。</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>选择图片</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>交换分区</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>传感器</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>查看错误</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>挂起</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>关机</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>挂起功能需要 root 权限和 systemd 支持。</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>磁盘健康</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>已用</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>运行时间</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>用户</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>空闲</translation>
    </message>
    <message id="cpuSys">
        <source>sys</source>
        <translation>系统</translation>
    </message>
    <message id="cpuIo">
        <source>io</source>
        <translation>I/O</translation>
    </message>
    <message id="ofSize">
        <source>of %1</source>
        <translation>共 %1</translation>
    </message>
    <message id="memFree">
        <source>free</source>
        <translation>空闲</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>可用</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>已缓存</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>已展开</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>已折叠</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>设备</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>发送</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>接收</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>风扇</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID：%1 - %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>显存：%1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>进程：%1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>正常</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>异常</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>剩余寿命：%1%</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>剩余寿命：%1%</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>型号：%1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>序列号：%1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>温度：%1°C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>通电时间：%1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>通电次数：%1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>累计写入：%1 GiB</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>累计读取：%1 GiB</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>平均擦除次数：%1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>不安全关机：%1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>充电中</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>放电中</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>已充满</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>%1失败：%2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>sudo 密码未被接受</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>退出码 %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>自动运行</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>支持以下格式化参数：</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>名为“%1”的代码片段已存在，请换一个名称。</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>私钥</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>当前没有私钥，是否添加系统自带的私钥 (~/.ssh/id_rsa)？</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>当前没有私钥，是否添加 ~/.ssh 中的某个私钥？</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>密码短语错误，私钥未保存</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>这不是私钥，未保存</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>名为 %1 的私钥已存在</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>以下服务器使用它登录：%1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>此处无法使用该格式的私钥。请将私钥保存为 OpenSSH 或 PEM 格式后重试</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>编辑虚拟按键</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>仅显示为一行（可滚动）</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>终端可滚动时，横向拖动可以选择文本。点击键盘按钮可开关键盘。文件图标会通过 SFTP 打开当前路径。剪贴板按钮在选中文本时复制内容；未选中文本且剪贴板有内容时，将剪贴板内容粘贴到终端。代码图标会把代码片段粘贴到终端并执行。</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>不再提示</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>是否返回？</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>通过 SFTP 打开当前目录。</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>终端中有选中内容时复制到剪贴板，否则将剪贴板内容粘贴到终端。</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>开启/关闭键盘</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>请等待连接建立。</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>执行</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>打开终端</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation>然后</translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>直接退出</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>好的</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>写</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>执行</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>全部替换</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>%1 行</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>任务</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>正在准备连接...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP 已连接</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>已添加到任务列表</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>复制路径</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>解压</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>前往</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>内置</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>主目录</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>在 SFTP 中使用 `rm -r` 删除文件夹。</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>将 %1 下载到本地？</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>请保持应用在前台！</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>不支持的文件：%1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>导出的数据可以用密码加密。
请妥善保管。</translation>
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
        <translation>手动</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>同一时间只能开启一种自动备份。</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>WebDAV 设置为空</translation>
    </message>
    <message id="url">
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message id="webdavUrlHint">
        <source>https://dav.example.com/folder/</source>
        <translation>https://dav.example.com/folder/</translation>
    </message>
    <message id="dirEmpty">
        <source>Make sure the folder is empty.</source>
        <translation>请确认文件夹为空。</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>备份密码</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>设置用于加密备份文件的密码。留空则不加密。</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>已设置备份密码</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>备份已加密</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>尚未设置备份密码。自动同步会以未加密的形式上传服务器密码和私钥。要先设置备份密码吗？</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>设置密码</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>不加密上传</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>以下内容将被替换：%1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>安全存储未能保存密码。</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>上传未加密：尚未设置备份密码。</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>请求头</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>容器</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>镜像列表</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>%1 个运行中，%2 个容器已停止。</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>%1 个镜像</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>没有正在运行的容器。
可能的原因：
- 安装 Docker 的用户与应用中配置的用户名不同。
- 未能正确读取环境变量 DOCKER_HOST。可在终端中运行 `echo $DOCKER_HOST` 获取。</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>清理</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>清理%1</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>镜像</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>容器</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>卷</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>这将删除所有未使用的数据，包括镜像、容器、卷和网络。</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>ID 为空</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>强制</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>新建容器</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>镜像</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>额外参数</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>服务器上未找到该引擎。请安装它、设置 DOCKER_HOST，或在下方切换到另一个引擎。</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>无法读取引擎的输出。诊断日志中有完整输出。</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>平均:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>进程</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>服务器未连接。</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>进程 %1 已经结束。</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>进程 %1 现在运行的是另一条命令，因此未停止：%2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>未能停止进程 %1：%2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>不是主机名或地址：%1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>端口必须是 1 到 65535 之间的数字。</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>运行中</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>未运行</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>正在启动</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>正在停止</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>套接字</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>挂载</translation>
    </message>
    <message id="unitTimer">
        <source>Timer</source>
        <translation>定时器</translation>
    </message>
    <message id="unitStart">
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message id="unitStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="unitRestart">
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="unitActions">
        <source>Actions for %1</source>
        <translation>%1 的操作</translation>
    </message>
    <message id="countdownSeconds">
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message id="agoDays">
        <source>%1 d</source>
        <translation>%1天</translation>
    </message>
    <message id="agoHours">
        <source>%1 h</source>
        <translation>%1小时</translation>
    </message>
    <message id="agoMinutes">
        <source>%1 min</source>
        <translation>%1分钟</translation>
    </message>
    <message id="agoSeconds">
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message id="pveNode">
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>插件类型</translation>
    </message>
    <message id="pveStart">
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message id="pveStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>关机</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>登录失败。无法使用服务器配置中的用户名和密码通过 Linux PAM 进行身份验证。</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>此功能目前处于测试阶段，仅在 PVE 8+ 上测试过。请谨慎使用。</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>未设置 PVE 地址</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>PVE 主机的证书已更改。
已信任：%1
当前：%2
只有在清楚更改原因时才信任新证书。</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>信任新证书</translation>
    </message>
</context>
</TS>
