<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>Snippet</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>Mit ❤️ gemacht von %1</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane konnte nicht starten</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>Es wurde nichts geändert. Beheben Sie die unten genannte Ursache und starten Sie Corvane erneut.</translation>
    </message>
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>Der sichere Speicher mit dem Schlüssel von Corvane ist nicht erreichbar: %1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>Der Schlüssel im sicheren Speicher öffnet die Daten von Corvane in %1 nicht</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>Der Schlüssel von Corvane fehlt im sicheren Speicher; ohne ihn lassen sich die Daten in %1 nicht öffnen</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>Der sichere Speicher konnte nicht eingerichtet werden</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>Das Datenverzeichnis von Corvane kann nicht verwendet werden: %1</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%1 % von %2</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>Datei '%1' zu groß: %2, max. %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 Container laufen.</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>Benötigte Zeit: %1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>Wechseln zu %1</translation>
    </message>
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>Der Anmeldebenutzer hat kein Home-Verzeichnis. Aktivieren Sie unter Synology DSM den Benutzer-Home-Dienst (Systemsteuerung &gt; Benutzer und Gruppe &gt; Erweitert &gt; Benutzer-Home-Dienst aktivieren, siehe https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); auf anderen Systemen informieren Sie sich, wie Sie ein Home-Verzeichnis für den Benutzer anlegen.</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>Die Authentifizierung ist fehlgeschlagen. Bitte prüfen Sie, ob die Zugangsdaten stimmen.</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>Das Skript konnte nicht geschrieben werden. Vermutlich fehlen Berechtigungen oder das Verzeichnis existiert nicht.</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>Der private Schlüssel existiert nicht. Vielleicht wurde er gelöscht oder die Konfiguration ist fehlerhaft.</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>Der Server hat einen anderen Hostschlüssel angeboten als den, der für ihn gespeichert ist. Das passiert, wenn der Server neu installiert oder seine Schlüssel erneuert wurden, kann aber auch bedeuten, dass jemand die Verbindung abfängt. Vergleiche den angebotenen Fingerabdruck mit dem, den dir der Administrator des Servers nennt, bevor du dem neuen Schlüssel vertraust.</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>Gespeicherter Schlüssel</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>Angebotener Schlüssel</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>Dem neuen Schlüssel vertrauen</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>Der Hostschlüssel von %1 hat sich geändert. Das kann bedeuten, dass jemand die Verbindung abfängt. Vertraue dem neuen Schlüssel nur, wenn du weißt, warum er sich geändert hat.</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>Neuer Hostschlüssel von %1 gespeichert, Verbindung wird neu aufgebaut</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>Der neue Schlüssel wurde nicht gespeichert: %1</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>Automatisch verbinden</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>Schlüssel-Anmeldung</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message id="jumpServer">
        <source>Jump server</source>
        <translation>Jump-Server</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>Ausweich-SSH-Ziel</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>Entfernter Pfad</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>Installation</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>Umgebungsvariable</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>Zertifikat ignorieren</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>Nicht empfohlen – Achtung, Sicherheitsrisiko! Wenn Sie das Standardzertifikat von PVE verwenden, müssen Sie diese Option aktivieren.</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Eigene Befehle</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>Gerät festlegen</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>Die Statistik des Netzwerkverkehrs gilt zum Beispiel standardmäßig für alle Geräte. Hier können Sie ein bestimmtes Gerät festlegen.</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>Ist WOL (Wake-on-LAN) eingerichtet, wird bei jeder Verbindung mit dem Server eine WOL-Anfrage gesendet.</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>Nach der Verbindung mit dem Server wird ein Skript nach `~/.config/corvane` 
 | `/tmp/corvane` geschrieben, das den Systemzustand überwacht. Sie können den Inhalt des Skripts prüfen.</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>Es wird kein Passwort verwendet</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>Ein Server mit derselben ID existiert bereits</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>Der Port muss eine ganze Zahl von 1 bis 65535 sein</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>Der Name eines eigenen Befehls darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>Serverreihenfolge</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>Reihenfolge der Karten auf der Detailseite</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Strg+Pfeil nach oben und Strg+Pfeil nach unten verschieben die gewählte Zeile</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>Wählen Sie ein Bild mit dem QR-Code des Servers.</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>Auslagerung</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>Datenträger</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Sensoren</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>Fehler anzeigen</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>Ruhezustand</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>Neu starten</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>Der Ruhezustand erfordert Root-Rechte und systemd.</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Datenträgerzustand</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Belegt</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Laufzeit</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message id="cpuSys">
        <source>sys</source>
        <translation>System</translation>
    </message>
    <message id="cpuIo">
        <source>io</source>
        <translation>E/A</translation>
    </message>
    <message id="ofSize">
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message id="memFree">
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>verfügbar</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>im Cache</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>ausgeklappt</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>eingeklappt</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Sortierung</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>Gerät</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>Senden</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>Empfang</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>Lüfter</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID: %1 - %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>Speicher: %1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>Prozess: %1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>FEHLER</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>Restlebensdauer: %1 %</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>Restlebensdauer: %1 %</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>Modell: %1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>Seriennummer: %1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>Temperatur: %1 °C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>Betriebszeit: %1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>Einschaltvorgänge: %1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>Geschrieben gesamt: %1 GiB</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>Gelesen gesamt: %1 GiB</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>Ø Löschvorgänge: %1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>Unsichere Abschaltungen: %1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>lädt</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>entlädt</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>voll</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>Das sudo-Passwort wurde nicht akzeptiert</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>Automatisch ausführen</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>Die folgenden Formatierungsparameter werden unterstützt:</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>Ein Snippet namens „%1“ gibt es bereits. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>Privater Schlüssel</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>Derzeit sind keine privaten Schlüssel vorhanden. Möchtest du den Schlüssel des Systems (~/.ssh/id_rsa) hinzufügen?</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>Derzeit sind keine privaten Schlüssel vorhanden. Möchtest du einen der Schlüssel aus ~/.ssh hinzufügen?</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>Falsche Passphrase, der Schlüssel wurde nicht gespeichert</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>Das ist kein privater Schlüssel, er wurde nicht gespeichert</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>Ein privater Schlüssel namens %1 existiert bereits</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>Diese Server melden sich damit an: %1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>Dieses Schlüsselformat kann hier nicht verwendet werden. Speichere den Schlüssel im OpenSSH- oder PEM-Format und versuche es erneut</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>Virtuelle Tasten bearbeiten</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>Nur in einer Zeile anzeigen (scrollbar)</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>Wenn das Terminal scrollbar ist, kannst du Text durch waagerechtes Ziehen auswählen. Die Tastatur-Taste blendet die Tastatur ein oder aus. Das Datei-Symbol öffnet den aktuellen Pfad per SFTP. Die Zwischenablage-Taste kopiert markierten Text; ist nichts markiert und liegt etwas in der Zwischenablage, fügt sie diesen Inhalt ins Terminal ein. Das Code-Symbol fügt Snippets ins Terminal ein und führt sie aus.</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>Verbindung getrennt</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>Zurückgehen?</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>Aktuelles Verzeichnis per SFTP öffnen.</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>Ist im Terminal etwas markiert, wird es in die Zwischenablage kopiert, sonst wird der Inhalt der Zwischenablage ins Terminal eingefügt.</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>Tastatur ein-/ausblenden</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>Bitte warte, bis die Verbindung hergestellt ist.</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>Terminal öffnen</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation> und dann </translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>Direkt beenden</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>Schreib.</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>Ausf.</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Aufgaben</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>Verbindung wird vorbereitet...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP verbunden</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>Zur Aufgabenliste hinzugefügt</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>Entpacken</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>Intern</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home-Ordner</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>Ordner per SFTP mit `rm -r` löschen.</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>%1 auf dieses Gerät herunterladen?</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>Die App im Vordergrund lassen!</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>Nicht unterstützte Datei: %1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>Die exportierten Daten können mit einem Passwort verschlüsselt werden. 
Bitte bewahre sie sicher auf.</translation>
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
        <translation>Manuell</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>Es kann immer nur eine automatische Sicherung eingeschaltet sein.</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>Die WebDAV-Einstellungen sind leer</translation>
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
        <translation>Stelle sicher, dass der Ordner leer ist.</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>Sicherungspasswort</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>Lege ein Passwort fest, um Sicherungsdateien zu verschlüsseln. Leer lassen, um nicht zu verschlüsseln.</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>Sicherungspasswort festgelegt</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>Anderes</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>Die Sicherung ist verschlüsselt</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>Es ist kein Sicherungspasswort festgelegt. Die automatische Synchronisierung würde deine Serverpasswörter und privaten Schlüssel unverschlüsselt hochladen. Zuerst ein Sicherungspasswort festlegen?</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>Unverschlüsselt hochladen</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>Diese werden ersetzt: %1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>Der sichere Speicher hat das Passwort nicht übernommen.</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>Unverschlüsselt hochgeladen: Es ist kein Sicherungspasswort festgelegt.</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>Header</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>Image-Liste</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>%1 laufen, %2 Container gestoppt.</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>%1 Images</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>Es laufen keine Container.
