<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>スニペット</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>%1 が ❤️ を込めて作りました</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane を起動できませんでした</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>何も変更されていません。下記の原因を解消してから、Corvane をもう一度起動してください。</translation>
    </message>
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>Corvane の鍵を保管しているセキュアストアにアクセスできません：%1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>セキュアストアにある鍵では %1 にある Corvane のデータを開けません</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>セキュアストアに Corvane の鍵がありません。鍵がないと %1 にあるデータを開けません</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>セキュアストアを初期化できませんでした</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>Corvane のデータディレクトリを使用できません：%1</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%2 の %1%</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>ファイル '%1' が大きすぎます %2、最大 %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 個のコンテナが実行中です。</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>所要時間: %1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>%1 に切り替え</translation>
    </message>
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>ログインユーザーにホームディレクトリがありません。Synology DSM の場合は、ユーザーホームサービスを有効にしてください（コントロールパネル &gt; ユーザーとグループ &gt; 詳細設定 &gt; ユーザーホームサービスを有効にする。詳しくは https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced を参照）。その他のシステムでは、ユーザーのホームディレクトリを作成する方法を調べてください。</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>認証に失敗しました。認証情報が正しいか確認してください。</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>スクリプトを書き込めませんでした。権限が不足しているか、ディレクトリが存在しない可能性があります。</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>秘密鍵が存在しません。削除されたか、設定に誤りがある可能性があります。</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>サーバーが、記録されているものとは異なるホスト鍵を提示しました。サーバーの再インストールや鍵の更新で起こることですが、誰かが接続を傍受している可能性もあります。新しい鍵を信頼する前に、提示されたフィンガープリントをサーバー管理者から知らされたものと照合してください。</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>記録済みの鍵</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>提示された鍵</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>新しい鍵を信頼</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>%1 のホスト鍵が変更されました。誰かが接続を傍受している可能性があります。変更の理由が分かっている場合にのみ、新しい鍵を信頼してください。</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>%1 の新しいホスト鍵を記録しました。再接続しています</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>新しい鍵は記録されませんでした: %1</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>例</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>自動接続</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>鍵認証</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message id="jumpServer">
        <source>Jump server</source>
        <translation>踏み台サーバー</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>予備の SSH 接続先</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>リモートパス</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>インストール</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>環境変数</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>証明書を無視</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>有効にすることはお勧めしません。セキュリティ上のリスクに注意してください。PVE の既定の証明書を使っている場合は、このオプションを有効にする必要があります。</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>カスタムコマンド</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>デバイスを指定</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>たとえば、ネットワーク通信量の統計は既定ですべてのデバイスが対象です。ここで特定のデバイスを指定できます。</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>WOL（Wake-on-LAN）を設定すると、サーバーに接続するたびに WOL 要求が送信されます。</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>サーバーに接続すると、システムの状態を監視するスクリプトが `~/.config/corvane` 
 | `/tmp/corvane` に書き込まれます。スクリプトの内容は確認できます。</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>パスワードは使用されません</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>同じ ID のサーバーが既に存在します</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>ポートは 1～65535 の整数で指定してください</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>カスタムコマンドの名前に改行を含めることはできません</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>サーバーの並び順</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>詳細ページのカードの並び順</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+↑ と Ctrl+↓ で選択した行を移動します</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>サーバーの QR コードの画像を選んでください。</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>画像を選択</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>スワップ</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>センサー</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>エラーを表示</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>読み取り</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>サスペンド</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>シャットダウン</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>サスペンドには root 権限と systemd のサポートが必要です。</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>接続する</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>ディスクの健康状態</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>使用済み</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>稼働時間</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>ユーザー</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>アイドル</translation>
    </message>
    <message id="cpuSys">
        <source>sys</source>
        <translation>システム</translation>
    </message>
    <message id="cpuIo">
        <source>io</source>
        <translation>I/O</translation>
    </message>
    <message id="ofSize">
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
    <message id="memFree">
        <source>free</source>
        <translation>空き</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>利用可能</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>キャッシュ</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>展開</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>折りたたみ</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>デバイス</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>送信</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>受信</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>ファン</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID：%1 - %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>メモリ：%1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>プロセス：%1</translation>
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
        <translation>残り寿命：%1%</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>残り寿命：%1%</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>モデル：%1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>シリアル番号：%1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>温度：%1°C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>通電時間：%1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>電源投入回数：%1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>総書き込み量：%1 GiB</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>総読み込み量：%1 GiB</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>平均消去回数：%1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>不正シャットダウン：%1</translation>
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
        <translation>満充電</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>%1に失敗しました: %2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>sudo のパスワードが受け付けられませんでした</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>終了コード %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>自動実行</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>次の書式パラメーターが使えます：</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>「%1」という名前のスニペットはすでにあります。別の名前を付けてください。</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>秘密鍵</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>秘密鍵がまだありません。システムの鍵 (~/.ssh/id_rsa) を追加しますか？</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>秘密鍵がまだありません。~/.ssh にある鍵を追加しますか？</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>パスフレーズが違います。鍵は保存されていません</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>秘密鍵ではありません。保存されていません</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>%1 という名前の秘密鍵はすでに存在します</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>次のサーバーがこの鍵でログインしています: %1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>この形式の鍵はここでは使えません。OpenSSH 形式または PEM 形式で保存し直してから、もう一度お試しください</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>仮想キーを編集</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>1行で表示（スクロール可能）</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>ターミナルがスクロール可能なとき、横方向にドラッグするとテキストを選択できます。キーボードボタンでキーボードの表示を切り替えます。ファイルアイコンは現在のパスを SFTP で開きます。クリップボードボタンは、テキストが選択されていればコピーし、選択がなくクリップボードに内容があればターミナルに貼り付けます。コードアイコンはスニペットをターミナルに貼り付けて実行します。</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>今後表示しない</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>切断されました</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>戻りますか？</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>現在のディレクトリを SFTP で開く。</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>ターミナルで選択されている内容があればクリップボードにコピーし、なければクリップボードの内容をターミナルに貼り付けます。</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>キーボードのオン/オフ</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>接続が確立されるまでお待ちください。</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>実行</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>ターミナルを開く</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation>してから</translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>そのまま終了</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>書込</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>実行</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>すべて置換</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>%1 行</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>タスク</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>接続の準備中...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP 接続済み</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>タスクリストに追加しました</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>パスをコピー</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>権限</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>解凍</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>移動</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>アプリ内</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>SFTP でフォルダを削除するときに `rm -r` を使う。</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>%1 をこの端末にダウンロードしますか？</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>アプリを前面に表示したままにしてください！</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>対応していないファイル: %1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>エクスポートしたデータはパスワードで暗号化できます。
