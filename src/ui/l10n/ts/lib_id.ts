<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message id="fail">
        <source>Failure</source>
        <translation>Gagal</translation>
    </message>
    <message id="pwd">
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Berhasil</translation>
    </message>
    <message id="empty">
        <source>Empty</source>
        <translation>Kosong</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="attention">
        <source>Attention</source>
        <translation>Perhatian</translation>
    </message>
    <message id="log">
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message id="askClearLogs">
        <source>Clear logs?</source>
        <translation>Hapus log?</translation>
    </message>
    <message id="authRequired">
        <source>Authentication required</source>
        <translation>Autentikasi diperlukan</translation>
    </message>
    <message id="unlock">
        <source>Unlock</source>
        <translation>Buka kunci</translation>
    </message>
    <message id="loadingTimeout">
        <source>Timed out after %1 s</source>
        <translation>Waktu habis setelah %1 dtk</translation>
    </message>
    <message id="askContinue">
        <source>%1. Continue?</source>
        <translation>%1. Lanjutkan?</translation>
    </message>
    <message id="actionAndAction">
        <source>%1 and then %2?</source>
        <translation>%1 lalu %2?</translation>
    </message>
    <message id="notExistFmt">
        <source>%1 not exist</source>
        <translation>%1 tidak ada</translation>
    </message>
    <message id="versionHasUpdate">
        <source>Found: v1.0.%1, click to update</source>
        <translation>Ditemukan: v1.0.%1, klik untuk memperbarui</translation>
    </message>
    <message id="versionUpdated">
        <source>Current: v1.0.1206, is up to date</source>
        <translation>Saat ini: v1.0.1206, sudah terbaru</translation>
    </message>
    <message id="versionUnknownUpdate">
        <source>Current: v1.0.1206, click to check updates</source>
        <translation>Saat ini: v1.0.1206, klik untuk memeriksa pembaruan</translation>
    </message>
    <message id="canceled">
        <source>Canceled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Kesalahan tidak diketahui</translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Memuat</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="minimize">
        <source>Minimize</source>
        <translation>Minimalkan</translation>
    </message>
    <message id="maximize">
        <source>Maximize</source>
        <translation>Maksimalkan</translation>
    </message>
</context>
</TS>
