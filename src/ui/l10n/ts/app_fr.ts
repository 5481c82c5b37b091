<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>Extrait</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>Fait avec ❤️ par %1</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane n'a pas pu démarrer</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>Rien n'a été modifié. Corrigez la cause indiquée ci-dessous, puis relancez Corvane.</translation>
    </message>
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>Le stockage sécurisé qui contient la clé de Corvane est inaccessible : %1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>La clé du stockage sécurisé n'ouvre pas les données de Corvane dans %1</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>La clé de Corvane est absente du stockage sécurisé ; sans elle, les données de %1 ne peuvent pas être ouvertes</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>Impossible d'initialiser le stockage sécurisé</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>Le dossier de données de Corvane est inutilisable : %1</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%1 % de %2</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>Fichier '%1' trop volumineux %2, max %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 conteneur(s) en cours d'exécution.</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>Temps écoulé : %1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>Passer à %1</translation>
    </message>
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>L'utilisateur de connexion n'a pas de dossier personnel. Sous Synology DSM, activez le service d'accueil de l'utilisateur (Panneau de configuration &gt; Utilisateur et groupe &gt; Avancé &gt; Activer le service d'accueil de l'utilisateur ; voir https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced) ; sur les autres systèmes, renseignez-vous sur la création d'un dossier personnel pour l'utilisateur.</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>Échec de l'authentification. Vérifiez que les identifiants sont corrects.</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>Impossible d'écrire le script : les droits sont peut-être insuffisants, ou le dossier n'existe pas.</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>La clé privée n'existe pas : elle a peut-être été supprimée, ou la configuration est erronée.</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>Le serveur a présenté une clé d'hôte différente de celle enregistrée pour lui. Cela arrive lorsque le serveur a été réinstallé ou que ses clés ont été renouvelées, mais cela peut aussi signifier que quelqu'un intercepte la connexion. Comparez l'empreinte présentée avec celle que vous donne l'administrateur du serveur avant de faire confiance à la nouvelle clé.</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>Clé enregistrée</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>Clé présentée</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>Faire confiance à la nouvelle clé</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>La clé d'hôte de %1 a changé. Cela peut signifier que quelqu'un intercepte la connexion. Ne faites confiance à la nouvelle clé que si vous savez pourquoi elle a changé.</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>Nouvelle clé d'hôte de %1 enregistrée, reconnexion en cours</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>La nouvelle clé n'a pas été enregistrée : %1</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Santé des disques</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Capteurs</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Commandes personnalisées</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>heures</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Temps de fonctionnement</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
</context>
</TS>
