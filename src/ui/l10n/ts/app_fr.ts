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
    <message id="edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>Connexion automatique</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>Authentification par clé</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message id="jumpServer">
        <source>Jump server</source>
        <translation>Serveur de rebond</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>Destination SSH de secours</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>Chemin distant</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>installation</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>Variable d’environnement</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>Ignorer le certificat</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>Activation déconseillée : attention aux risques de sécurité ! Si vous utilisez le certificat par défaut de PVE, vous devez activer cette option.</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Commandes personnalisées</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>Préciser l’appareil</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>Par exemple, les statistiques de trafic réseau portent par défaut sur tous les appareils. Vous pouvez indiquer ici un appareil précis.</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>Une fois WOL (Wake-on-LAN) configuré, une requête WOL est envoyée à chaque connexion au serveur.</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>Après la connexion au serveur, un script sera écrit dans `~/.config/corvane` 
 | `/tmp/corvane` pour surveiller l’état du système. Vous pouvez en examiner le contenu.</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>Aucun mot de passe ne sera utilisé</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>Un serveur avec le même identifiant existe déjà</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>Le port doit être un nombre entier de 1 à 65535</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>Le nom d’une commande personnalisée ne doit pas contenir de saut de ligne</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>Ordre des serveurs</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>Ordre des cartes de la page de détails</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+Haut et Ctrl+Bas déplacent la ligne sélectionnée</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>Choisissez une image du code QR du serveur.</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Capteurs</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>Voir l’erreur</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>Mettre en veille</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>Éteindre</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>La mise en veille nécessite les droits root et systemd.</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Santé des disques</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>heures</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Temps de fonctionnement</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>utilisateur</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>inactif</translation>
    </message>
    <message id="cpuSys">
        <source>sys</source>
        <translation>système</translation>
    </message>
    <message id="cpuIo">
        <source>io</source>
        <translation>E/S</translation>
    </message>
    <message id="ofSize">
        <source>of %1</source>
        <translation>sur %1</translation>
    </message>
    <message id="memFree">
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>disponible</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>en cache</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>développé</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>réduit</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Tri</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>interface</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>envoi</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>réception</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>Ventilateur</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID : %1 - %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>Mémoire : %1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>Processus : %1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>ÉCHEC</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>Durée de vie restante : %1 %</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>Durée de vie restante : %1 %</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>Modèle : %1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>N° de série : %1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>Température : %1 °C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>Sous tension : %1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>Cycles d’alimentation : %1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>Écritures totales : %1 Gio</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>Lectures totales : %1 Gio</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>Effacements moy. : %1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>Arrêts non sûrs : %1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>en charge</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>en décharge</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>pleine</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>Échec de « %1 » : %2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>Le mot de passe sudo a été refusé</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>Code de sortie %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>Exécution automatique</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>Les paramètres de formatage suivants sont pris en charge :</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>Un extrait nommé « %1 » existe déjà. Choisissez un autre nom.</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>Clé privée</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>Aucune clé privée n'existe pour l'instant. Voulez-vous ajouter celle du système (~/.ssh/id_rsa) ?</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>Aucune clé privée n'existe pour l'instant. Voulez-vous ajouter l'une des clés de ~/.ssh ?</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>Phrase de passe incorrecte, la clé n'a pas été enregistrée</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>Ce n'est pas une clé privée, elle n'a pas été enregistrée</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>Une clé privée nommée %1 existe déjà</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>Ces serveurs l'utilisent pour se connecter : %1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>Ce format de clé ne peut pas être utilisé ici. Enregistrez la clé au format OpenSSH ou PEM et réessayez</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>Modifier les touches virtuelles</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>Afficher sur une seule ligne (défilante)</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>Lorsque le terminal défile, un glissement horizontal permet de sélectionner du texte. Le bouton clavier affiche ou masque le clavier. L’icône de fichier ouvre le chemin courant en SFTP. Le bouton presse-papiers copie le texte sélectionné et, si rien n’est sélectionné et que le presse-papiers n’est pas vide, colle son contenu dans le terminal. L’icône de code colle des extraits dans le terminal et les exécute.</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>Revenir en arrière ?</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>Ouvrir le répertoire courant en SFTP.</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>Copie la sélection du terminal dans le presse-papiers si elle n’est pas vide, sinon colle le contenu du presse-papiers dans le terminal.</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>Afficher/masquer le clavier</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>Veuillez patienter pendant l’établissement de la connexion.</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>Ouvrir un terminal</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation> puis </translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>Quitter directement</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>D'accord</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>Écr.</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>Exéc.</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Tâches</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>Préparation de la connexion...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP connecté</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Téléverser</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>Ajouté à la liste des tâches</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>Décompresser</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>Interne</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>Utiliser `rm -r` pour supprimer un dossier en SFTP.</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>Télécharger %1 sur cet appareil ?</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>Gardez l'application au premier plan !</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>Fichier non pris en charge : %1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>Les données exportées peuvent être chiffrées avec un mot de passe. 
Conservez-les en lieu sûr.</translation>
    </message>
    <message id="icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="webdavTitle">
        <source>WebDAV</source>
        <translation>WebDAV</translation>
    </message>
    <message id="webdav">
        <source>Webdav</source>
        <translation>Webdav</translation>
    </message>
    <message id="manual">
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>Une seule sauvegarde automatique peut être activée à la fois.</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>Les réglages WebDAV sont vides</translation>
    </message>
    <message id="url">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="webdavUrlHint">
        <source>https://dav.example.com/folder/</source>
        <translation>https://dav.example.com/folder/</translation>
    </message>
    <message id="dirEmpty">
        <source>Make sure the folder is empty.</source>
        <translation>Assurez-vous que le dossier est vide.</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>Mot de passe de sauvegarde</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>Définissez un mot de passe pour chiffrer les fichiers de sauvegarde. Laissez vide pour ne pas chiffrer.</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>Mot de passe de sauvegarde défini</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>La sauvegarde est chiffrée</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>Aucun mot de passe de sauvegarde n’est défini. La synchronisation automatique enverrait vos mots de passe de serveurs et vos clés privées sans chiffrement. Définir d’abord un mot de passe de sauvegarde ?</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>Envoyer sans chiffrement</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>Seront remplacés : %1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>Le stockage sécurisé n’a pas conservé le mot de passe.</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>Envoyé sans chiffrement : aucun mot de passe de sauvegarde n’est défini.</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>En-têtes</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>Conteneur</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>Liste des images</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>%1 en cours d'exécution, %2 conteneur(s) arrêté(s).</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>%1 images</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>Aucun conteneur en cours d'exécution.
