<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>Failure</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>Clear logs?</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>Authentication required</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>Timed out after %1 s</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1. Continue?</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1 and then %2?</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 not exist</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>Found: v1.0.%1, click to update</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>Current: v1.0.1206, is up to date</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>Current: v1.0.1206, click to check updates</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>Canceled</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message id="cryptorPasswordEmpty">
        <source>Password cannot be empty</source>
        <translation>Password cannot be empty</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>Data cannot be empty</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>Encrypted data cannot be empty</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>Failed to decrypt: incorrect password or corrupted data</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>Failed to decrypt: invalid Base64 format</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>Failed to decrypt: %1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>Backup is encrypted but no password provided</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>Invalid backup: %1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>Backup not written: %1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>Restore refused by the data store; nothing was changed</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>No remote storage available</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>Downloading the cloud backup failed; nothing was uploaded: %1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>The cloud backup could not be read; nothing was uploaded: %1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>Uploading the backup failed: %1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>Connection test failed: %1</translation>
    </message>
</context>
</TS>
