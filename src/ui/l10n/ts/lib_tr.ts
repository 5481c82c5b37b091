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
</context>
</TS>
