<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>Protokolle löschen?</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>Authentifizierung erforderlich</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>Zeitüberschreitung nach %1 s</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1. Fortfahren?</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1 und dann %2?</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>Gefunden: v1.0.%1, zum Aktualisieren klicken</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>Aktuell: v1.0.1206, ist auf dem neuesten Stand</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>Aktuell: v1.0.1206, klicken, um nach Updates zu suchen</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message id="cryptorPasswordEmpty">
        <source>Password cannot be empty</source>
        <translation>Das Passwort darf nicht leer sein</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>Die Daten dürfen nicht leer sein</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>Die verschlüsselten Daten dürfen nicht leer sein</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>Entschlüsselung fehlgeschlagen: falsches Passwort oder beschädigte Daten</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>Entschlüsselung fehlgeschlagen: ungültiges Base64-Format</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>Entschlüsselung fehlgeschlagen: %1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>Die Sicherung ist verschlüsselt, aber es wurde kein Passwort angegeben</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>Ungültige Sicherung: %1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>Sicherung nicht geschrieben: %1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>Der Datenspeicher hat die Wiederherstellung abgelehnt; nichts wurde geändert</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>Kein Cloud-Speicher verfügbar</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>Herunterladen der Cloud-Sicherung fehlgeschlagen; nichts wurde hochgeladen: %1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>Die Cloud-Sicherung konnte nicht gelesen werden; nichts wurde hochgeladen: %1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>Hochladen der Sicherung fehlgeschlagen: %1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>Verbindungstest fehlgeschlagen: %1</translation>
    </message>
</context>
</TS>
