<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>密码</translation>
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
        <translation>关闭</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>清除日志？</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>需要身份验证</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>%1 秒后超时</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1。继续吗？</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1，然后%2？</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>发现：v1.0.%1，点击更新</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>当前：v1.0.1206，已是最新</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>当前：v1.0.1206，点击检查更新</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>加载中</translation>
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
        <translation>密码不能为空</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>数据不能为空</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>加密数据不能为空</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>解密失败：密码错误或数据已损坏</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>解密失败：Base64 格式无效</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>解密失败：%1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>备份已加密，但未提供密码</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>无效的备份：%1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>未能写入备份：%1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>数据存储拒绝了恢复，未做任何更改</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>没有可用的远程存储</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>下载云端备份失败，未上传任何内容：%1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>无法读取云端备份，未上传任何内容：%1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>上传备份失败：%1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>连接测试失败：%1</translation>
    </message>
</context>
</TS>
