/*
 * Collects a transfer's paths, key texts and jump server from the stores into one self-contained
 * request.
 */
#include "core/sftp/sftp_req.h"

#include "core/private_key/private_key_store.h"
#include "core/server/server_store.h"
#include "core/store/stores.h"
#include "ssh/ssh_err.h"

namespace corvane {

SftpReq SftpReq::make(const Spi& spi, std::string remotePath, std::string localPath, SftpReqType type,
                      bool recursive) {
    SftpReq r;
    r.spi = spi;
    r.remotePath = std::move(remotePath);
    r.localPath = std::move(localPath);
    r.type = type;
    r.recursive = recursive;
    if (spi.pubKeyId) {
        // Fails before any connection is attempted, since the server record names a key that can't
        // be supplied.
        auto key = Stores::key().fetchOne(*spi.pubKeyId);
        if (!key) throw SSHErr(SSHErrType::noPrivateKey, "key [" + *spi.pubKeyId + "] not found");
        r.privateKey = key->privateKey;
    }
    if (spi.jumpId) {
        // Just one jump server is resolved: a jumpId in the jump record itself is not followed
        // here.
        r.jumpSpi = Stores::server().get<Spi>(*spi.jumpId);
        if (r.jumpSpi && r.jumpSpi->pubKeyId)
            if (auto key = Stores::key().fetchOne(*r.jumpSpi->pubKeyId)) r.jumpPrivateKey = key->privateKey;
    }
    return r;
}

} // namespace corvane
