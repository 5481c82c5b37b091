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
    <message id="cryptorPasswordEmpty">
        <source>Password cannot be empty</source>
        <translation>A senha não pode ficar vazia</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>Os dados não podem ficar vazios</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>Os dados criptografados não podem ficar vazios</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>Falha ao descriptografar: senha incorreta ou dados corrompidos</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>Falha ao descriptografar: formato Base64 inválido</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>Falha ao descriptografar: %1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>O backup está criptografado, mas nenhuma senha foi informada</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>Backup inválido: %1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>Backup não gravado: %1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>O armazenamento de dados recusou a restauração; nada foi alterado</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>Nenhum armazenamento remoto disponível</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>Falha ao baixar o backup da nuvem; nada foi enviado: %1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>Não foi possível ler o backup da nuvem; nada foi enviado: %1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>Falha ao enviar o backup: %1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>Falha no teste de conexão: %1</translation>
    </message>
</context>
</TS>
