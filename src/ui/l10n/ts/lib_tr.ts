<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>Başarısız</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>Boş</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>Günlükler</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>Günlükler temizlensin mi?</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>Kimlik doğrulama gerekli</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>%1 sn sonra zaman aşımı</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1. Devam edilsin mi?</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1 ve ardından %2?</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 mevcut değil</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>Bulundu: v1.0.%1, güncellemek için tıklayın</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>Mevcut: v1.0.1206, güncel</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>Mevcut: v1.0.1206, güncellemeleri denetlemek için tıklayın</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message id="cryptorPasswordEmpty">
        <source>Password cannot be empty</source>
        <translation>Parola boş olamaz</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>Veri boş olamaz</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>Şifreli veri boş olamaz</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>Şifre çözülemedi: yanlış parola veya bozuk veri</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>Şifre çözülemedi: geçersiz Base64 biçimi</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>Şifre çözülemedi: %1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>Yedek şifreli ancak parola verilmedi</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>Geçersiz yedek: %1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>Yedek yazılamadı: %1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>Veri deposu geri yüklemeyi reddetti; hiçbir şey değişmedi</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>Kullanılabilir uzak depolama yok</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>Bulut yedeği indirilemedi; hiçbir şey yüklenmedi: %1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>Bulut yedeği okunamadı; hiçbir şey yüklenmedi: %1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>Yedek yüklenemedi: %1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>Bağlantı testi başarısız: %1</translation>
    </message>
</context>
</TS>