大切に保管してください。</translation>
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
        <translation>復元</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>自動バックアップは同時に一つしかオンにできません。</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>WebDAV の設定が空です</translation>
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
        <translation>フォルダーが空であることを確認してください。</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>バックアップのパスワード</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>バックアップファイルを暗号化するパスワードを設定します。空欄にすると暗号化しません。</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>バックアップのパスワード設定済み</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>バックアップは暗号化されています</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>バックアップのパスワードが設定されていません。自動同期ではサーバーのパスワードと秘密鍵が暗号化されずにアップロードされます。先にバックアップのパスワードを設定しますか？</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>暗号化せずにアップロード</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>次のものが置き換えられます: %1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>安全な保管場所にパスワードを保存できませんでした。</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>暗号化されずにアップロードされます: バックアップのパスワードが未設定です。</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>ヘッダー</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>コンテナ</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>イメージ一覧</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>%1 個が実行中、%2 個のコンテナが停止中です。</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>%1 個のイメージ</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>実行中のコンテナはありません。
考えられる原因:
- Docker をインストールしたユーザーが、アプリで設定したユーザー名と異なる。
- 環境変数 DOCKER_HOST が正しく読み取られていない。ターミナルで `echo $DOCKER_HOST` を実行すると確認できます。</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>クリーンアップ</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>%1 をクリーンアップ</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>イメージ</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>コンテナ</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>ボリューム</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>未使用のデータ（イメージ、コンテナ、ボリューム、ネットワークを含む）をすべて削除します。</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>ID がありません</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>強制</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>新しいコンテナ</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>イメージ</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>追加の引数</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>サーバーでエンジンが見つかりません。インストールするか、DOCKER_HOST を設定するか、下でもう一方のエンジンに切り替えてください。</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>エンジンの出力を読み取れませんでした。診断ログに出力全体が記録されています。</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>平均:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>プロセス</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>サーバーに接続されていません。</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>プロセス %1 はすでに終了しています。</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>プロセス %1 は別のコマンドを実行しているため、停止しませんでした: %2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>プロセス %1 を停止できませんでした: %2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>ホスト名でもアドレスでもありません: %1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>ポートは 1 から 65535 までの数値で指定してください。</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>稼働中</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>停止中</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>起動中</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>停止処理中</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>ソケット</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>マウント</translation>
    </message>
    <message id="unitTimer">
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message id="unitStart">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="unitStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="unitRestart">
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message id="unitActions">
        <source>Actions for %1</source>
        <translation>%1 の操作</translation>
    </message>
    <message id="countdownSeconds">
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message id="agoDays">
        <source>%1 d</source>
        <translation>%1日</translation>
    </message>
    <message id="agoHours">
        <source>%1 h</source>
        <translation>%1時間</translation>
    </message>
    <message id="agoMinutes">
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message id="agoSeconds">
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message id="pveNode">
        <source>Node</source>
        <translation>ノード</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>プラグインの種類</translation>
    </message>
    <message id="pveStart">
        <source>Start</source>
        <translation>起動</translation>
    </message>
    <message id="pveStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>シャットダウン</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>ログインに失敗しました。サーバー設定のユーザー名とパスワードで Linux PAM 認証できませんでした。</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>この機能はテスト段階にあり、PVE 8 以降でのみテストされています。注意してご利用ください。</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>PVE アドレスが設定されていません</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>PVE ホストの証明書が変更されました。
信頼済み: %1
現在: %2
変更の理由が分かる場合にのみ新しい証明書を信頼してください。</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>新しい証明書を信頼</translation>
    </message>
</context>
</TS>
