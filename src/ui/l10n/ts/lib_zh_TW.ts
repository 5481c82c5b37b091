<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>日誌</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>清除日誌？</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>需要身分驗證</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>%1 秒後逾時</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1。繼續嗎？</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1，然後%2？</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>發現：v1.0.%1，點擊更新</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>目前：v1.0.1206，已是最新</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>目前：v1.0.1206，點擊檢查更新</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message id="cryptorPasswordEmpty">
        <source>Password cannot be empty</source>
        <translation>密碼不能為空</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>資料不能為空</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>加密資料不能為空</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>解密失敗：密碼錯誤或資料已損毀</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>解密失敗：Base64 格式無效</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>解密失敗：%1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>備份已加密，但未提供密碼</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>無效的備份：%1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>未能寫入備份：%1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>資料儲存拒絕了還原，未做任何變更</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>沒有可用的遠端儲存空間</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>下載雲端備份失敗，未上傳任何內容：%1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>無法讀取雲端備份，未上傳任何內容：%1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>上傳備份失敗：%1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>連線測試失敗：%1</translation>
    </message>
</context>
</TS>
