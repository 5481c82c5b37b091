<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>程式碼片段</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>授權條款</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>由 %1 用 ❤️ 製作</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane 無法啟動</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>未做任何變更。請排除下方所示的原因，然後重新啟動 Corvane。</translation>
    </message>
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>無法存取保存 Corvane 金鑰的安全儲存區：%1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>安全儲存區中的金鑰無法開啟 %1 中的 Corvane 資料</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>安全儲存區中缺少 Corvane 的金鑰；沒有它，就無法開啟 %1 中的資料</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>無法初始化安全儲存區</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>無法使用 Corvane 的資料目錄：%1</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%2 的 %1%</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>檔案 '%1' 過大 %2，最大 %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 個容器正在執行。</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>耗時：%1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>切換到 %1</translation>
    </message>
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>登入使用者沒有家目錄。在 Synology DSM 上，請啟用使用者家目錄服務（控制台 &gt; 使用者與群組 &gt; 進階設定 &gt; 啟動家目錄服務，請參閱 https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced）；在其他系統上，請查詢如何為該使用者建立家目錄。</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>驗證失敗，請檢查登入憑證是否正確。</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>寫入指令碼失敗，可能是權限不足或目錄不存在。</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>私密金鑰不存在，可能已被刪除或設定有誤。</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>伺服器提供的主機金鑰與已記錄的不同。重新安裝伺服器或更換其金鑰後會發生這種情況，但也可能表示有人正在攔截連線。在信任新金鑰之前，請將提供的指紋與伺服器管理員告訴您的指紋進行比對。</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>已記錄的金鑰</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>提供的金鑰</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>信任新金鑰</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>%1 的主機金鑰已變更。這可能表示有人正在攔截連線。只有在您清楚它為何變更時才信任新金鑰。</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>已記錄 %1 的新主機金鑰，正在重新連線</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>未記錄新金鑰：%1</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>範例</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>標籤</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>自動連線</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>金鑰驗證</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message id="jumpServer">
        <source>Jump server</source>
        <translation>跳板伺服器</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>備用 SSH 目標</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>遠端路徑</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>安裝</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>環境變數</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>忽略憑證</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>不建議開啟，請注意安全風險！如果你使用的是 PVE 的預設憑證，則需要開啟此選項。</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>自訂指令</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>文件</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>指令</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>指定裝置</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>例如，網路流量統計預設針對所有裝置。你可以在這裡指定某個裝置。</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>設定 WOL（網路喚醒）後，每次連線伺服器時都會傳送 WOL 請求。</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>連線伺服器後，會向 `~/.config/corvane` 
 | `/tmp/corvane` 寫入一個腳本，用於監控系統狀態。你可以檢視腳本內容。</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>將不使用密碼</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>已存在相同 ID 的伺服器</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>連接埠必須是 1 到 65535 之間的整數</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>自訂指令的名稱不能包含換行符號</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>伺服器排序</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>詳細頁卡片排序</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+上 和 Ctrl+下 可移動所選列</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>選擇伺服器 QR 碼的圖片。</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>選擇圖片</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>交換空間</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>感測器</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>查看錯誤</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>寫入</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>暫停</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>關機</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>重新啟動</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>暫停功能需要 root 權限與 systemd 支援。</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>磁碟健康</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>已用</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>運行時間</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>使用者</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>閒置</translation>
    </message>
    <message id="cpuSys">
        <source>sys</source>
        <translation>系統</translation>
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
        <translation>空閒</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>可用</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>已快取</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>已展開</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>已摺疊</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>裝置</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>傳送</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>接收</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>風扇</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID：%1 - %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>記憶體：%1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>處理程序：%1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>正常</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>異常</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>剩餘壽命：%1%</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>剩餘壽命：%1%</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>型號：%1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>序號：%1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>溫度：%1°C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>通電時間：%1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>通電次數：%1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>累計寫入：%1 GiB</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>累計讀取：%1 GiB</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>平均抹除次數：%1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>不安全關機：%1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>充電中</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>放電中</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>已充飽</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>鍵</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>%1失敗：%2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>sudo 密碼未被接受</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>結束代碼 %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>備註</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>自動執行</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>支援以下格式化參數：</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>名為「%1」的程式碼片段已存在，請換一個名稱。</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>私鑰</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>應用程式</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>目前沒有私鑰，是否新增系統內建的私鑰 (~/.ssh/id_rsa)？</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>目前沒有私鑰，是否新增 ~/.ssh 中的某個私鑰？</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>密碼短語錯誤，私鑰未儲存</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>這不是私鑰，未儲存</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>名為 %1 的私鑰已存在</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>以下伺服器使用它登入：%1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>此處無法使用此格式的私鑰。請將私鑰儲存為 OpenSSH 或 PEM 格式後再試一次</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>編輯虛擬按鍵</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>僅顯示為一行（可捲動）</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>終端機可捲動時，水平拖曳可以選取文字。點按鍵盤按鈕可開關鍵盤。檔案圖示會透過 SFTP 開啟目前路徑。剪貼簿按鈕在選取文字時複製內容；未選取文字且剪貼簿有內容時，將剪貼簿內容貼到終端機。程式碼圖示會把程式碼片段貼到終端機並執行。</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>不再提示</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>要返回嗎？</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>透過 SFTP 開啟目前目錄。</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>終端機中有選取內容時複製到剪貼簿，否則將剪貼簿內容貼到終端機。</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>開啟/關閉鍵盤</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>請等待連線建立。</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>執行</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>開啟終端機</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation>然後</translation>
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
        <translation>寫</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>執行</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>全部取代</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>%1 行</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>任務</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>正在準備連線...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP 已連線</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>已加入任務列表</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>複製路徑</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>權限</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>解壓縮</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>前往</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>內建</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>主目錄</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>在 SFTP 中使用 `rm -r` 刪除資料夾。</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>將 %1 下載到本機？</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>請保持應用程式在前景！</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>不支援的檔案：%1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>匯出的資料可以用密碼加密。
