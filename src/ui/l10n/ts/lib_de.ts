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
</context>
</TS>
