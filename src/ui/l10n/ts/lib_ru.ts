<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>Сбой</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>Журнал</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>Очистить журнал?</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>Требуется аутентификация</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>Время ожидания истекло через %1 с</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1. Продолжить?</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1, а затем %2?</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 не существует</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>Найдена v1.0.%1, нажмите для обновления</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>Текущая: v1.0.1206, обновлений нет</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>Текущая: v1.0.1206, нажмите для проверки обновлений</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message id="cryptorPasswordEmpty">
        <source>Password cannot be empty</source>
        <translation>Пароль не может быть пустым</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>Данные не могут быть пустыми</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>Зашифрованные данные не могут быть пустыми</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>Не удалось расшифровать: неверный пароль или повреждённые данные</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>Не удалось расшифровать: неверный формат Base64</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>Не удалось расшифровать: %1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>Резервная копия зашифрована, но пароль не указан</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>Недопустимая резервная копия: %1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>Резервная копия не записана: %1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>Хранилище данных отклонило восстановление; ничего не изменено</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>Нет доступного удалённого хранилища</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>Не удалось скачать резервную копию из облака; ничего не загружено: %1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>Не удалось прочитать резервную копию в облаке; ничего не загружено: %1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>Не удалось загрузить резервную копию: %1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>Проверка подключения не удалась: %1</translation>
    </message>
</context>
</TS>
