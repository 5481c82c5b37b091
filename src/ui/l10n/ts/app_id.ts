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
</context>
</TS>
