<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>空です</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>ログを消去しますか？</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>認証が必要です</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>%1 秒でタイムアウトしました</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1。続行しますか？</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1してから%2しますか？</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 は存在しません</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>v1.0.%1 が見つかりました。クリックして更新</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>現在: v1.0.1206、最新です</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>現在: v1.0.1206、クリックして更新を確認</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>キャンセルされました</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>戻る</translation>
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
        <translation>パスワードを空にすることはできません</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>データを空にすることはできません</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>暗号化データを空にすることはできません</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>復号に失敗しました：パスワードが正しくないか、データが破損しています</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>復号に失敗しました：Base64 の形式が正しくありません</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>復号に失敗しました：%1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>バックアップは暗号化されていますが、パスワードが指定されていません</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>無効なバックアップ：%1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>バックアップを書き込めませんでした：%1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>データストアが復元を拒否しました。何も変更されていません</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>利用できるリモートストレージがありません</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>クラウドのバックアップをダウンロードできませんでした。何もアップロードしていません：%1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>クラウドのバックアップを読み取れませんでした。何もアップロードしていません：%1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>バックアップのアップロードに失敗しました：%1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>接続テストに失敗しました：%1</translation>
    </message>
</context>
</TS>
