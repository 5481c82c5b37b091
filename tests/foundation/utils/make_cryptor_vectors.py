#!/usr/bin/env python3
# Prints the known-answer envelopes of cryptor_test.cpp, made with Python's
# `cryptography` package (Debian: python3-cryptography) independently of the
# app's OpenSSL code: PBKDF2-HMAC-SHA256 (100000 rounds, 32 bytes), AES-256-GCM
# with empty associated data, magic + salt + nonce + ciphertext + tag, Base64.
import base64
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC
from cryptography.hazmat.primitives.ciphers.aead import AESGCM

MAGIC = b"NOXA_ENC_V01"
CASES = [
    ("pass", bytes(range(32)), bytes(range(100, 112)), '{"version":2}'),
    ("Pässwörd ✓", bytes([0xA5] * 32), bytes([0x5A] * 12), "x"),
    ("hunter2", bytes(range(255, 223, -1)), bytes(range(12)),
     '{"spis":{"a":{"name":"ü€漢字"}},"date":1700000000000}'),
]
for password, salt, nonce, plain in CASES:
    key = PBKDF2HMAC(algorithm=hashes.SHA256(), length=32, salt=salt, iterations=100000).derive(
        password.encode("utf-8"))
    sealed = AESGCM(key).encrypt(nonce, plain.encode("utf-8"), None)
    print(password, salt.hex(), nonce.hex(), plain)
    print(base64.b64encode(MAGIC + salt + nonce + sealed).decode())
