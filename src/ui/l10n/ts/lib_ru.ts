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
</context>
</TS>
