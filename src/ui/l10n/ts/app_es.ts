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
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>No se puede acceder al almacén seguro que guarda la clave de Corvane: %1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>La clave del almacén seguro no abre los datos de Corvane en %1</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>Falta la clave de Corvane en el almacén seguro; sin ella no se pueden abrir los datos de %1</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>No se pudo inicializar el almacén seguro</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>No se puede usar el directorio de datos de Corvane: %1</translation>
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
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>El usuario de inicio de sesión no tiene directorio personal. En Synology DSM, active el servicio de inicio de usuario (Panel de control &gt; Usuario y grupo &gt; Avanzado &gt; Habilitar servicio de inicio de usuario; consulte https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); en otros sistemas, busque cómo crear un directorio personal para el usuario.</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>Error de autenticación. Compruebe que las credenciales sean correctas.</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>No se pudo escribir el script; puede que falten permisos o que el directorio no exista.</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>La clave privada no existe; puede que se haya eliminado o que haya un error de configuración.</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>El servidor ofreció una clave de host distinta de la registrada para él. Esto ocurre cuando el servidor se ha reinstalado o se han renovado sus claves, pero también puede significar que alguien está interceptando la conexión. Compara la huella ofrecida con la que te indique el administrador del servidor antes de confiar en la nueva clave.</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>Clave registrada</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>Clave ofrecida</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>Confiar en la nueva clave</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>La clave de host de %1 ha cambiado. Esto puede significar que alguien está interceptando la conexión. Confía en la nueva clave solo si sabes por qué ha cambiado.</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>Nueva clave de host de %1 registrada, reconectando</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>No se registró la nueva clave: %1</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>Conectar automáticamente</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>Autenticación por clave</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message id="jumpServer">
        <source>Jump server</source>
        <translation>Servidor de salto</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>Destino SSH alternativo</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>Ruta remota</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>instalación</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>Variable de entorno</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>Ignorar certificado</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>No se recomienda activarlo: ¡cuidado con los riesgos de seguridad! Si usa el certificado predeterminado de PVE, debe activar esta opción.</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Comandos personalizados</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>Especificar dispositivo</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>Por ejemplo, las estadísticas de tráfico de red incluyen por defecto todos los dispositivos. Aquí puede indicar uno concreto.</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>Tras configurar WOL (Wake-on-LAN), se envía una solicitud WOL cada vez que se conecta con el servidor.</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>Tras conectar con el servidor, se escribirá un script en `~/.config/corvane` 
 | `/tmp/corvane` para supervisar el estado del sistema. Puede revisar su contenido.</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>No se usará ninguna contraseña</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>Ya existe un servidor con el mismo ID</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>El puerto debe ser un número entero entre 1 y 65535</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>El nombre de un comando personalizado no puede contener saltos de línea</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>Orden de servidores</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>Orden de las tarjetas de la página de detalles</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+Arriba y Ctrl+Abajo mueven la fila seleccionada</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>Elija una imagen con el código QR del servidor.</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Sensores</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>Ver error</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Lectura</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Escritura</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>Apagar</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>La suspensión requiere permisos de root y soporte de systemd.</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Salud del disco</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>horas</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Tiempo activo</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>usuario</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>inactivo</translation>
    </message>
    <message id="cpuSys">
        <source>sys</source>
        <translation>sistema</translation>
    </message>
    <message id="cpuIo">
        <source>io</source>
        <translation>E/S</translation>
    </message>
    <message id="ofSize">
        <source>of %1</source>
        <translation>de %1</translation>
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
        <translation>en caché</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>expandido</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>contraído</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Orden</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>dispositivo</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>envío</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>recepción</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>Ventilador</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID: %1 - %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>Memoria: %1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>Proceso: %1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>FALLO</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>Vida restante: %1 %</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>Vida restante: %1 %</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>Modelo: %1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>N.º de serie: %1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>Temperatura: %1 °C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>Encendido: %1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>Ciclos de encendido: %1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>Escritura total: %1 GiB</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>Lectura total: %1 GiB</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>Borrados medios: %1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>Apagados inseguros: %1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>cargando</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>descargando</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>completa</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>«%1» no se completó: %2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>La contraseña de sudo no fue aceptada</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>Código de salida %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>Ejecución automática</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>Se admiten los siguientes parámetros de formato:</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>Ya existe un fragmento llamado «%1». Elige otro nombre.</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>Clave privada</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>Todavía no hay claves privadas. ¿Quieres añadir la del sistema (~/.ssh/id_rsa)?</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>Todavía no hay claves privadas. ¿Quieres añadir una de las claves de ~/.ssh?</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>Frase de contraseña incorrecta; la clave no se guardó</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>No es una clave privada; no se guardó</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>Ya existe una clave privada llamada %1</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>Estos servidores inician sesión con ella: %1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>Este formato de clave no se puede usar aquí. Guarda la clave en formato OpenSSH o PEM e inténtalo de nuevo</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>Editar teclas virtuales</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>Mostrar en una sola línea (desplazable)</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>Cuando el terminal se puede desplazar, arrastrar en horizontal permite seleccionar texto. El botón del teclado muestra u oculta el teclado. El icono de archivo abre la ruta actual por SFTP. El botón del portapapeles copia el texto seleccionado y, si no hay nada seleccionado y el portapapeles tiene contenido, lo pega en el terminal. El icono de código pega fragmentos en el terminal y los ejecuta.</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>¿Volver atrás?</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>Abrir el directorio actual por SFTP.</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>Si hay texto seleccionado en el terminal, lo copia al portapapeles; si no, pega en el terminal el contenido del portapapeles.</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>Mostrar u ocultar el teclado</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>Espera a que se establezca la conexión.</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>Abrir un terminal</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation> y luego </translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>Salir directamente</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>De acuerdo</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>Escr.</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>Ejec.</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Tareas</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>Preparando la conexión...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP conectado</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>Añadido a la lista de tareas</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>Descomprimir</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>Interno</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>Usar `rm -r` para eliminar una carpeta en SFTP.</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>¿Descargar %1 a este dispositivo?</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>¡Mantén la aplicación en primer plano!</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>Archivo no compatible: %1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>Los datos exportados se pueden cifrar con una contraseña. 
