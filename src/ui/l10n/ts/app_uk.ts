<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en_US">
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
        <translation>Сніпет</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>Про застосунок</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>Ліцензія</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>Відгук</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>Зроблено з ❤️ — %1</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Не вдалося запустити Corvane</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>Нічого не змінено. Усуньте вказану нижче причину й запустіть Corvane знову.</translation>
    </message>
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>Захищене сховище з ключем Corvane недоступне: %1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>Ключ із захищеного сховища не відкриває дані Corvane у %1</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>Ключа Corvane немає в захищеному сховищі; без нього дані в %1 не можна відкрити</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>Не вдалося ініціалізувати захищене сховище</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>Каталог даних Corvane не можна використовувати: %1</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%1% з %2</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>Файл '%1' завеликий %2, макс. %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>Запущено контейнерів: %1.</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>Витрачено часу: %1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>Перейти до %1</translation>
    </message>
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>Користувач, під яким виконано вхід, не має домашнього каталогу. У Synology DSM увімкніть службу домашніх папок користувачів (Панель керування &gt; Користувач і група &gt; Додатково &gt; Увімкнути службу домашньої папки користувача, докладніше: https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); в інших системах з'ясуйте, як створити домашній каталог для користувача.</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>Помилка автентифікації. Перевірте, чи правильні облікові дані.</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>Не вдалося записати скрипт: можливо, бракує прав або каталог не існує.</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>Закритий ключ не знайдено: можливо, його видалено або в налаштуваннях є помилка.</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>Сервер надав ключ хоста, відмінний від збереженого для нього. Так буває після перевстановлення сервера або оновлення його ключів, але це також може означати, що хтось перехоплює з’єднання. Перш ніж довіряти новому ключу, порівняйте наданий відбиток із тим, який повідомить адміністратор сервера.</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>Збережений ключ</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>Наданий ключ</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>Довіряти новому ключу</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>Ключ хоста %1 змінився. Це може означати, що хтось перехоплює з’єднання. Довіряйте новому ключу, лише якщо знаєте, чому він змінився.</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>Новий ключ хоста %1 збережено, повторне підключення</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>Новий ключ не збережено: %1</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>Приклад</translation>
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
        <translation>Користувач</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>Тег</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>Підключатися автоматично</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>Вхід за ключем</translation>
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
        <translation>Проміжний сервер</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>Резервна адреса SSH</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>Віддалений шлях</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>встановлення</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>Змінна середовища</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>Ігнорувати сертифікат</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>Вмикати не рекомендується — це загроза безпеці! Якщо ви використовуєте стандартний сертифікат PVE, цю опцію потрібно ввімкнути.</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Власні команди</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>Документація</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>Вказати пристрій</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>Наприклад, статистика мережевого трафіку типово охоплює всі пристрої. Тут можна вказати конкретний пристрій.</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>Після налаштування WOL (Wake-on-LAN) запит WOL надсилається під час кожного підключення до сервера.</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>Після підключення до сервера до `~/.config/corvane` 
 | `/tmp/corvane` буде записано скрипт для стеження за станом системи. Вміст скрипта можна переглянути.</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>Пароль не використовуватиметься</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>Сервер із таким ID уже існує</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>Порт має бути цілим числом від 1 до 65535</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>Назва власної команди не може містити розрив рядка</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>Порядок серверів</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>Порядок карток на сторінці відомостей</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+Вгору і Ctrl+Вниз переміщують вибраний рядок</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>Виберіть зображення з QR-кодом сервера.</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>Пам’ять</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>Підкачка</translation>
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
        <translation>Переглянути помилку</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>З’єднання</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Читання</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Запис</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>Призупинити</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>Вимкнути</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>Перезавантажити</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>Для призупинення потрібні права root і підтримка systemd.</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Під’єднати</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Від’єднати</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Стан дисків</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Зайнято</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>год</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Час роботи</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Значення</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>корист.</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>простій</translation>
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
        <translation>з %1</translation>
    </message>
    <message id="memFree">
        <source>free</source>
        <translation>вільно</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>доступно</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>у кеші</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>розгорнуто</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>згорнуто</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Сортування</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>пристрій</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>відправлення</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>отримання</translation>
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
        <translation>Пам’ять: %1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>Процес: %1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>НОРМА</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>ЗБІЙ</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>Залишок ресурсу: %1%</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>Залишок ресурсу: %1%</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>Модель: %1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>Серійний номер: %1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>Температура: %1 °C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>Час роботи: %1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>Циклів увімкнення: %1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>Усього записано: %1 ГіБ</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>Усього прочитано: %1 ГіБ</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>Середня кількість стирань: %1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>Небезпечні вимкнення: %1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>заряджається</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>розряджається</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>заряджена</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>Не вдалося виконати «%1»: %2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>Пароль sudo не прийнято</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>Код виходу %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Нотатка</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>Автозапуск</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>Підтримуються такі параметри форматування:</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>Сніпет із назвою «%1» уже існує. Виберіть іншу назву.</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>Закритий ключ</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>Застосунок</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>Закритих ключів ще немає. Додати системний ключ (~/.ssh/id_rsa)?</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>Закритих ключів ще немає. Додати один із ключів з ~/.ssh?</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>Неправильна парольна фраза, ключ не збережено</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>Це не закритий ключ, його не збережено</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>Закритий ключ з назвою %1 уже існує</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>Ці сервери входять з ним: %1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>Цей формат ключа тут не підтримується. Збережіть ключ у форматі OpenSSH або PEM і спробуйте ще раз</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>Змінити віртуальні клавіші</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>Показувати в один рядок (з прокручуванням)</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>Коли термінал прокручується, текст можна виділити, провівши горизонтально. Кнопка клавіатури показує або ховає клавіатуру. Значок файлу відкриває поточний шлях через SFTP. Кнопка буфера обміну копіює виділений текст, а якщо нічого не виділено й у буфері щось є, вставляє його вміст у термінал. Значок коду вставляє фрагменти коду в термінал і виконує їх.</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>Більше не показувати</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>З’єднання розірвано</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>Повернутися назад?</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>Відкрити поточний каталог через SFTP.</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>Якщо в терміналі щось виділено, копіює це в буфер обміну, інакше вставляє в термінал вміст буфера обміну.</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>Показати/сховати клавіатуру</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>Зачекайте, доки буде встановлено з’єднання.</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>Виконати</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>Відкрити термінал</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation> і потім </translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>Вийти без збереження</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>Гаразд</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>Зап.</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>Вик.</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>Інші</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Замінити все</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Попереднє</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Наступне</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>Рядків: %1</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Виділити все</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Завдання</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>Підготовка до з’єднання...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP під’єднано</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Вивантажити</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Збережено</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>Додано до списку завдань</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Копіювати шлях</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>Права доступу</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>Розпакувати</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>Внутрішній</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Домашня тека</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>Видаляти теки в SFTP командою `rm -r`.</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>Завантажити %1 на цей пристрій?</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>Не згортайте застосунок!</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>Непідтримуваний файл: %1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>Синхронізація</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>Експортовані дані можна зашифрувати паролем. 
