<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message id="snippet">
        <source>Snippet</source>
        <translation>Cuplikan</translation>
    </message>
    <message id="setting">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message id="license">
        <source>License</source>
        <translation>Lisensi</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message id="madeWithLove">
        <source>Made with ❤️ by %1</source>
        <translation>Dibuat dengan ❤️ oleh %1</translation>
    </message>
    <message id="startupFailed">
        <source>Corvane could not start</source>
        <translation>Corvane tidak dapat dijalankan</translation>
    </message>
    <message id="startupFailedTip">
        <source>Nothing was changed. Fix the cause below and start Corvane again.</source>
        <translation>Tidak ada yang diubah. Perbaiki penyebab di bawah ini, lalu jalankan Corvane lagi.</translation>
    </message>
    <message id="startupKeyStoreUnreachable">
        <source>The secure store that holds Corvane's key is not reachable: %1</source>
        <translation>Penyimpanan aman yang menyimpan kunci Corvane tidak dapat dijangkau: %1</translation>
    </message>
    <message id="startupKeyWrong">
        <source>The key in the secure store does not open Corvane's data in %1</source>
        <translation>Kunci di penyimpanan aman tidak dapat membuka data Corvane di %1</translation>
    </message>
    <message id="startupKeyMissing">
        <source>Corvane's key is missing from the secure store; the data in %1 cannot be opened without it</source>
        <translation>Kunci Corvane tidak ada di penyimpanan aman; data di %1 tidak dapat dibuka tanpa kunci tersebut</translation>
    </message>
    <message id="startupKeyNotKept">
        <source>Failed to init SecureStore</source>
        <translation>Gagal menyiapkan penyimpanan aman</translation>
    </message>
    <message id="startupDataDirUnusable">
        <source>Corvane's data directory cannot be used: %1</source>
        <translation>Direktori data Corvane tidak dapat digunakan: %1</translation>
    </message>
    <message id="percentOfSize">
        <source>%1% of %2</source>
        <translation>%1% dari %2</translation>
    </message>
    <message id="fileTooLarge">
        <source>File '%1' too large %2, max %3</source>
        <translation>Berkas '%1' terlalu besar %2, maks %3</translation>
    </message>
    <message id="dockerStatusRunningFmt">
        <source>%1 container running.</source>
        <translation>%1 kontainer berjalan.</translation>
    </message>
    <message id="spentTime">
        <source>Spent time: %1</source>
        <translation>Waktu yang digunakan: %1</translation>
    </message>
    <message id="switchTo">
        <source>Switch to %1</source>
        <translation>Beralih ke %1</translation>
    </message>
    <message id="needHomeDir">
        <source>The login user has no home directory. On Synology DSM, enable the user home service (Control Panel &gt; User &amp; Group &gt; Advanced &gt; Enable user home service, see https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); on other systems, look up how to create a home directory for the user.</source>
        <translation>Pengguna login tidak memiliki direktori home. Di Synology DSM, aktifkan layanan home pengguna (Panel Kontrol &gt; Pengguna &amp; Grup &gt; Lanjutan &gt; Aktifkan layanan home pengguna, lihat https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); di sistem lain, cari tahu cara membuat direktori home untuk pengguna tersebut.</translation>
    </message>
    <message id="authFailTip">
        <source>Authentication failed, please check whether credentials are correct</source>
        <translation>Autentikasi gagal. Periksa apakah kredensial sudah benar.</translation>
    </message>
    <message id="writeScriptFailTip">
        <source>Writing to the script failed, possibly due to lack of permissions or the directory does not exist.</source>
        <translation>Gagal menulis skrip, mungkin karena izin tidak cukup atau direktorinya tidak ada.</translation>
    </message>
    <message id="noPrivateKeyTip">
        <source>The private key does not exist, it may have been deleted or there is a configuration error.</source>
        <translation>Kunci privat tidak ada. Mungkin sudah dihapus atau ada kesalahan konfigurasi.</translation>
    </message>
    <message id="hostKeyChangedTip">
        <source>The server offered a host key other than the one recorded for it. This happens when the server was reinstalled or its keys were renewed, but it can also mean that someone is intercepting the connection. Compare the offered fingerprint with the one the server's administrator gives you before you trust the new key.</source>
        <translation>Server menawarkan kunci host yang berbeda dari yang tercatat untuknya. Hal ini terjadi jika server dipasang ulang atau kuncinya diperbarui, tetapi bisa juga berarti ada pihak yang menyadap koneksi. Bandingkan sidik jari yang ditawarkan dengan yang diberikan administrator server sebelum Anda memercayai kunci baru.</translation>
    </message>
    <message id="hostKeyEndpoint">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="hostKeyRecorded">
        <source>Recorded key</source>
        <translation>Kunci tercatat</translation>
    </message>
    <message id="hostKeyOffered">
        <source>Offered key</source>
        <translation>Kunci yang ditawarkan</translation>
    </message>
    <message id="trustNewKey">
        <source>Trust the new key</source>
        <translation>Percayai kunci baru</translation>
    </message>
    <message id="hostKeyTrustAsk">
        <source>The host key of %1 has changed. This can mean that someone is intercepting the connection. Trust the new key only if you know why it changed.</source>
        <translation>Kunci host %1 telah berubah. Ini bisa berarti ada pihak yang menyadap koneksi. Percayai kunci baru hanya jika Anda tahu mengapa kunci itu berubah.</translation>
    </message>
    <message id="hostKeyTrusted">
        <source>New host key of %1 recorded, reconnecting</source>
        <translation>Kunci host baru %1 dicatat, menyambung ulang</translation>
    </message>
    <message id="hostKeyTrustFailed">
        <source>The new key was not recorded: %1</source>
        <translation>Kunci baru tidak dicatat: %1</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message id="example">
        <source>Example</source>
        <translation>Contoh</translation>
    </message>
    <message id="host">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="port">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="user">
        <source>User</source>
        <translation>Pengguna</translation>
    </message>
    <message id="tag">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="autoConnect">
        <source>Auto connect</source>
        <translation>Sambung otomatis</translation>
    </message>
    <message id="keyAuth">
        <source>Key Auth</source>
        <translation>Autentikasi kunci</translation>
    </message>
    <message id="system">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message id="jumpServer">
        <source>Jump server</source>
        <translation>Server lompatan</translation>
    </message>
    <message id="more">
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message id="fallbackSshDest">
        <source>Fallback SSH destination</source>
        <translation>Tujuan SSH cadangan</translation>
    </message>
    <message id="remotePath">
        <source>Remote path</source>
        <translation>Jalur jarak jauh</translation>
    </message>
    <message id="install">
        <source>install</source>
        <translation>instalasi</translation>
    </message>
    <message id="envVars">
        <source>Environment variable</source>
        <translation>Variabel lingkungan</translation>
    </message>
    <message id="ignoreCert">
        <source>Ignore certificate</source>
        <translation>Abaikan sertifikat</translation>
    </message>
    <message id="pveIgnoreCertTip">
        <source>Not recommended to enable, beware of security risks! If you are using the default certificate from PVE, you need to enable this option.</source>
        <translation>Tidak disarankan untuk diaktifkan, waspadai risiko keamanan! Jika Anda memakai sertifikat bawaan PVE, Anda perlu mengaktifkan opsi ini.</translation>
    </message>
    <message id="customCmd">
        <source>Custom commands</source>
        <translation>Perintah khusus</translation>
    </message>
    <message id="doc">
        <source>Documentation</source>
        <translation>Dokumentasi</translation>
    </message>
    <message id="disabled">
        <source>Disabled</source>
        <translation>Nonaktif</translation>
    </message>
    <message id="enabled">
        <source>Enabled</source>
        <translation>Aktif</translation>
    </message>
    <message id="cmd">
        <source>Command</source>
        <translation>Perintah</translation>
    </message>
    <message id="specifyDev">
        <source>Specify device</source>
        <translation>Tentukan perangkat</translation>
    </message>
    <message id="specifyDevTip">
        <source>For example, network traffic statistics are by default for all devices. You can specify a particular device here.</source>
        <translation>Misalnya, statistik lalu lintas jaringan secara bawaan mencakup semua perangkat. Anda dapat menentukan perangkat tertentu di sini.</translation>
    </message>
    <message id="temperature">
        <source>Temperature</source>
        <translation>Suhu</translation>
    </message>
    <message id="net">
        <source>Network</source>
        <translation>Jaringan</translation>
    </message>
    <message id="wolTip">
        <source>After configuring WOL (Wake-on-LAN), a WOL request is sent each time the server is connected.</source>
        <translation>Setelah WOL (Wake-on-LAN) diatur, permintaan WOL dikirim setiap kali server disambungkan.</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="import">
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message id="writeScriptTip">
        <source>After connecting to the server, a script will be written to `~/.config/corvane` 
 | `/tmp/corvane` to monitor the system status. You can review the script content.</source>
        <translation>Setelah tersambung ke server, sebuah skrip akan ditulis ke `~/.config/corvane` 
 | `/tmp/corvane` untuk memantau status sistem. Anda dapat memeriksa isi skrip tersebut.</translation>
    </message>
    <message id="useNoPwd">
        <source>No password will be used</source>
        <translation>Tidak ada kata sandi yang akan digunakan</translation>
    </message>
    <message id="sameIdServerExist">
        <source>A server with the same ID already exists</source>
        <translation>Server dengan ID yang sama sudah ada</translation>
    </message>
    <message id="portInvalid">
        <source>The port must be a whole number from 1 to 65535</source>
        <translation>Port harus berupa bilangan bulat dari 1 sampai 65535</translation>
    </message>
    <message id="cmdNameOneLine">
        <source>A custom command name must not contain a line break</source>
        <translation>Nama perintah khusus tidak boleh berisi baris baru</translation>
    </message>
    <message id="serverOrder">
        <source>Server order</source>
        <translation>Urutan server</translation>
    </message>
    <message id="serverDetailOrder">
        <source>Detail page card order</source>
        <translation>Urutan kartu halaman detail</translation>
    </message>
    <message id="reorderKeysTip">
        <source>Ctrl+Up and Ctrl+Down move the selected row</source>
        <translation>Ctrl+Atas dan Ctrl+Bawah memindahkan baris yang dipilih</translation>
    </message>
    <message id="qrFromImageTip">
        <source>Choose a picture of the server’s QR code.</source>
        <translation>Pilih gambar kode QR server.</translation>
    </message>
    <message id="pickImage">
        <source>Choose picture</source>
        <translation>Pilih gambar</translation>
    </message>
    <message id="mem">
        <source>Memory</source>
        <translation>Memori</translation>
    </message>
    <message id="swap">
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message id="disk">
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message id="sensors">
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message id="battery">
        <source>Battery</source>
        <translation>Baterai</translation>
    </message>
    <message id="viewErr">
        <source>See error</source>
        <translation>Lihat galat</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="conn">
        <source>Connection</source>
        <translation>Koneksi</translation>
    </message>
    <message id="read">
        <source>Read</source>
        <translation>Baca</translation>
    </message>
    <message id="write">
        <source>Write</source>
        <translation>Tulis</translation>
    </message>
    <message id="suspend">
        <source>Suspend</source>
        <translation>Tangguhkan</translation>
    </message>
    <message id="shutdown">
        <source>Shutdown</source>
        <translation>Matikan</translation>
    </message>
    <message id="reboot">
        <source>Reboot</source>
        <translation>Mulai ulang</translation>
    </message>
    <message id="suspendTip">
        <source>The suspend function requires root permission and systemd support.</source>
        <translation>Fungsi tangguhkan memerlukan izin root dan dukungan systemd.</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Segarkan</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message id="diskHealth">
        <source>Disk Health</source>
        <translation>Kesehatan Disk</translation>
    </message>
    <message id="used">
        <source>Used</source>
        <translation>Terpakai</translation>
    </message>
    <message id="hour">
        <source>Hours</source>
        <translation>jam</translation>
    </message>
    <message id="uptime">
        <source>Uptime</source>
        <translation>Waktu aktif</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <translation>Isi</translation>
    </message>
    <message id="cpuUser">
        <source>user</source>
        <translation>pengguna</translation>
    </message>
    <message id="cpuIdle">
        <source>idle</source>
        <translation>diam</translation>
    </message>
    <message id="cpuSys">
        <source>sys</source>
        <translation>sistem</translation>
    </message>
    <message id="cpuIo">
        <source>io</source>
        <translation>I/O</translation>
    </message>
    <message id="ofSize">
        <source>of %1</source>
        <translation>dari %1</translation>
    </message>
    <message id="memFree">
        <source>free</source>
        <translation>bebas</translation>
    </message>
    <message id="memAvail">
        <source>avail</source>
        <translation>tersedia</translation>
    </message>
    <message id="swapCached">
        <source>cached</source>
        <translation>di-cache</translation>
    </message>
    <message id="expanded">
        <source>expanded</source>
        <translation>terbuka</translation>
    </message>
    <message id="collapsed">
        <source>collapsed</source>
        <translation>tertutup</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <translation>Urutan</translation>
    </message>
    <message id="netSortDevice">
        <source>device</source>
        <translation>perangkat</translation>
    </message>
    <message id="netSortTrans">
        <source>trans</source>
        <translation>kirim</translation>
    </message>
    <message id="netSortRecv">
        <source>recv</source>
        <translation>terima</translation>
    </message>
    <message id="fan">
        <source>FAN</source>
        <translation>Kipas</translation>
    </message>
    <message id="gpuProcRow">
        <source>PID: %1 - %2 MiB</source>
        <translation>PID: %1 - %2 MiB</translation>
    </message>
    <message id="procMemory">
        <source>Memory: %1</source>
        <translation>Memori: %1</translation>
    </message>
    <message id="procName">
        <source>Process: %1</source>
        <translation>Proses: %1</translation>
    </message>
    <message id="smartPass">
        <source>PASS</source>
        <translation>LULUS</translation>
    </message>
    <message id="smartFail">
        <source>FAIL</source>
        <translation>GAGAL</translation>
    </message>
    <message id="lifeLeft">
        <source>Life left: %1%</source>
        <translation>Sisa umur: %1%</translation>
    </message>
    <message id="smartLifeLeft">
        <source>Life Left: %1%</source>
        <translation>Sisa umur: %1%</translation>
    </message>
    <message id="smartModel">
        <source>Model: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message id="smartSerial">
        <source>Serial: %1</source>
        <translation>Nomor seri: %1</translation>
    </message>
    <message id="smartTemperature">
        <source>Temperature: %1°C</source>
        <translation>Suhu: %1°C</translation>
    </message>
    <message id="smartPowerOn">
        <source>Power On: %1 %2</source>
        <translation>Waktu menyala: %1 %2</translation>
    </message>
    <message id="smartPowerCycle">
        <source>Power Cycle: %1</source>
        <translation>Siklus daya: %1</translation>
    </message>
    <message id="smartLifetimeWrite">
        <source>Lifetime Write: %1 GiB</source>
        <translation>Total tulis: %1 GiB</translation>
    </message>
    <message id="smartLifetimeRead">
        <source>Lifetime Read: %1 GiB</source>
        <translation>Total baca: %1 GiB</translation>
    </message>
    <message id="smartAvgErase">
        <source>Avg. Erase: %1</source>
        <translation>Rata-rata hapus: %1</translation>
    </message>
    <message id="smartUnsafeShutdown">
        <source>Unsafe Shutdown: %1</source>
        <translation>Pematian tidak aman: %1</translation>
    </message>
    <message id="batteryCharging">
        <source>charging</source>
        <translation>mengisi daya</translation>
    </message>
    <message id="batteryDischarging">
        <source>discharging</source>
        <translation>mengosongkan daya</translation>
    </message>
    <message id="batteryFull">
        <source>full</source>
        <translation>penuh</translation>
    </message>
    <message id="batteryUnknown">
        <source>unknown</source>
        <translation>tidak diketahui</translation>
    </message>
    <message id="key">
        <source>Key</source>
        <translation>Kunci</translation>
    </message>
    <message id="value">
        <source>Value</source>
        <translation>Nilai</translation>
    </message>
    <message id="powerFailed">
        <source>%1 failed: %2</source>
        <translation>%1 gagal: %2</translation>
    </message>
    <message id="sudoPwdWrong">
        <source>The sudo password was not accepted</source>
        <translation>Kata sandi sudo tidak diterima</translation>
    </message>
    <message id="exitCode">
        <source>Exit code %1</source>
        <translation>Kode keluar %1</translation>
    </message>
    <message id="note">
        <source>Note</source>
        <translation>Catatan</translation>
    </message>
    <message id="autoRun">
        <source>Auto run</source>
        <translation>Jalankan otomatis</translation>
    </message>
    <message id="supportFmtArgs">
        <source>The following formatting parameters are supported:</source>
        <translation>Parameter format berikut didukung:</translation>
    </message>
    <message id="snippetNameTaken">
        <source>A snippet named "%1" already exists. Choose another name.</source>
        <translation>Cuplikan bernama "%1" sudah ada. Pilih nama lain.</translation>
    </message>
    <message id="privateKey">
        <source>Private Key</source>
        <translation>Kunci Privat</translation>
    </message>
    <message id="app">
        <source>App</source>
        <translation>Aplikasi</translation>
    </message>
    <message id="addSystemPrivateKeyTip">
        <source>Currently private keys don't exist, do you want to add the one that comes with the system (~/.ssh/id_rsa)?</source>
        <translation>Saat ini belum ada kunci privat. Apakah Anda ingin menambahkan kunci bawaan sistem (~/.ssh/id_rsa)?</translation>
    </message>
    <message id="addSystemPrivateKeysTip">
        <source>Currently private keys don't exist, do you want to add one of the keys in ~/.ssh?</source>
        <translation>Saat ini belum ada kunci privat. Apakah Anda ingin menambahkan salah satu kunci di ~/.ssh?</translation>
    </message>
    <message id="wrongPassphrase">
        <source>Wrong passphrase, the key was not saved</source>
        <translation>Frasa sandi salah, kunci tidak disimpan</translation>
    </message>
    <message id="notPrivateKey">
        <source>This is not a private key, it was not saved</source>
        <translation>Ini bukan kunci privat, tidak disimpan</translation>
    </message>
    <message id="keyNameTaken">
        <source>A private key named %1 already exists</source>
        <translation>Kunci privat bernama %1 sudah ada</translation>
    </message>
    <message id="keyUsedBy">
        <source>These servers log in with it: %1</source>
        <translation>Server berikut masuk dengan kunci ini: %1</translation>
    </message>
    <message id="keyFormatUnsupported">
        <source>This key format can't be used here. Save the key in OpenSSH or PEM format and try again</source>
        <translation>Format kunci ini tidak dapat digunakan di sini. Simpan kunci dalam format OpenSSH atau PEM lalu coba lagi</translation>
    </message>
    <message id="editVirtKeys">
        <source>Edit virtual keys</source>
        <translation>Ubah tombol virtual</translation>
    </message>
    <message id="onlyOneLine">
        <source>Only display as one line (scrollable)</source>
        <translation>Tampilkan dalam satu baris (dapat digulir)</translation>
    </message>
    <message id="sshTermHelp">
        <source>When the terminal is scrollable, dragging horizontally can select text. Clicking the keyboard button turns the keyboard on/off. The file icon opens the current path SFTP. The clipboard button copies the content when text is selected, and pastes content from the clipboard into the terminal when no text is selected and there is content on the clipboard. The code icon pastes code snippets into the terminal and executes them.</source>
        <translation>Saat terminal dapat digulir, menyeret secara horizontal dapat memilih teks. Tombol keyboard menyalakan/mematikan keyboard. Ikon file membuka jalur saat ini lewat SFTP. Tombol papan klip menyalin teks yang dipilih, dan menempelkan isi papan klip ke terminal bila tidak ada teks yang dipilih dan papan klip berisi sesuatu. Ikon kode menempelkan cuplikan ke terminal lalu menjalankannya.</translation>
    </message>
    <message id="notPromptAgain">
        <source>Do not prompt again</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message id="disconnected">
        <source>Disconnected</source>
        <translation>Terputus</translation>
    </message>
    <message id="goBackQ">
        <source>Go back?</source>
        <translation>Kembali?</translation>
    </message>
    <message id="virtKeyHelpSFTP">
        <source>Open current directory in SFTP.</source>
        <translation>Buka direktori saat ini lewat SFTP.</translation>
    </message>
    <message id="virtKeyHelpClipboard">
        <source>Copy to the clipboard if the selected terminal is not empty, otherwise paste the content of the clipboard to the terminal.</source>
        <translation>Salin ke papan klip bila ada pilihan di terminal, jika tidak tempelkan isi papan klip ke terminal.</translation>
    </message>
    <message id="virtKeyHelpIME">
        <source>Turn on/off the keyboard</source>
        <translation>Nyalakan/matikan keyboard</translation>
    </message>
    <message id="waitConnection">
        <source>Please wait for the connection to be established.</source>
        <translation>Harap tunggu hingga koneksi terjalin.</translation>
    </message>
    <message id="execute">
        <source>Execute</source>
        <translation>Jalankan</translation>
    </message>
    <message id="openTerminal">
        <source>Open a terminal</source>
        <translation>Buka terminal</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message id="andThen">
        <source> and then </source>
        <translation> lalu </translation>
    </message>
    <message id="exitDirectly">
        <source>Exit directly</source>
        <translation>Langsung keluar</translation>
    </message>
    <message id="okay">
        <source>Okay</source>
        <translation>Oke</translation>
    </message>
    <message id="writ">
        <source>Writ</source>
        <translation>Tulis</translation>
    </message>
    <message id="exec">
        <source>Exec</source>
        <translation>Eksek.</translation>
    </message>
    <message id="group">
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message id="other">
        <source>Other</source>
        <translation>Lainnya</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Ganti semua</translation>
    </message>
    <message id="previous">
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message id="lineCount">
        <source>%1 lines</source>
        <translation>%1 baris</translation>
    </message>
    <message id="cut">
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Pilih semua</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Tugas</translation>
    </message>
    <message id="sftpPreparing">
        <source>Preparing to connect...</source>
        <translation>Bersiap untuk terhubung...</translation>
    </message>
    <message id="sftpSSHConnected">
        <source>SFTP Connected</source>
        <translation>SFTP terhubung</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Unggah</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Tersimpan</translation>
    </message>
    <message id="addedToTaskList">
        <source>Added to task list</source>
        <translation>Ditambahkan ke daftar tugas</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Salin jalur</translation>
    </message>
    <message id="permission">
        <source>Permissions</source>
        <translation>Izin</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message id="decompress">
        <source>Decompress</source>
        <translation>Ekstrak</translation>
    </message>
    <message id="folder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="goto">
        <source>Go to</source>
        <translation>Buka</translation>
    </message>
    <message id="path">
        <source>Path</source>
        <translation>Jalur</translation>
    </message>
    <message id="inner">
        <source>Inner</source>
        <translation>Internal</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
    <message id="sftpRmrDirSummary">
        <source>Use `rm -r` to delete a folder in SFTP.</source>
        <translation>Gunakan `rm -r` untuk menghapus folder di SFTP.</translation>
    </message>
    <message id="dl2Local">
        <source>Download %1 to local?</source>
        <translation>Unduh %1 ke perangkat ini?</translation>
    </message>
    <message id="keepForeground">
        <source>Keep app foreground!</source>
        <translation>Biarkan aplikasi tetap di latar depan!</translation>
    </message>
    <message id="unsupportFile">
        <source>Unsupport file: %1</source>
        <translation>Berkas tidak didukung: %1</translation>
    </message>
    <message id="sync">
        <source>Synchronize</source>
        <translation>Sinkronisasi</translation>
    </message>
    <message id="backupTip">
        <source>The exported data can be encrypted with password. 
