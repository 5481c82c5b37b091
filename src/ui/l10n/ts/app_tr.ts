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
</context>
</TS>
