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
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>Não é possível acessar o armazenamento seguro que guarda a chave do Corvane: %1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>A chave no armazenamento seguro não abre os dados do Corvane em %1</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>A chave do Corvane não está no armazenamento seguro; sem ela, os dados em %1 não podem ser abertos</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>Falha ao inicializar o armazenamento seguro</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>Não é possível usar o diretório de dados do Corvane: %1</translation>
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
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>O utilizador de início de sessão não tem pasta pessoal. No Synology DSM, ative o serviço de pasta pessoal do utilizador (Painel de Controlo &gt; Utilizador e Grupo &gt; Avançado &gt; Ativar serviço de pasta pessoal do utilizador; consulte https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); noutros sistemas, procure saber como criar uma pasta pessoal para o utilizador.</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>A autenticação falhou. Verifique se as credenciais estão corretas.</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>Não foi possível escrever o script; talvez faltem permissões ou o diretório não exista.</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>A chave privada não existe; pode ter sido eliminada ou existe um erro de configuração.</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>O servidor apresentou uma chave de host diferente da que está registada para ele. Isto acontece quando o servidor foi reinstalado ou as suas chaves foram renovadas, mas também pode significar que alguém está a intercetar a ligação. Compare a impressão digital apresentada com a que o administrador do servidor lhe indicar antes de confiar na nova chave.</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>Chave registada</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>Chave apresentada</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>Confiar na nova chave</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>A chave de host de %1 mudou. Isto pode significar que alguém está a intercetar a ligação. Confie na nova chave apenas se souber porque mudou.</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>Nova chave de host de %1 registada, a religar</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>A nova chave não foi registada: %1</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>Ligar automaticamente</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>Autenticação por chave</translation>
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
        <translation>Mais</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>Destino SSH alternativo</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>Caminho remoto</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>instalação</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>Variável de ambiente</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>Ignorar certificado</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>Não é recomendado ativar; atenção aos riscos de segurança! Se estiver a usar o certificado predefinido do PVE, tem de ativar esta opção.</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Comandos personalizados</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>Ativado</translation>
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
        <translation>Por exemplo, as estatísticas de tráfego de rede abrangem por predefinição todos os dispositivos. Pode especificar aqui um dispositivo.</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>Depois de configurar o WOL (Wake-on-LAN), é enviado um pedido WOL sempre que a ligação ao servidor é feita.</translation>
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
        <translation>Depois de ligar ao servidor, será escrito um script em `~/.config/corvane` 
 | `/tmp/corvane` para monitorizar o estado do sistema. Pode rever o conteúdo do script.</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>Não será usada nenhuma palavra-passe</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>Já existe um servidor com o mesmo ID</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>A porta tem de ser um número inteiro de 1 a 65535</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>O nome de um comando personalizado não pode conter quebras de linha</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>Ordem dos servidores</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>Ordem dos cartões da página de detalhes</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+Cima e Ctrl+Baixo movem a linha selecionada</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>Escolha uma imagem com o código QR do servidor.</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>Escolher imagem</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>Memória</translation>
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
        <translation>Bateria</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>Ver erro</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Leitura</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Escrita</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>Desligar</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>A suspensão requer permissão de root e suporte a systemd.</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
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
        <translation>Saúde do disco</translation>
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
        <translation>Tempo ativo</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>usuário</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>ocioso</translation>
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
        <translation>livre</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>disponível</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>em cache</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>expandido</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>recolhido</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Ordenação</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>dispositivo</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>envio</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>recepção</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>Ventoinha</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID: %1 - %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>Memória: %1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>Processo: %1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>FALHA</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>Vida restante: %1%</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>Vida restante: %1%</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>Modelo: %1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>Nº de série: %1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>Temperatura: %1 °C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>Tempo ligado: %1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>Ciclos de energia: %1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>Total gravado: %1 GiB</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>Total lido: %1 GiB</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>Apagamentos médios: %1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>Desligamentos inseguros: %1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>carregando</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>descarregando</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>completa</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>Falha em “%1”: %2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>A senha do sudo não foi aceita</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>Código de saída %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>Execução automática</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>São suportados os seguintes parâmetros de formatação:</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>Já existe um excerto chamado "%1". Escolha outro nome.</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>Chave privada</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>Ainda não há chaves privadas. Deseja adicionar a chave do sistema (~/.ssh/id_rsa)?</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>Ainda não há chaves privadas. Deseja adicionar uma das chaves de ~/.ssh?</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>Frase secreta incorreta; a chave não foi guardada</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>Isto não é uma chave privada; não foi guardada</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>Já existe uma chave privada chamada %1</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>Estes servidores iniciam sessão com ela: %1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>Este formato de chave não pode ser usado aqui. Guarde a chave em formato OpenSSH ou PEM e tente novamente</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>Editar teclas virtuais</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>Mostrar numa só linha (rolável)</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>Quando o terminal é rolável, arrastar na horizontal seleciona texto. O botão do teclado mostra ou oculta o teclado. O ícone de arquivo abre o caminho atual via SFTP. O botão da área de transferência copia o texto selecionado e, quando nada está selecionado e há conteúdo na área de transferência, cola esse conteúdo no terminal. O ícone de código cola snippets no terminal e os executa.</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>Voltar?</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>Abrir o diretório atual via SFTP.</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>Copia a seleção do terminal para a área de transferência se não estiver vazia; caso contrário, cola no terminal o conteúdo da área de transferência.</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>Mostrar/ocultar o teclado</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>Aguarde até que a conexão seja estabelecida.</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>Executar</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>Abrir um terminal</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation> e depois </translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>Sair diretamente</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>Certo</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>Escr.</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>Exec.</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Substituir tudo</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>%1 linhas</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Tarefas</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>Preparando a conexão...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP conectado</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>Adicionado à lista de tarefas</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>Descompactar</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>Ir para</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>Interno</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>Usar `rm -r` para excluir uma pasta no SFTP.</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>Baixar %1 para este dispositivo?</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>Mantenha o app em primeiro plano!</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>Arquivo não suportado: %1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>Os dados exportados podem ser criptografados com senha. 