Guárdalos en un lugar seguro.</translation>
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
        <translation>Manual</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>Solo se puede activar una copia de seguridad automática a la vez.</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>La configuración de WebDAV está vacía</translation>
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
        <translation>Asegúrate de que la carpeta esté vacía.</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>Contraseña de la copia</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>Establece una contraseña para cifrar las copias de seguridad. Déjala vacía para no cifrarlas.</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>Contraseña de copia establecida</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>La copia de seguridad está cifrada</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>No hay contraseña de copia de seguridad. La sincronización automática subiría sin cifrar las contraseñas de tus servidores y tus claves privadas. ¿Establecer antes una contraseña?</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>Subir sin cifrar</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Sin establecer</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>Se reemplazarán: %1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>El almacén seguro no guardó la contraseña.</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>Se sube sin cifrar: no hay contraseña de copia de seguridad.</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>Cabeceras</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>Contenedor</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>Lista de imágenes</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>%1 en ejecución, %2 contenedor(es) detenido(s).</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>%1 imágenes</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>No hay contenedores en ejecución.
Puede deberse a que:
- El usuario con el que se instaló Docker no es el mismo que el configurado en la aplicación.
- La variable de entorno DOCKER_HOST no se leyó correctamente. Puede obtenerla ejecutando `echo $DOCKER_HOST` en el terminal.</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>Limpiar</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>Limpiar %1</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>Contenedores</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>Volúmenes</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>Esto eliminará todos los datos sin usar, incluidas imágenes, contenedores, volúmenes y redes.</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>El ID está vacío</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>Forzar</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>Nuevo contenedor</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>Argumentos adicionales</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>No se encontró el motor en el servidor. Instálelo, configure DOCKER_HOST o cambie al otro motor más abajo.</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>No se pudo leer la salida del motor. El registro de diagnóstico contiene la salida completa.</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>Prom.:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>El servidor no está conectado.</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>El proceso %1 ya ha terminado.</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>El proceso %1 ahora ejecuta otro comando, así que no se detuvo: %2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>No se pudo detener el proceso %1: %2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>No es un nombre de host ni una dirección: %1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>El puerto debe ser un número entre 1 y 65535.</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>Iniciándose</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>Deteniéndose</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>Montaje</translation>
    </message>
    <message id="unitTimer">
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message id="unitStart">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="unitStop">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="unitRestart">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="unitActions">
        <source>Actions for %1</source>
        <translation>Acciones para %1</translation>
    </message>
    <message id="countdownSeconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="agoDays">
        <source>%1 d</source>
        <translation>%1 d</translation>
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
        <translation>Nodo</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>Tipo de plugin</translation>
    </message>
    <message id="pveStart">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="pveStop">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>Apagar</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>Error al iniciar sesión. No se pudo autenticar con el usuario y la contraseña de la configuración del servidor mediante Linux PAM.</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>Esta función está en fase de pruebas y solo se ha probado con PVE 8+. Úsala con precaución.</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>No hay ninguna dirección de PVE</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>El certificado del host PVE ha cambiado.
De confianza: %1
Ahora: %2
Confía en el nuevo solo si sabes por qué ha cambiado.</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>Confiar en el nuevo certificado</translation>
    </message>
</context>
</TS>
