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
</context>
</TS>
