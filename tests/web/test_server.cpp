/*
 * Talks raw bytes to a loopback port over a plain TCP socket, so a test can send requests that no
 * HTTP client would form. Constructing a connection connects and sends; ReadAll then gathers the
 * answer until the peer closes, a call fails or the deadline passes; destruction closes the
 * socket. Exchange runs these in turn.
 */
#include "tests/web/test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

OpenConnection::OpenConnection(int port, const std::string& bytes) {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ < 0 || connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    throw std::runtime_error("cannot connect to the test server");
  Send(bytes);
}

OpenConnection::~OpenConnection() {
  if (fd_ >= 0) close(fd_);
}

void OpenConnection::Send(const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL makes a write to a closed peer return an error, where SIGPIPE would end the
    // test process.
    const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the server closed it: what it said is still to be read
    sent += static_cast<size_t>(n);
  }
}

std::string OpenConnection::ReadAll(int seconds) {
  std::string received;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    // Worked out anew each round, so a peer trickling bytes cannot stretch the wait past
    // `seconds`.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[65536];
    const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    received.append(buffer, static_cast<size_t>(n));
  }
  return received;
}

std::string Exchange(int port, const std::string& bytes, int seconds) {
  OpenConnection connection(port, bytes);
  return connection.ReadAll(seconds);
}
