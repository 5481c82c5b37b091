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
    <message id="edit">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>Пример</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>Тег</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>Подключаться автоматически</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>Вход по ключу</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="jumpServer">
        <source>Jump server</source>
        <translation>Промежуточный сервер</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>Резервный адрес SSH</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>Удалённый путь</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>установка</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>Переменная окружения</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>Игнорировать сертификат</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>Включать не рекомендуется — это угроза безопасности! Если вы используете стандартный сертификат PVE, эту опцию нужно включить.</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Пользовательские команды</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>Указать устройство</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>Например, статистика сетевого трафика по умолчанию собирается по всем устройствам. Здесь можно указать конкретное устройство.</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>После настройки WOL (Wake-on-LAN) запрос WOL отправляется при каждом подключении к серверу.</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>После подключения к серверу в `~/.config/corvane` 
 | `/tmp/corvane` будет записан скрипт для наблюдения за состоянием системы. Содержимое скрипта можно просмотреть.</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>Пароль не будет использоваться</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>Сервер с таким ID уже существует</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>Порт должен быть целым числом от 1 до 65535</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>Имя пользовательской команды не должно содержать перевод строки</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>Порядок серверов</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>Порядок карточек на странице сведений</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+Вверх и Ctrl+Вниз перемещают выбранную строку</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>Выберите изображение с QR-кодом сервера.</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>Подкачка</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Датчики</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>Показать ошибку</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>Соединение</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>Спящий режим</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>Выключить</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>Перезагрузить</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>Для спящего режима нужны права root и поддержка systemd.</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Состояние дисков</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>ч</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Время работы</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Значение</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>Автозапуск</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>Поддерживаются следующие параметры форматирования:</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>Сниппет с именем «%1» уже существует. Выберите другое имя.</translation>
    </message>
</context>
</TS>
