<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>Excerto</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>Feito com ❤️ por %1</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Não foi possível iniciar o Corvane</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>Nada foi alterado. Corrija a causa indicada abaixo e inicie o Corvane novamente.</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%1% de %2</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>Ficheiro '%1' demasiado grande %2, máx. %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 contentor(es) em execução.</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>Tempo gasto: %1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>Mudar para %1</translation>
    </message>
</context>
</TS>
