<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>Сниппет</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>О приложении</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>Лицензия</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>Сделано с ❤️ — %1</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Не удалось запустить Corvane</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>Ничего не изменено. Устраните указанную ниже причину и запустите Corvane снова.</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%1% из %2</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>Файл '%1' слишком большой %2, макс. %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>Запущено контейнеров: %1.</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>Затрачено времени: %1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>Переключиться на %1</translation>
    </message>
</context>
</TS>
