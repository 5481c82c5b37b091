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
    <message id="disk">
        <source>Disk</source>
        <translation>Datenträger</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Datenträgerzustand</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Sensoren</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Eigene Befehle</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Belegt</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Laufzeit</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
</context>
</TS>