Зберігайте їх у надійному місці.</translation>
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
        <translation>Вручну</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>Резервна копія</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>Одночасно можна ввімкнути лише одне автоматичне резервне копіювання.</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>Налаштування WebDAV порожні</translation>
    </message>
    <message id="url">
        <source>URL</source>
        <translation>Адреса</translation>
    </message>
    <message id="webdavUrlHint">
        <source>https://dav.example.com/folder/</source>
        <translation>https://dav.example.com/folder/</translation>
    </message>
    <message id="dirEmpty">
        <source>Make sure the folder is empty.</source>
        <translation>Переконайтеся, що папка порожня.</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>Пароль резервної копії</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>Задайте пароль для шифрування файлів резервних копій. Залиште порожнім, щоб не шифрувати.</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>Пароль резервної копії задано</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>Інший</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>Резервну копію зашифровано</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>Пароль резервної копії не задано. Автосинхронізація вивантажить паролі серверів і закриті ключі без шифрування. Спершу задати пароль резервної копії?</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>Задати пароль</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>Вивантажити без шифрування</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>Буде замінено: %1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>Захищене сховище не зберегло пароль.</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>Вивантажується без шифрування: пароль резервної копії не задано.</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>Мережа</translation>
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
        <translation>Список образів</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>Запущено: %1, зупинено контейнерів: %2.</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>Образів: %1</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>Немає запущених контейнерів.
Можливі причини:
- Docker встановлено від імені іншого користувача, ніж вказано в застосунку.
- Змінну середовища DOCKER_HOST прочитано неправильно. Дізнатися її можна, виконавши `echo $DOCKER_HOST` у терміналі.</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>Очищення</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>Очистити: %1</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Образи</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>Контейнери</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>Томи</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>Буде видалено всі невикористовувані дані, зокрема образи, контейнери, томи та мережі.</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Запустити</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>Запущено</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>ID відсутній</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>Примусово</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>Новий контейнер</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>Образ</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>Додаткові аргументи</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>Запустити</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>Рушій не знайдено на сервері. Установіть його, задайте DOCKER_HOST або перейдіть на інший рушій нижче.</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>Не вдалося прочитати вивід рушія. Повний вивід є в журналі діагностики.</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>Серед.:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>Процес</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>Сервер не підключено.</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>Процес %1 уже завершився.</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>Процес %1 тепер виконує іншу команду, тому його не зупинено: %2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>Не вдалося зупинити процес %1: %2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>Це не ім'я хоста й не адреса: %1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Порт має бути числом від 1 до 65535.</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>Активний</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>Неактивний</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>Збій</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>Запускається</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>Зупиняється</translation>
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
        <translation>Точка монтування</translation>
    </message>
    <message id="unitTimer">
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message id="unitStart">
        <source>Start</source>
        <translation>Запустити</translation>
    </message>
    <message id="unitStop">
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message id="unitRestart">
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message id="unitActions">
        <source>Actions for %1</source>
        <translation>Дії для %1</translation>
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
        <translation>%1 год</translation>
    </message>
    <message id="agoMinutes">
        <source>%1 min</source>
        <translation>%1 хв</translation>
    </message>
    <message id="agoSeconds">
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message id="pveNode">
        <source>Node</source>
        <translation>Вузол</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>Сховище</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>Усього</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>Тип плагіна</translation>
    </message>
    <message id="pveStart">
        <source>Start</source>
        <translation>Запустити</translation>
    </message>
    <message id="pveStop">
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>Перезавантажити</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>Вимкнути</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>Не вдалося увійти. Автентифікація через Linux PAM з ім'ям користувача та паролем із налаштувань сервера не вдалася.</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>Ця функція ще на етапі тестування і перевірена лише на PVE 8+. Використовуйте її обережно.</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>Адресу PVE не задано</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>Сертифікат вузла PVE змінився.
Довірений: %1
Зараз: %2
Довіряйте новому, лише якщо знаєте, чому він змінився.</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>Довіряти новому сертифікату</translation>
    </message>
</context>
</TS>
