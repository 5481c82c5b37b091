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
    <message id="disk">
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Disk Sağlığı</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Sensörler</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Pil</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Özel komutlar</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Okuma</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Yazma</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Kullanılan</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>saat</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Ana makine</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
</context>
</TS>
