<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>Fragment</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>Met ❤️ gemaakt door %1</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane kon niet starten</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>Er is niets gewijzigd. Los de hieronder vermelde oorzaak op en start Corvane opnieuw.</translation>
    </message>
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>De beveiligde opslag met de sleutel van Corvane is niet bereikbaar: %1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>De sleutel in de beveiligde opslag opent de gegevens van Corvane in %1 niet</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>De sleutel van Corvane ontbreekt in de beveiligde opslag; zonder die sleutel kunnen de gegevens in %1 niet worden geopend</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>De beveiligde opslag kon niet worden geïnitialiseerd</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>De gegevensmap van Corvane kan niet worden gebruikt: %1</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%1% van %2</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>Bestand '%1' te groot %2, max %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 container(s) actief.</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>Bestede tijd: %1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>Overschakelen naar %1</translation>
    </message>
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>De aanmeldgebruiker heeft geen thuismap. Schakel op Synology DSM de thuisservice voor gebruikers in (Configuratiescherm &gt; Gebruiker en groep &gt; Geavanceerd &gt; Thuisservice voor gebruikers inschakelen, zie https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); zoek op andere systemen op hoe u een thuismap voor de gebruiker aanmaakt.</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>Authenticatie mislukt. Controleer of de inloggegevens kloppen.</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>Het script kon niet worden geschreven, mogelijk door ontbrekende rechten of omdat de map niet bestaat.</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>De privésleutel bestaat niet. Mogelijk is hij verwijderd of klopt de configuratie niet.</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>De server bood een andere hostsleutel aan dan de sleutel die voor hem is vastgelegd. Dat gebeurt als de server opnieuw is geïnstalleerd of zijn sleutels zijn vernieuwd, maar het kan ook betekenen dat iemand de verbinding onderschept. Vergelijk de aangeboden vingerafdruk met die van de beheerder van de server voordat je de nieuwe sleutel vertrouwt.</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>Vastgelegde sleutel</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>Aangeboden sleutel</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>Nieuwe sleutel vertrouwen</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>De hostsleutel van %1 is gewijzigd. Dit kan betekenen dat iemand de verbinding onderschept. Vertrouw de nieuwe sleutel alleen als je weet waarom hij is gewijzigd.</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>Nieuwe hostsleutel van %1 vastgelegd, opnieuw verbinden</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>De nieuwe sleutel is niet vastgelegd: %1</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>Automatisch verbinden</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>Sleutelauthenticatie</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message id="jumpServer">
        <source>Jump server</source>
        <translation>Jumpserver</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>Reserve-SSH-bestemming</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>Extern pad</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>installatie</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>Omgevingsvariabele</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>Certificaat negeren</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>Inschakelen wordt afgeraden, let op de beveiligingsrisico’s! Gebruikt u het standaardcertificaat van PVE, dan moet u deze optie inschakelen.</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Eigen opdrachten</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>Apparaat opgeven</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>Zo gelden de statistieken van het netwerkverkeer standaard voor alle apparaten. Hier kunt u een bepaald apparaat opgeven.</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>Na het instellen van WOL (Wake-on-LAN) wordt bij elke verbinding met de server een WOL-verzoek verstuurd.</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>Na het verbinden met de server wordt een script naar `~/.config/corvane` 
 | `/tmp/corvane` geschreven om de systeemstatus te bewaken. U kunt de inhoud van het script nakijken.</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>Er wordt geen wachtwoord gebruikt</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>Er bestaat al een server met dezelfde ID</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>De poort moet een geheel getal van 1 tot en met 65535 zijn</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>De naam van een eigen opdracht mag geen regeleinde bevatten</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>Volgorde van servers</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>Volgorde van kaarten op de detailpagina</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+Omhoog en Ctrl+Omlaag verplaatsen de gekozen rij</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>Kies een afbeelding van de QR-code van de server.</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Sensoren</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Accu</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>Fout bekijken</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>Pauzestand</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>De pauzestand vereist rootrechten en ondersteuning voor systemd.</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Schijfgezondheid</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Gebruikt</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>uur</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Uptime</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Inhoud</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>gebruiker</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>inactief</translation>
    </message>
    <message id="cpuSys">
        <source>sys</source>
        <translation>systeem</translation>
    </message>
    <message id="cpuIo">
        <source>io</source>
        <translation>I/O</translation>
    </message>
    <message id="ofSize">
        <source>of %1</source>
        <translation>van %1</translation>
    </message>
    <message id="memFree">
        <source>free</source>
        <translation>vrij</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>beschikbaar</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>in cache</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>uitgevouwen</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>ingeklapt</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Sortering</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>apparaat</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>verzenden</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>ontvangst</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>Ventilator</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID: %1 - %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>Geheugen: %1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>Proces: %1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>FOUT</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>Resterende levensduur: %1%</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>Resterende levensduur: %1%</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>Serienummer: %1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>Temperatuur: %1 °C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>Ingeschakeld: %1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>Inschakelcycli: %1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>Totaal geschreven: %1 GiB</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>Totaal gelezen: %1 GiB</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>Gem. wisbeurten: %1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>Onveilige uitschakelingen: %1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>opladen</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>ontladen</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>vol</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>%1 mislukt: %2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>Het sudo-wachtwoord is niet geaccepteerd</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>Afsluitcode %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>Automatisch uitvoeren</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>De volgende opmaakparameters worden ondersteund:</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>Er bestaat al een fragment met de naam ‘%1’. Kies een andere naam.</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>Privésleutel</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>Er zijn nog geen privésleutels. Wil je de sleutel van het systeem (~/.ssh/id_rsa) toevoegen?</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>Er zijn nog geen privésleutels. Wil je een van de sleutels uit ~/.ssh toevoegen?</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>Verkeerde wachtzin, de sleutel is niet opgeslagen</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>Dit is geen privésleutel, er is niets opgeslagen</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>Er bestaat al een privésleutel met de naam %1</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>Deze servers loggen ermee in: %1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>Deze sleutelindeling kan hier niet worden gebruikt. Sla de sleutel op in OpenSSH- of PEM-indeling en probeer het opnieuw</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>Virtuele toetsen bewerken</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>Op één regel weergeven (scrollbaar)</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>Als de terminal scrollbaar is, kun je tekst selecteren door horizontaal te slepen. De toetsenbordknop zet het toetsenbord aan of uit. Het bestandspictogram opent het huidige pad via SFTP. De klembordknop kopieert geselecteerde tekst en plakt de inhoud van het klembord in de terminal als er niets geselecteerd is en het klembord iets bevat. Het codepictogram plakt snippets in de terminal en voert ze uit.</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>Niet meer tonen</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>Teruggaan?</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>Huidige map openen via SFTP.</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>Kopieert de selectie in de terminal naar het klembord als die niet leeg is, en plakt anders de inhoud van het klembord in de terminal.</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>Toetsenbord aan/uit</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>Even wachten tot de verbinding tot stand is gebracht.</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>Uitvoeren</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>Terminal openen</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation> en dan </translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>Direct afsluiten</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>Oké</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>Schr.</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>Uitv.</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>Overige</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Alles vervangen</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>%1 regels</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Taken</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>Verbinding voorbereiden...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP verbonden</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>Toegevoegd aan de takenlijst</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>Rechten</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>Uitpakken</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>Ga naar</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>Intern</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Thuismap</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>Gebruik `rm -r` om een map via SFTP te verwijderen.</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>%1 naar dit apparaat downloaden?</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>Houd de app op de voorgrond!</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>Niet-ondersteund bestand: %1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>De geëxporteerde gegevens kunnen met een wachtwoord worden versleuteld. 
