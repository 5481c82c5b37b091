<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>Parçacık</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>Lisans</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>%1 tarafından ❤️ ile yapıldı</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane başlatılamadı</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>Hiçbir şey değiştirilmedi. Aşağıda belirtilen sorunu giderip Corvane uygulamasını yeniden başlatın.</translation>
    </message>
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>Corvane anahtarını tutan güvenli depoya ulaşılamıyor: %1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>Güvenli depodaki anahtar, %1 içindeki Corvane verilerini açmıyor</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>Corvane anahtarı güvenli depoda yok; bu anahtar olmadan %1 içindeki veriler açılamaz</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>Güvenli depo başlatılamadı</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>Corvane veri dizini kullanılamıyor: %1</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%2 boyutunun %%1 kadarı</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>'%1' dosyası çok büyük %2, en fazla %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 konteyner çalışıyor.</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>Geçen süre: %1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>%1 öğesine geç</translation>
    </message>
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>Oturum açan kullanıcının ana dizini yok. Synology DSM'de kullanıcı ana dizini hizmetini etkinleştirin (Denetim Masası &gt; Kullanıcı ve Grup &gt; Gelişmiş &gt; Kullanıcı ana dizini hizmetini etkinleştir, bkz. https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); diğer sistemlerde kullanıcı için ana dizinin nasıl oluşturulacağını araştırın.</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>Kimlik doğrulama başarısız. Lütfen kimlik bilgilerinin doğru olup olmadığını kontrol edin.</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>Betik yazılamadı; izinler yetersiz olabilir ya da dizin mevcut değil.</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>Özel anahtar bulunamadı; silinmiş olabilir ya da bir yapılandırma hatası var.</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>Sunucu, kendisi için kaydedilenden farklı bir ana makine anahtarı sundu. Bu, sunucu yeniden kurulduğunda veya anahtarları yenilendiğinde olur; ancak birinin bağlantıyı dinlediği anlamına da gelebilir. Yeni anahtara güvenmeden önce sunulan parmak izini sunucu yöneticisinin size verdiğiyle karşılaştırın.</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>Ana makine</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>Kayıtlı anahtar</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>Sunulan anahtar</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>Yeni anahtara güven</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>%1 ana makine anahtarı değişti. Bu, birinin bağlantıyı dinlediği anlamına gelebilir. Yeni anahtara yalnızca neden değiştiğini biliyorsanız güvenin.</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>%1 için yeni ana makine anahtarı kaydedildi, yeniden bağlanılıyor</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>Yeni anahtar kaydedilmedi: %1</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>Örnek</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Sunucu adresi</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>Etiket</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>Otomatik bağlan</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>Anahtarla kimlik doğrulama</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message id="jumpServer">
        <source>Jump server</source>
        <translation>Atlama sunucusu</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>Yedek SSH hedefi</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>Uzak yol</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>kurulum</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>Ortam değişkeni</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>Sertifikayı yok say</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>Etkinleştirilmesi önerilmez, güvenlik risklerine dikkat edin! PVE’nin varsayılan sertifikasını kullanıyorsanız bu seçeneği etkinleştirmeniz gerekir.</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Özel komutlar</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>Belgeler</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>Komut</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>Aygıtı belirt</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>Örneğin ağ trafiği istatistikleri varsayılan olarak tüm aygıtları kapsar. Burada belirli bir aygıt belirtebilirsiniz.</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>WOL (Wake-on-LAN) ayarlandıktan sonra sunucuya her bağlanıldığında bir WOL isteği gönderilir.</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>Sunucuya bağlandıktan sonra sistem durumunu izlemek için `~/.config/corvane` 
 | `/tmp/corvane` konumuna bir betik yazılır. Betiğin içeriğini inceleyebilirsiniz.</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>Parola kullanılmayacak</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>Aynı kimliğe sahip bir sunucu zaten var</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>Port 1 ile 65535 arasında bir tam sayı olmalıdır</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>Özel komut adı satır sonu içeremez</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>Sunucu sırası</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>Ayrıntı sayfası kart sırası</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+Yukarı ve Ctrl+Aşağı seçili satırı taşır</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>Sunucunun QR kodunu içeren bir resim seçin.</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>Resim seç</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>Bellek</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>Takas</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Sensörler</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Pil</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>Hatayı gör</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Okuma</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Yazma</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>Askıya al</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>Kapat</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>Askıya alma işlevi root yetkisi ve systemd desteği gerektirir.</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Disk Sağlığı</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Kullanılan</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>saat</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>kullanıcı</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>boşta</translation>
    </message>
    <message id="cpuSys">
        <source>sys</source>
        <translation>sistem</translation>
    </message>
    <message id="cpuIo">
        <source>io</source>
        <translation>G/Ç</translation>
    </message>
    <message id="ofSize">
        <source>of %1</source>
        <translation>toplam %1</translation>
    </message>
    <message id="memFree">
        <source>free</source>
        <translation>boş</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>kullanılabilir</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>önbellekte</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>genişletilmiş</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>daraltılmış</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Sıralama</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>aygıt</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>gönderim</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>alım</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>Fan</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID: %1 - %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>Bellek: %1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>İşlem: %1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>GEÇTİ</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>HATALI</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>Kalan ömür: %%1</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>Kalan ömür: %%1</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>Seri no: %1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>Sıcaklık: %1°C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>Çalışma süresi: %1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>Güç döngüsü: %1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>Toplam yazma: %1 GiB</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>Toplam okuma: %1 GiB</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>Ort. silme: %1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>Güvensiz kapanma: %1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>şarj oluyor</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>deşarj oluyor</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>dolu</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>Anahtar</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>“%1” işlemi başarısız: %2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>sudo parolası kabul edilmedi</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>Çıkış kodu %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>Otomatik çalıştır</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>Aşağıdaki biçimlendirme parametreleri desteklenir:</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>"%1" adlı bir parçacık zaten var. Başka bir ad seçin.</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>Özel Anahtar</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>Uygulama</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>Henüz özel anahtar yok. Sistemle gelen anahtarı (~/.ssh/id_rsa) eklemek ister misiniz?</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>Henüz özel anahtar yok. ~/.ssh içindeki anahtarlardan birini eklemek ister misiniz?</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>Parola ifadesi yanlış, anahtar kaydedilmedi</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>Bu bir özel anahtar değil, kaydedilmedi</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>%1 adlı bir özel anahtar zaten var</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>Şu sunucular bununla oturum açıyor: %1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>Bu anahtar biçimi burada kullanılamaz. Anahtarı OpenSSH veya PEM biçiminde kaydedip yeniden deneyin</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>Sanal tuşları düzenle</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>Tek satırda göster (kaydırılabilir)</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>Terminal kaydırılabilir olduğunda yatay sürükleyerek metin seçebilirsiniz. Klavye düğmesi klavyeyi açar/kapatır. Dosya simgesi geçerli yolu SFTP ile açar. Pano düğmesi seçili metni kopyalar; seçim yoksa ve panoda içerik varsa panonun içeriğini terminale yapıştırır. Kod simgesi kod parçacıklarını terminale yapıştırır ve çalıştırır.</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>Geri dönülsün mü?</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>Geçerli dizini SFTP ile aç.</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>Terminalde seçim varsa panoya kopyalar, yoksa panonun içeriğini terminale yapıştırır.</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>Klavyeyi aç/kapat</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>Lütfen bağlantı kurulana kadar bekleyin.</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>Çalıştır</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>Terminal aç</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Çık</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation> ve sonra </translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>Doğrudan çık</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>Tamam</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>Yazma</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>Çalış.</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Tümünü değiştir</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>%1 satır</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Görevler</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>Bağlanmaya hazırlanıyor...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP bağlandı</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Yükle</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>Görev listesine eklendi</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Yolu kopyala</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>İzinler</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>Arşivden çıkar</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>Git</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>Uygulama içi</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Ev dizini</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>SFTP'de klasör silmek için `rm -r` kullan.</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>%1 bu cihaza indirilsin mi?</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>Uygulamayı ön planda tutun!</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>Desteklenmeyen dosya: %1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>Eşitle</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>Dışa aktarılan veriler parolayla şifrelenebilir. 
