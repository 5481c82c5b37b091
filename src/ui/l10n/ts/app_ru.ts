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
    <message id="cpuUser">
        <source>user</source>
        <translation>польз.</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>простой</translation>
    </message>
    <message id="cpuSys">
        <source>sys</source>
        <translation>сист.</translation>
    </message>
    <message id="cpuIo">
        <source>io</source>
        <translation>в/в</translation>
    </message>
    <message id="ofSize">
        <source>of %1</source>
        <translation>из %1</translation>
    </message>
    <message id="memFree">
        <source>free</source>
        <translation>свободно</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>доступно</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>в кэше</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>развёрнуто</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>свёрнуто</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>устройство</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>отдача</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>приём</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>Вентилятор</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID: %1 — %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>Память: %1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>Процесс: %1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>НОРМА</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>СБОЙ</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>Остаток ресурса: %1%</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>Остаток ресурса: %1%</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>Модель: %1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>Серийный номер: %1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>Температура: %1 °C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>Время работы: %1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>Циклов включения: %1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>Всего записано: %1 ГиБ</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>Всего прочитано: %1 ГиБ</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>Среднее число стираний: %1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>Небезопасные отключения: %1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>заряжается</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>разряжается</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>заряжена</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>Не удалось выполнить «%1»: %2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>Пароль sudo не принят</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>Код выхода %1</translation>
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
    <message id="privateKey">
        <source>Private Key</source>
        <translation>Закрытый ключ</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>Приложение</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>Закрытых ключей пока нет. Добавить системный ключ (~/.ssh/id_rsa)?</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>Закрытых ключей пока нет. Добавить один из ключей из ~/.ssh?</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>Неверная парольная фраза, ключ не сохранён</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>Это не закрытый ключ, он не сохранён</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>Закрытый ключ с именем %1 уже существует</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>Эти серверы входят с ним: %1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>Этот формат ключа здесь не поддерживается. Сохраните ключ в формате OpenSSH или PEM и повторите попытку</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>Изменить виртуальные клавиши</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>Показывать в одну строку (с прокруткой)</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>Если терминал прокручивается, текст можно выделить, проведя по горизонтали. Кнопка клавиатуры показывает или скрывает клавиатуру. Значок файла открывает текущий путь по SFTP. Кнопка буфера обмена копирует выделенный текст, а если ничего не выделено и в буфере что-то есть, вставляет его содержимое в терминал. Значок кода вставляет сниппеты в терминал и выполняет их.</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>Соединение разорвано</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>Вернуться назад?</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>Открыть текущий каталог по SFTP.</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>Если в терминале что-то выделено, копирует это в буфер обмена, иначе вставляет в терминал содержимое буфера обмена.</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>Показать/скрыть клавиатуру</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>Подождите, пока будет установлено соединение.</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>Открыть терминал</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Выйти</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation> и затем </translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>Хорошо</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>Зап.</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>Вып.</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>Прочие</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Заменить все</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>Строк: %1</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Задачи</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>Подготовка к подключению...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP подключён</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Загрузить на сервер</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>Добавлено в список задач</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Копировать путь</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>Права доступа</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>Распаковать</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>Внутренний</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Домашняя папка</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>Удалять папки в SFTP командой `rm -r`.</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>Скачать %1 на это устройство?</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>Не сворачивайте приложение!</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>Неподдерживаемый файл: %1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>Синхронизация</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>Экспортированные данные можно зашифровать паролем. 
Храните их в надёжном месте.</translation>
    </message>
    <message id="icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="webdavTitle">
        <source>WebDAV</source>
        <translation>WebDAV</translation>
    </message>
    <message id="webdav">
        <source>Webdav</source>
        <translation>Webdav</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>Одновременно можно включить только одно автоматическое резервное копирование.</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>Настройки WebDAV не заполнены</translation>
    </message>
    <message id="url">
        <source>URL</source>
        <translation>Адрес</translation>
    </message>
    <message id="webdavUrlHint">
        <source>https://dav.example.com/folder/</source>
        <translation>https://dav.example.com/folder/</translation>
    </message>
    <message id="dirEmpty">
        <source>Make sure the folder is empty.</source>
        <translation>Убедитесь, что папка пуста.</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>Пароль резервной копии</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>Задайте пароль для шифрования файлов резервных копий. Оставьте пустым, чтобы не шифровать.</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>Пароль резервной копии задан</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>Резервная копия зашифрована</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>Пароль резервной копии не задан. Автосинхронизация загрузит пароли серверов и закрытые ключи в незашифрованном виде. Сначала задать пароль резервной копии?</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>Задать пароль</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>Загрузить без шифрования</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Не задан</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>Будут заменены: %1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>Защищённое хранилище не сохранило пароль.</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>Загружается без шифрования: пароль резервной копии не задан.</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>Заголовки</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>Контейнер</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>Список образов</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>Запущено: %1, остановлено контейнеров: %2.</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>Образов: %1</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>Нет запущенных контейнеров.
Возможные причины:
- Docker установлен от имени другого пользователя, чем указан в приложении.
- Переменная окружения DOCKER_HOST прочитана неверно. Узнать её можно, выполнив `echo $DOCKER_HOST` в терминале.</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>Очистка</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>Очистить: %1</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Образы</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>Контейнеры</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>Тома</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>Будут удалены все неиспользуемые данные, включая образы, контейнеры, тома и сети.</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>Запущен</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>Остановлен</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>ID отсутствует</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>Принудительно</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>Новый контейнер</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>Образ</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>Дополнительные аргументы</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>Движок не найден на сервере. Установите его, задайте DOCKER_HOST или переключитесь на другой движок ниже.</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>Не удалось прочитать вывод движка. Полный вывод есть в журнале диагностики.</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>Сред.:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>Процесс</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>Сервер не подключён.</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>Процесс %1 уже завершился.</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>Процесс %1 теперь выполняет другую команду, поэтому он не был остановлен: %2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>Не удалось остановить процесс %1: %2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>Это не имя хоста и не адрес: %1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Порт должен быть числом от 1 до 65535.</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>Активен</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>Неактивен</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>Запускается</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>Останавливается</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>Служба</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>Сокет</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>Точка монтирования</translation>
    </message>
    <message id="unitTimer">
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message id="unitStart">
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message id="unitStop">
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message id="unitRestart">
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message id="unitActions">
        <source>Actions for %1</source>
        <translation>Действия для %1</translation>
    </message>
    <message id="countdownSeconds">
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message id="agoDays">
        <source>%1 d</source>
        <translation>%1 д</translation>
    </message>
    <message id="agoHours">
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message id="agoMinutes">
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message id="agoSeconds">
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message id="pveNode">
        <source>Node</source>
        <translation>Узел</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>Остановлен</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>Тип плагина</translation>
    </message>
    <message id="pveStart">
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message id="pveStop">
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>Перезагрузить</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>Выключить</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>Не удалось войти. Аутентификация через Linux PAM с именем пользователя и паролем из настроек сервера не удалась.</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>Эта функция находится на стадии тестирования и проверена только на PVE 8+. Используйте её с осторожностью.</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>Адрес PVE не задан</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>Сертификат узла PVE изменился.
Доверенный: %1
Сейчас: %2
Доверяйте новому, только если знаете, почему он изменился.</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>Доверять новому сертификату</translation>
    </message>
</context>
</TS>
