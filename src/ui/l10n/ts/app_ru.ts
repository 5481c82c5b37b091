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
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>Защищённое хранилище с ключом Corvane недоступно: %1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>Ключ из защищённого хранилища не открывает данные Corvane в %1</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>Ключ Corvane отсутствует в защищённом хранилище; без него данные в %1 открыть нельзя</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>Не удалось инициализировать защищённое хранилище</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>Каталог данных Corvane нельзя использовать: %1</translation>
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
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>У пользователя, под которым выполнен вход, нет домашнего каталога. В Synology DSM включите службу домашних папок пользователей (Панель управления &gt; Пользователь и группа &gt; Дополнительно &gt; Включить службу домашней папки пользователя, подробнее: https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); в других системах узнайте, как создать домашний каталог для пользователя.</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>Ошибка аутентификации. Проверьте правильность учётных данных.</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>Не удалось записать скрипт: возможно, не хватает прав или каталог не существует.</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>Закрытый ключ не найден: возможно, он был удалён или в настройках есть ошибка.</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>Сервер предъявил ключ хоста, отличный от сохранённого для него. Так бывает после переустановки сервера или обновления его ключей, но это может означать и то, что кто-то перехватывает соединение. Прежде чем доверять новому ключу, сравните предъявленный отпечаток с тем, который сообщит администратор сервера.</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>Сохранённый ключ</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>Предъявленный ключ</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>Доверять новому ключу</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>Ключ хоста %1 изменился. Это может означать, что кто-то перехватывает соединение. Доверяйте новому ключу, только если знаете, почему он изменился.</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>Новый ключ хоста %1 сохранён, переподключение</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>Новый ключ не сохранён: %1</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Состояние дисков</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Датчики</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Свои команды</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>ч</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Время работы</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Значение</translation>
    </message>
</context>
</TS>
