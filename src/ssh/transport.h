#pragma once

#include <chrono>
#include <string>
#include <utility>

// Sockets the connection layer opens itself, so that the connect time-out
// and the alternative-address fallback are ours, not libssh's.
namespace corvane::ssh {

// A connected TCP socket (blocking, TCP_NODELAY) to host:port, trying every
// resolved address within one overall time-out. Fails with SSHErr kind connect.
int tcpConnect(const std::string& host, int port, std::chrono::milliseconds timeout);

// Two connected stream sockets: one end for the pump of a forwarded channel,
// the other as the socket of the session that runs through it.
std::pair<int, int> socketPair();

// 127.0.0.1 listener; `port` 0 takes any free port. Returns (fd, port).
std::pair<int, int> listenLoopback(int port);

void setNonBlocking(int fd, bool on);
void closeFd(int fd);

} // namespace corvane::ssh