Lütfen güvenli bir yerde saklayın.</translation>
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
        <translation>Elle</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>Yedek</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>Aynı anda yalnızca bir otomatik yedekleme açılabilir.</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>WebDAV ayarları boş</translation>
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
        <translation>Klasörün boş olduğundan emin olun.</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>Yedek parolası</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>Yedek dosyalarını şifrelemek için bir parola belirleyin. Şifrelememek için boş bırakın.</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>Yedek parolası ayarlı</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>Yedek şifreli</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>Yedek parolası ayarlanmamış. Otomatik eşitleme sunucu parolalarınızı ve özel anahtarlarınızı şifrelenmeden yükler. Önce bir yedek parolası ayarlansın mı?</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>Parola ayarla</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>Şifrelemeden yükle</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>Bunların yerine geçecek: %1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>Güvenli depo parolayı saklamadı.</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>Şifrelenmeden yükleniyor: yedek parolası ayarlanmamış.</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>Üst bilgiler</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>Konteyner</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>İmaj listesi</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>%1 çalışıyor, %2 konteyner durduruldu.</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>%1 imaj</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>Çalışan konteyner yok.
Olası nedenler:
- Docker'ı kuran kullanıcı, uygulamada ayarlanan kullanıcı adıyla aynı değil.
- DOCKER_HOST ortam değişkeni doğru okunamadı. Terminalde `echo $DOCKER_HOST` komutunu çalıştırarak öğrenebilirsiniz.</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>Temizle</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>%1 temizle</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>İmajlar</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>Konteynerler</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>Birimler</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>Bu işlem imajlar, konteynerler, birimler ve ağlar dahil kullanılmayan tüm verileri kaldırır.</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>Kimlik boş</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>Zorla</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>Yeni konteyner</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>İmaj</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>Ek argümanlar</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>Çalıştır</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>Sunucuda motor bulunamadı. Kurun, DOCKER_HOST ayarlayın ya da aşağıdan diğer motora geçin.</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>Motorun çıktısı okunamadı. Tanılama günlüğü çıktının tamamını içerir.</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>Ort.:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>İşlem</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>Sunucu bağlı değil.</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>%1 işlemi zaten sona ermiş.</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>%1 işlemi artık başka bir komut çalıştırıyor, bu yüzden durdurulmadı: %2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>%1 işlemi durdurulamadı: %2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>Ana bilgisayar adı veya adres değil: %1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port 1 ile 65535 arasında bir sayı olmalıdır.</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>Etkin değil</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>Durduruluyor</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>Hizmet</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>Soket</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>Bağlama</translation>
    </message>
    <message id="unitTimer">
        <source>Timer</source>
        <translation>Zamanlayıcı</translation>
    </message>
    <message id="unitStart">
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message id="unitStop">
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message id="unitRestart">
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message id="unitActions">
        <source>Actions for %1</source>
        <translation>%1 için işlemler</translation>
    </message>
    <message id="countdownSeconds">
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message id="agoDays">
        <source>%1 d</source>
        <translation>%1 g</translation>
    </message>
    <message id="agoHours">
        <source>%1 h</source>
        <translation>%1 sa</translation>
    </message>
    <message id="agoMinutes">
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message id="agoSeconds">
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message id="pveNode">
        <source>Node</source>
        <translation>Düğüm</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>Eklenti türü</translation>
    </message>
    <message id="pveStart">
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message id="pveStop">
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>Kapat</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>Oturum açılamadı. Sunucu yapılandırmasındaki kullanıcı adı ve parolayla Linux PAM üzerinden kimlik doğrulanamadı.</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>Bu özellik henüz test aşamasındadır ve yalnızca PVE 8+ üzerinde denenmiştir. Lütfen dikkatli kullanın.</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>PVE adresi belirtilmemiş</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>PVE sunucusunun sertifikası değişti.
Güvenilen: %1
Şimdiki: %2
Yenisine yalnızca neden değiştiğini biliyorsanız güvenin.</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>Yeni sertifikaya güven</translation>
    </message>
</context>
</TS>
