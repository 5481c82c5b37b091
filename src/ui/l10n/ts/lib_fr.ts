<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>Effacer les journaux ?</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>Authentification requise</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>Délai dépassé après %1 s</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1. Continuer ?</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1 puis %2 ?</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 n'existe pas</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>Trouvée : v1.0.%1, cliquez pour mettre à jour</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>Actuelle : v1.0.1206, à jour</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>Actuelle : v1.0.1206, cliquez pour rechercher des mises à jour</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message id="cryptorPasswordEmpty">
        <source>Password cannot be empty</source>
        <translation>Le mot de passe ne peut pas être vide</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>Les données ne peuvent pas être vides</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>Les données chiffrées ne peuvent pas être vides</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>Échec du déchiffrement : mot de passe incorrect ou données corrompues</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>Échec du déchiffrement : format Base64 invalide</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>Échec du déchiffrement : %1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>La sauvegarde est chiffrée mais aucun mot de passe n’a été fourni</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>Sauvegarde invalide : %1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>Sauvegarde non écrite : %1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>Le stockage des données a refusé la restauration ; rien n’a été modifié</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>Aucun stockage distant disponible</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>Échec du téléchargement de la sauvegarde cloud ; rien n’a été envoyé : %1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>Impossible de lire la sauvegarde cloud ; rien n’a été envoyé : %1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>Échec de l’envoi de la sauvegarde : %1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>Échec du test de connexion : %1</translation>
    </message>
</context>
</TS>
