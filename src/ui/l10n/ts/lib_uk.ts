<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>Невдача</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Успішно</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>Увага</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>Журнал</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>Очистити журнал?</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>Потрібна автентифікація</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>Розблокувати</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>Час очікування вичерпано через %1 с</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1. Продовжити?</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1, а потім %2?</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 не існує</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>Знайдено v1.0.%1, натисніть для оновлення</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>Поточна: v1.0.1206, оновлень немає</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>Поточна: v1.0.1206, натисніть, щоб перевірити оновлення</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>Скасовано</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Завантаження</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Розгорнути</translation>
    </message>
    <message id="cryptorPasswordEmpty">
        <source>Password cannot be empty</source>
        <translation>Пароль не може бути порожнім</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>Дані не можуть бути порожніми</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>Зашифровані дані не можуть бути порожніми</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>Не вдалося розшифрувати: неправильний пароль або пошкоджені дані</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>Не вдалося розшифрувати: неправильний формат Base64</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>Не вдалося розшифрувати: %1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>Резервну копію зашифровано, але пароль не вказано</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>Недійсна резервна копія: %1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>Резервну копію не записано: %1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>Сховище даних відхилило відновлення; нічого не змінено</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>Немає доступного віддаленого сховища</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>Не вдалося завантажити резервну копію з хмари; нічого не вивантажено: %1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>Не вдалося прочитати резервну копію в хмарі; нічого не вивантажено: %1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>Не вдалося вивантажити резервну копію: %1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>Перевірка з’єднання не вдалася: %1</translation>
    </message>
</context>
</TS>