Mögliche Gründe:
- Docker wurde unter einem anderen Benutzer installiert als dem, der in der App eingerichtet ist.
- Die Umgebungsvariable DOCKER_HOST wurde nicht richtig gelesen. Sie erhalten sie, indem Sie `echo $DOCKER_HOST` im Terminal ausführen.</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>Bereinigen</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>%1 bereinigen</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>Container</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>Dadurch werden alle ungenutzten Daten entfernt, einschließlich Images, Container, Volumes und Netzwerke.</translation>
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
        <translation>Neu starten</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>Keine ID vorhanden</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>Erzwingen</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>Neuer Container</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>Zusätzliche Argumente</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>Die Engine wurde auf dem Server nicht gefunden. Installieren Sie sie, setzen Sie DOCKER_HOST oder wechseln Sie unten zur anderen Engine.</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>Die Ausgabe der Engine konnte nicht gelesen werden. Das Diagnoseprotokoll enthält die vollständige Ausgabe.</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>Mittel:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>Prozess</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>Der Server ist nicht verbunden.</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>Prozess %1 ist bereits beendet.</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>Prozess %1 führt jetzt einen anderen Befehl aus und wurde daher nicht gestoppt: %2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>Prozess %1 wurde nicht gestoppt: %2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>Weder Hostname noch Adresse: %1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>Wird gestartet</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>Wird beendet</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>Einhängepunkt</translation>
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
        <translation>Neu starten</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="unitActions">
        <source>Actions for %1</source>
        <translation>Aktionen für %1</translation>
    </message>
    <message id="countdownSeconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="agoDays">
        <source>%1 d</source>
        <translation>%1 T</translation>
    </message>
    <message id="agoHours">
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message id="agoMinutes">
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message id="agoSeconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="pveNode">
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>Plug-in-Typ</translation>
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
        <translation>Neu starten</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>Anmeldung fehlgeschlagen. Mit Benutzername und Passwort aus der Serverkonfiguration war keine Anmeldung über Linux PAM möglich.</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>Diese Funktion befindet sich noch in der Testphase und wurde nur mit PVE 8+ getestet. Bitte mit Vorsicht verwenden.</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>Keine PVE-Adresse festgelegt</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>Das Zertifikat des PVE-Hosts hat sich geändert.
Vertraut: %1
Jetzt: %2
Vertrauen Sie dem neuen nur, wenn Sie wissen, warum es sich geändert hat.</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>Dem neuen Zertifikat vertrauen</translation>
    </message>
</context>
</TS>