Guarde-os em local seguro.</translation>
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
        <translation>Backup</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>Só é possível ativar um backup automático por vez.</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>A configuração do WebDAV está vazia</translation>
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
        <translation>Verifique se a pasta está vazia.</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>Senha do backup</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>Defina uma senha para criptografar os arquivos de backup. Deixe em branco para desativar a criptografia.</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>Senha do backup definida</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>O backup está criptografado</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>Nenhuma senha de backup está definida. A sincronização automática enviaria as senhas dos seus servidores e suas chaves privadas sem criptografia. Definir uma senha de backup primeiro?</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>Definir senha</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>Enviar sem criptografia</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Não definida</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>Estes serão substituídos: %1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>O armazenamento seguro não guardou a senha.</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>Enviado sem criptografia: nenhuma senha de backup definida.</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>Cabeçalhos</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>Contentor</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>Lista de imagens</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>%1 em execução, %2 contentor(es) parado(s).</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>%1 imagens</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>Não há contentores em execução.
Isto pode acontecer porque:
- O utilizador da instalação do Docker não é o mesmo configurado na aplicação.
- A variável de ambiente DOCKER_HOST não foi lida corretamente. Pode obtê-la executando `echo $DOCKER_HOST` no terminal.</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>Limpar</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>Limpar %1</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>Contentores</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>Isto irá remover todos os dados não utilizados, incluindo imagens, contentores, volumes e redes.</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Em execução</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>O ID está vazio</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>Forçar</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>Novo contentor</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>Argumentos adicionais</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>O motor não foi encontrado no servidor. Instale-o, defina DOCKER_HOST ou mude para o outro motor abaixo.</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>Não foi possível ler a saída do motor. O registo de diagnóstico contém a saída completa.</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>Média:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>O servidor não está conectado.</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>O processo %1 já terminou.</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>O processo %1 agora executa outro comando, por isso não foi parado: %2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>O processo %1 não foi parado: %2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>Não é um nome de host nem um endereço: %1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>A porta deve ser um número de 1 a 65535.</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>A iniciar</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>A parar</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>Montagem</translation>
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
        <translation>Parar</translation>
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
        <translation>Ações para %1</translation>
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
        <translation>Nó</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>Indisponível</translation>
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
        <translation>Parar</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>Desligar</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>Falha no login. Não foi possível autenticar com o usuário e a senha da configuração do servidor via Linux PAM.</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>Este recurso está em fase de testes e só foi testado no PVE 8+. Use com cautela.</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>Nenhum endereço do PVE definido</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>O certificado do host PVE mudou.
Confiável: %1
Agora: %2
Confie no novo somente se souber por que ele mudou.</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>Confiar no novo certificado</translation>
    </message>
</context>
</TS>
