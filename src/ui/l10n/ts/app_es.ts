<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>Fragmento</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>Hecho con ❤️ por %1</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane no pudo iniciarse</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>No se ha cambiado nada. Corrija la causa indicada abajo y vuelva a iniciar Corvane.</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%1 % de %2</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>El archivo '%1' es demasiado grande %2, máx. %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 contenedor(es) en ejecución.</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>Tiempo empleado: %1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>Cambiar a %1</translation>
    </message>
</context>
</TS>
