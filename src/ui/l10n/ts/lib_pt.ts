<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>Falha</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>Registos</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>Limpar os registos?</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>Autenticação necessária</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>Tempo esgotado após %1 s</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1. Continuar?</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1 e depois %2?</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 não existe</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>Encontrada: v1.0.%1, clique para atualizar</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>Atual: v1.0.1206, está atualizada</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>Atual: v1.0.1206, clique para procurar atualizações</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>A carregar</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
</context>
</TS>