Causes possibles :
- L'utilisateur de l'installation de Docker n'est pas celui configuré dans l'application.
- La variable d'environnement DOCKER_HOST n'a pas été lue correctement. Vous pouvez l'obtenir en exécutant `echo $DOCKER_HOST` dans le terminal.</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>Nettoyer</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>Nettoyer %1</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>Conteneurs</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>Toutes les données inutilisées seront supprimées, y compris les images, conteneurs, volumes et réseaux.</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>L'ID est vide</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>Forcer</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>Nouveau conteneur</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>Arguments supplémentaires</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>Le moteur est introuvable sur le serveur. Installez-le, définissez DOCKER_HOST ou passez à l'autre moteur ci-dessous.</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>La sortie du moteur n'a pas pu être lue. Le journal de diagnostic contient la sortie complète.</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>Moy. :</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>Processus</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>Le serveur n'est pas connecté.</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>Le processus %1 est déjà terminé.</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>Le processus %1 exécute maintenant une autre commande, il n'a donc pas été arrêté : %2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>Le processus %1 n'a pas été arrêté : %2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>Ni un nom d'hôte ni une adresse : %1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Le port doit être un nombre entre 1 et 65535.</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>Démarrage</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>Arrêt en cours</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>Montage</translation>
    </message>
    <message id="unitTimer">
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message id="unitStart">
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message id="unitStop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="unitRestart">
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message id="unitActions">
        <source>Actions for %1</source>
        <translation>Actions pour %1</translation>
    </message>
    <message id="countdownSeconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="agoDays">
        <source>%1 d</source>
        <translation>%1 j</translation>
    </message>
    <message id="agoHours">
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message id="agoMinutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="agoSeconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="pveNode">
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>Type de plugin</translation>
    </message>
    <message id="pveStart">
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message id="pveStop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>Éteindre</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>Échec de la connexion. Impossible de s'authentifier via Linux PAM avec le nom d'utilisateur et le mot de passe de la configuration du serveur.</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>Cette fonction est encore en phase de test et n'a été testée qu'avec PVE 8+. Utilisez-la avec prudence.</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>Aucune adresse PVE définie</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>Le certificat de l'hôte PVE a changé.
Approuvé : %1
Actuel : %2
N'approuvez le nouveau que si vous savez pourquoi il a changé.</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>Approuver le nouveau certificat</translation>
    </message>
</context>
</TS>