Please keep it safe.</source>
        <translation>Data yang diekspor dapat dienkripsi dengan kata sandi. 
Simpan baik-baik.</translation>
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
        <translation>Pulihkan</translation>
    </message>
    <message id="backup">
        <source>Backup</source>
        <translation>Cadangan</translation>
    </message>
    <message id="clipboard">
        <source>Clipboard</source>
        <translation>Papan klip</translation>
    </message>
    <message id="autoBackupConflict">
        <source>Only one automatic backup can be turned on at the same time.</source>
        <translation>Hanya satu pencadangan otomatis yang dapat diaktifkan dalam satu waktu.</translation>
    </message>
    <message id="webdavSettingEmpty">
        <source>WebDav setting is empty</source>
        <translation>Pengaturan WebDAV kosong</translation>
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
        <translation>Pastikan folder kosong.</translation>
    </message>
    <message id="backupPassword">
        <source>Backup password</source>
        <translation>Kata sandi cadangan</translation>
    </message>
    <message id="backupPasswordTip">
        <source>Set a password to encrypt backup files. Leave empty to disable encryption.</source>
        <translation>Atur kata sandi untuk mengenkripsi file cadangan. Biarkan kosong untuk menonaktifkan enkripsi.</translation>
    </message>
    <message id="backupPasswordSet">
        <source>Backup password set</source>
        <translation>Kata sandi cadangan sudah diatur</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message id="backupEncrypted">
        <source>Backup is encrypted</source>
        <translation>Cadangan dienkripsi</translation>
    </message>
    <message id="syncInClear">
        <source>No backup password is set. Automatic sync would upload your server passwords and private keys unencrypted. Set a backup password first?</source>
        <translation>Belum ada kata sandi cadangan. Sinkronisasi otomatis akan mengunggah kata sandi server dan kunci privat Anda tanpa enkripsi. Atur kata sandi cadangan terlebih dahulu?</translation>
    </message>
    <message id="setPassword">
        <source>Set password</source>
        <translation>Atur kata sandi</translation>
    </message>
    <message id="uploadUnencrypted">
        <source>Upload unencrypted</source>
        <translation>Unggah tanpa enkripsi</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Belum diatur</translation>
    </message>
    <message id="importReplaces">
        <source>These will be replaced: %1</source>
        <translation>Ini akan diganti: %1</translation>
    </message>
    <message id="secureStoreRefused">
        <source>The secure store did not keep the password.</source>
        <translation>Penyimpanan aman tidak menyimpan kata sandi.</translation>
    </message>
    <message id="syncUnencrypted">
        <source>Uploaded unencrypted: no backup password is set.</source>
        <translation>Diunggah tanpa enkripsi: belum ada kata sandi cadangan.</translation>
    </message>
    <message id="network">
        <source>Network</source>
        <translation>Jaringan</translation>
    </message>
    <message id="headers">
        <source>Headers</source>
        <translation>Header</translation>
    </message>
    <message id="container">
        <source>Container</source>
        <translation>Kontainer</translation>
    </message>
    <message id="imagesList">
        <source>Images list</source>
        <translation>Daftar image</translation>
    </message>
    <message id="dockerStatusRunningAndStoppedFmt">
        <source>%1 running, %2 container stopped.</source>
        <translation>%1 berjalan, %2 kontainer berhenti.</translation>
    </message>
    <message id="dockerImagesFmt">
        <source>%1 images</source>
        <translation>%1 image</translation>
    </message>
    <message id="dockerEmptyRunningItems">
        <source>There are no running containers.