請妥善保管。</translation>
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
        <translation>手動</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>剪貼簿</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>同一時間只能開啟一種自動備份。</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>WebDAV 設定為空</translation>
    </message>
    <message id="url">
        <source>URL</source>
        <translation>網址</translation>
    </message>
    <message id="webdavUrlHint">
        <source>https://dav.example.com/folder/</source>
        <translation>https://dav.example.com/folder/</translation>
    </message>
    <message id="dirEmpty">
        <source>Make sure the folder is empty.</source>
        <translation>請確認資料夾為空。</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>備份密碼</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>設定用於加密備份檔案的密碼。留空則不加密。</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>已設定備份密碼</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>備份已加密</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>尚未設定備份密碼。自動同步會以未加密的形式上傳伺服器密碼和私鑰。要先設定備份密碼嗎？</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>設定密碼</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>不加密上傳</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>以下內容將被取代：%1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>安全儲存區未能保存密碼。</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>上傳未加密：尚未設定備份密碼。</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>標頭</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>容器</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>映像檔清單</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>%1 個執行中，%2 個容器已停止。</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>%1 個映像檔</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>沒有正在執行的容器。
可能的原因：
- 安裝 Docker 的使用者與 App 中設定的使用者名稱不同。
- 未能正確讀取環境變數 DOCKER_HOST。可在終端機中執行 `echo $DOCKER_HOST` 取得。</translation>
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
        <translation>映像檔</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>容器</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>磁碟區</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>這將移除所有未使用的資料，包括映像檔、容器、磁碟區和網路。</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>啟動</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>ID 為空</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>強制</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>新增容器</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>映像檔</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>額外參數</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>伺服器上找不到此引擎。請安裝它、設定 DOCKER_HOST，或在下方切換到另一個引擎。</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>無法讀取引擎的輸出。診斷記錄中有完整輸出。</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>平均:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>處理程序</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>伺服器未連線。</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>處理程序 %1 已經結束。</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>處理程序 %1 現在執行的是另一個指令，因此未停止：%2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>無法停止處理程序 %1：%2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>不是主機名稱或位址：%1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>連接埠必須是 1 到 65535 之間的數字。</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>執行中</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>未執行</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>正在啟動</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>正在停止</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>服務</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>通訊端</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>掛載</translation>
    </message>
    <message id="unitTimer">
        <source>Timer</source>
        <translation>計時器</translation>
    </message>
    <message id="unitStart">
        <source>Start</source>
        <translation>啟動</translation>
    </message>
    <message id="unitStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="unitRestart">
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>狀態</translation>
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
        <translation>%1小時</translation>
    </message>
    <message id="agoMinutes">
        <source>%1 min</source>
        <translation>%1分鐘</translation>
    </message>
    <message id="agoSeconds">
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message id="pveNode">
        <source>Node</source>
        <translation>節點</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>儲存</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>外掛類型</translation>
    </message>
    <message id="pveStart">
        <source>Start</source>
        <translation>啟動</translation>
    </message>
    <message id="pveStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>重新啟動</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>關機</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>登入失敗。無法使用伺服器設定中的使用者名稱和密碼透過 Linux PAM 進行驗證。</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>此功能目前處於測試階段，僅在 PVE 8+ 上測試過。請謹慎使用。</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>未設定 PVE 位址</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>PVE 主機的憑證已變更。
已信任：%1
目前：%2
只有在清楚變更原因時才信任新憑證。</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>信任新憑證</translation>
    </message>
</context>
</TS>
