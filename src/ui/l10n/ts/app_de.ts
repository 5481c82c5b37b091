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
</context>
</TS>