This could be because:
- The Docker installation user is not the same as the username configured within the App.
- The environment variable DOCKER_HOST was not read correctly. You can get it by running `echo $DOCKER_HOST` in the terminal.</source>
        <translation>Tidak ada kontainer yang berjalan.
Kemungkinan penyebabnya:
- Pengguna yang memasang Docker berbeda dengan nama pengguna yang diatur di aplikasi.
- Variabel lingkungan DOCKER_HOST tidak terbaca dengan benar. Anda bisa melihatnya dengan menjalankan `echo $DOCKER_HOST` di terminal.</translation>
    </message>
    <message id="prune">
        <source>Prune</source>
        <translation>Bersihkan</translation>
    </message>
    <message id="pruneWhat">
        <source>Prune %1</source>
        <translation>Bersihkan %1</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Image</translation>
    </message>
    <message id="containers">
        <source>Containers</source>
        <translation>Kontainer</translation>
    </message>
    <message id="volumes">
        <source>Volumes</source>
        <translation>Volume</translation>
    </message>
    <message id="pruneSystemTip">
        <source>This will remove all unused data, including images, containers, volumes, and networks.</source>
        <translation>Ini akan menghapus semua data yang tidak terpakai, termasuk image, kontainer, volume, dan jaringan.</translation>
    </message>
    <message id="start">
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message id="stop">
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>Mulai ulang</translation>
    </message>
    <message id="terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="running">
        <source>Running</source>
        <translation>Berjalan</translation>
    </message>
    <message id="stopped">
        <source>Stopped</source>
        <translation>Berhenti</translation>
    </message>
    <message id="idIsNull">
        <source>Id is null</source>
        <translation>ID kosong</translation>
    </message>
    <message id="force">
        <source>Force</source>
        <translation>Paksa</translation>
    </message>
    <message id="newContainer">
        <source>New container</source>
        <translation>Kontainer baru</translation>
    </message>
    <message id="image">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="extraArgs">
        <source>Extra arguments</source>
        <translation>Argumen tambahan</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message id="run">
        <source>Run</source>
        <translation>Jalankan</translation>
    </message>
    <message id="containerNotInstalledTip">
        <source>The engine was not found on the server. Install it, set DOCKER_HOST, or switch to the other engine below.</source>
        <translation>Engine tidak ditemukan di server. Pasang engine tersebut, atur DOCKER_HOST, atau beralih ke engine lain di bawah.</translation>
    </message>
    <message id="containerParseTip">
        <source>The engine's output could not be read. The diagnostics log holds the whole output.</source>
        <translation>Keluaran engine tidak dapat dibaca. Log diagnostik berisi keluaran lengkapnya.</translation>
    </message>
    <message id="pingAvg">
        <source>Avg:</source>
        <translation>Rata-rata:</translation>
    </message>
    <message id="process">
        <source>Process</source>
        <translation>Proses</translation>
    </message>
    <message id="procNoConn">
        <source>The server is not connected.</source>
        <translation>Server tidak terhubung.</translation>
    </message>
    <message id="procGone">
        <source>Process %1 has already ended.</source>
        <translation>Proses %1 sudah berakhir.</translation>
    </message>
    <message id="procPidReused">
        <source>Process %1 now runs another command, so it was not stopped: %2</source>
        <translation>Proses %1 kini menjalankan perintah lain, jadi tidak dihentikan: %2</translation>
    </message>
    <message id="procStopFailed">
        <source>Process %1 was not stopped: %2</source>
        <translation>Proses %1 tidak dihentikan: %2</translation>
    </message>
    <message id="iperfBadHost">
        <source>Not a host name or address: %1</source>
        <translation>Bukan nama host atau alamat: %1</translation>
    </message>
    <message id="iperfBadPort">
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port harus berupa angka dari 1 sampai 65535.</translation>
    </message>
    <message id="systemd">
        <source>Systemd</source>
        <translation>Systemd</translation>
    </message>
    <message id="unitActive">
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message id="unitInactive">
        <source>Inactive</source>
        <translation>Tidak aktif</translation>
    </message>
    <message id="unitFailed">
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message id="unitActivating">
        <source>Activating</source>
        <translation>Sedang diaktifkan</translation>
    </message>
    <message id="unitDeactivating">
        <source>Deactivating</source>
        <translation>Sedang dinonaktifkan</translation>
    </message>
    <message id="unitService">
        <source>Service</source>
        <translation>Layanan</translation>
    </message>
    <message id="unitSocket">
        <source>Socket</source>
        <translation>Soket</translation>
    </message>
    <message id="unitMount">
        <source>Mount</source>
        <translation>Mount</translation>
    </message>
    <message id="unitTimer">
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message id="unitStart">
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message id="unitStop">
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message id="unitRestart">
        <source>Restart</source>
        <translation>Mulai ulang</translation>
    </message>
    <message id="unitStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="unitActions">
        <source>Actions for %1</source>
        <translation>Tindakan untuk %1</translation>
    </message>
    <message id="countdownSeconds">
        <source>%1 s</source>
        <translation>%1 dtk</translation>
    </message>
    <message id="agoDays">
        <source>%1 d</source>
        <translation>%1 hr</translation>
    </message>
    <message id="agoHours">
        <source>%1 h</source>
        <translation>%1 jam</translation>
    </message>
    <message id="agoMinutes">
        <source>%1 min</source>
        <translation>%1 mnt</translation>
    </message>
    <message id="agoSeconds">
        <source>%1 s</source>
        <translation>%1 dtk</translation>
    </message>
    <message id="pveNode">
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message id="pveStorage">
        <source>Storage</source>
        <translation>Penyimpanan</translation>
    </message>
    <message id="pveStopped">
        <source>Stopped</source>
        <translation>Berhenti</translation>
    </message>
    <message id="pveTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="pveNotAvailable">
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message id="pvePlugInType">
        <source>Insertion Type</source>
        <translation>Jenis plugin</translation>
    </message>
    <message id="pveStart">
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message id="pveStop">
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message id="pveReboot">
        <source>Reboot</source>
        <translation>Mulai ulang</translation>
    </message>
    <message id="pveShutdown">
        <source>Shutdown</source>
        <translation>Matikan</translation>
    </message>
    <message id="pveLoginFailed">
        <source>Login failed. Unable to authenticate with username/password from server configuration for Linux PAM login.</source>
        <translation>Login gagal. Tidak dapat mengautentikasi dengan nama pengguna/kata sandi dari konfigurasi server untuk login Linux PAM.</translation>
    </message>
    <message id="pveVersionLow">
        <source>This feature is currently in the testing phase and has only been tested on PVE 8+. Please use it with caution.</source>
        <translation>Fitur ini masih dalam tahap pengujian dan baru diuji pada PVE 8+. Gunakan dengan hati-hati.</translation>
    </message>
    <message id="pveAddrNull">
        <source>PVE address is null</source>
        <translation>Alamat PVE belum diatur</translation>
    </message>
    <message id="pveCertChanged">
        <source>The certificate of the PVE host has changed.
Trusted: %1
Now: %2
Trust the new one only if you know why it changed.</source>
        <translation>Sertifikat host PVE telah berubah.
Dipercaya: %1
Sekarang: %2
Percayai yang baru hanya jika Anda tahu alasan perubahannya.</translation>
    </message>
    <message id="pveTrustNewCert">
        <source>Trust the new certificate</source>
        <translation>Percayai sertifikat baru</translation>
    </message>
</context>
</TS>