Bewaar ze veilig.</translation>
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
        <translation>Handmatig</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>Er kan maar één automatische back-up tegelijk aan staan.</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>De WebDAV-instellingen zijn leeg</translation>
    </message>
    <message id="url">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="webdavUrlHint">
        <source>https://dav.example.com/folder/</source>
        <translation>https://dav.example.com/folder/</translation>
    </message>
    <message id="dirEmpty">
        <source>Make sure the folder is empty.</source>
        <translation>Zorg dat de map leeg is.</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>Back-upwachtwoord</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>Stel een wachtwoord in om back-upbestanden te versleutelen. Laat leeg om niet te versleutelen.</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>Back-upwachtwoord ingesteld</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>De back-up is versleuteld</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>Er is geen back-upwachtwoord ingesteld. Automatisch synchroniseren zou je serverwachtwoorden en privésleutels onversleuteld uploaden. Eerst een back-upwachtwoord instellen?</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>Onversleuteld uploaden</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>Deze worden vervangen: %1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>De beveiligde opslag heeft het wachtwoord niet bewaard.</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>Onversleuteld geüpload: er is geen back-upwachtwoord ingesteld.</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>Headers</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>Lijst met images</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>%1 actief, %2 container(s) gestopt.</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>%1 images</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>Er zijn geen actieve containers.
Mogelijke oorzaken:
- Docker is geïnstalleerd onder een andere gebruiker dan de gebruikersnaam die in de app is ingesteld.
- De omgevingsvariabele DOCKER_HOST is niet goed gelezen. U kunt deze opvragen door `echo $DOCKER_HOST` in de terminal uit te voeren.</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>Opschonen</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>%1 opschonen</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>Containers</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>Hiermee worden alle ongebruikte gegevens verwijderd, inclusief images, containers, volumes en netwerken.</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>ID ontbreekt</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>Forceren</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>Nieuwe container</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>Extra argumenten</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>De engine is niet gevonden op de server. Installeer hem, stel DOCKER_HOST in of schakel hieronder over naar de andere engine.</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>De uitvoer van de engine kon niet worden gelezen. Het diagnoselogboek bevat de volledige uitvoer.</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>Gem.:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>Proces</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>De server is niet verbonden.</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>Proces %1 is al beëindigd.</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>Proces %1 voert nu een andere opdracht uit en is daarom niet gestopt: %2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>Proces %1 is niet gestopt: %2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>Geen hostnaam of adres: %1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>De poort moet een getal van 1 tot en met 65535 zijn.</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>Wordt gestart</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>Wordt gestopt</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>Koppeling</translation>
    </message>
    <message id="unitTimer">
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message id="unitStart">
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message id="unitStop">
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message id="unitRestart">
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="unitActions">
        <source>Actions for %1</source>
        <translation>Acties voor %1</translation>
    </message>
    <message id="countdownSeconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="agoDays">
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message id="agoHours">
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message id="agoMinutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="agoSeconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="pveNode">
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>Plug-intype</translation>
    </message>
    <message id="pveStart">
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message id="pveStop">
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>Aanmelden mislukt. Verificatie met gebruikersnaam en wachtwoord uit de serverconfiguratie via Linux PAM is niet gelukt.</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>Deze functie is nog in de testfase en is alleen getest met PVE 8+. Gebruik haar met voorzichtigheid.</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>Geen PVE-adres ingesteld</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>Het certificaat van de PVE-host is gewijzigd.
Vertrouwd: %1
Nu: %2
Vertrouw het nieuwe alleen als u weet waarom het is gewijzigd.</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>Nieuw certificaat vertrouwen</translation>
    </message>
</context>
</TS>
