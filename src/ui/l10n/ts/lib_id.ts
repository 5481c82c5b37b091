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
    <message id="cryptorPasswordEmpty">
        <source>Password cannot be empty</source>
        <translation>Kata sandi tidak boleh kosong</translation>
    </message>
    <message id="cryptorDataEmpty">
        <source>Data cannot be empty</source>
        <translation>Data tidak boleh kosong</translation>
    </message>
    <message id="cryptorEncryptedEmpty">
        <source>Encrypted data cannot be empty</source>
        <translation>Data terenkripsi tidak boleh kosong</translation>
    </message>
    <message id="cryptorWrongPassword">
        <source>Failed to decrypt: incorrect password or corrupted data</source>
        <translation>Gagal mendekripsi: kata sandi salah atau data rusak</translation>
    </message>
    <message id="cryptorInvalidBase64">
        <source>Failed to decrypt: invalid Base64 format</source>
        <translation>Gagal mendekripsi: format Base64 tidak valid</translation>
    </message>
    <message id="cryptorFailed">
        <source>Failed to decrypt: %1</source>
        <translation>Gagal mendekripsi: %1</translation>
    </message>
    <message id="backupNoPassword">
        <source>Backup is encrypted but no password provided</source>
        <translation>Cadangan terenkripsi tetapi kata sandi tidak diberikan</translation>
    </message>
    <message id="backupInvalid">
        <source>Invalid backup: %1</source>
        <translation>Cadangan tidak valid: %1</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Backup not written: %1</source>
        <translation>Cadangan tidak tertulis: %1</translation>
    </message>
    <message id="backupRestoreRefused">
        <source>Restore refused by the data store; nothing was changed</source>
        <translation>Penyimpanan data menolak pemulihan; tidak ada yang diubah</translation>
    </message>
    <message id="syncNoRemote">
        <source>No remote storage available</source>
        <translation>Tidak ada penyimpanan jarak jauh</translation>
    </message>
    <message id="syncDownloadFailed">
        <source>Downloading the cloud backup failed; nothing was uploaded: %1</source>
        <translation>Gagal mengunduh cadangan cloud; tidak ada yang diunggah: %1</translation>
    </message>
    <message id="syncRemoteUnreadable">
        <source>The cloud backup could not be read; nothing was uploaded: %1</source>
        <translation>Cadangan cloud tidak dapat dibaca; tidak ada yang diunggah: %1</translation>
    </message>
    <message id="syncUploadFailed">
        <source>Uploading the backup failed: %1</source>
        <translation>Gagal mengunggah cadangan: %1</translation>
    </message>
    <message id="webdavTestFailed">
        <source>Connection test failed: %1</source>
        <translation>Uji koneksi gagal: %1</translation>
    </message>
</context>
</TS>
