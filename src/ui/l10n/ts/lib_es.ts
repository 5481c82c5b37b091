<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Error</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>Fallo</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>¿Borrar los registros?</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>Autenticación requerida</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>Tiempo agotado tras %1 s</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1. ¿Continuar?</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>¿%1 y luego %2?</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>Encontrada: v1.0.%1, pulsa para actualizar</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>Actual: v1.0.1206, está actualizada</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>Actual: v1.0.1206, pulsa para buscar actualizaciones</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atrás</translation>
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
        <translation>La contraseña no puede estar vacía</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>Los datos no pueden estar vacíos</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>Los datos cifrados no pueden estar vacíos</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>Error al descifrar: contraseña incorrecta o datos dañados</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>Error al descifrar: formato Base64 no válido</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>Error al descifrar: %1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>La copia de seguridad está cifrada, pero no se indicó ninguna contraseña</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>Copia de seguridad no válida: %1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>No se pudo escribir la copia de seguridad: %1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>El almacén de datos rechazó la restauración; no se cambió nada</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>No hay almacenamiento remoto disponible</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>Falló la descarga de la copia en la nube; no se subió nada: %1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>No se pudo leer la copia en la nube; no se subió nada: %1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>Falló la subida de la copia de seguridad: %1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>Falló la prueba de conexión: %1</translation>
    </message>
</context>
</TS>
