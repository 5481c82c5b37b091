<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>Mislukt</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>Logboek</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>Logboek wissen?</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>Verificatie vereist</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>Time-out na %1 s</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1. Doorgaan?</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1 en daarna %2?</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 bestaat niet</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>Gevonden: v1.0.%1, klik om bij te werken</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>Huidig: v1.0.1206, is up-to-date</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>Huidig: v1.0.1206, klik om op updates te controleren</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Bezig met laden</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message id="cryptorPasswordEmpty">
        <source>Password cannot be empty</source>
        <translation>Het wachtwoord mag niet leeg zijn</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>De gegevens mogen niet leeg zijn</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>De versleutelde gegevens mogen niet leeg zijn</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>Ontsleutelen mislukt: onjuist wachtwoord of beschadigde gegevens</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>Ontsleutelen mislukt: ongeldige Base64-indeling</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>Ontsleutelen mislukt: %1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>De back-up is versleuteld, maar er is geen wachtwoord opgegeven</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>Ongeldige back-up: %1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>Back-up niet geschreven: %1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>De gegevensopslag weigerde het herstel; er is niets gewijzigd</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>Geen externe opslag beschikbaar</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>Downloaden van de cloudback-up mislukt; er is niets geüpload: %1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>De cloudback-up kon niet worden gelezen; er is niets geüpload: %1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>Uploaden van de back-up mislukt: %1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>Verbindingstest mislukt: %1</translation>
    </message>
</context>
</TS>
