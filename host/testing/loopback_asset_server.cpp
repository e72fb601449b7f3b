// Serves the embedded asset store over HTTP on 127.0.0.1 so that browser tests load the
// front end through the same serving code as the window. Built for tests only.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "embedded_asset_store.h"
#include "serve_asset_request.h"

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

bool sendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

// Returns the request target of "GET /path HTTP/1.1", or an empty view when the head is malformed.
std::string_view requestTarget(std::string_view head) {
  const size_t firstSpace = head.find(' ');
  if (firstSpace == std::string_view::npos) return {};
  const size_t secondSpace = head.find(' ', firstSpace + 1);
  if (secondSpace == std::string_view::npos) return {};
  return head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
}

void answer(int client, const std::string& origin) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    const ssize_t received = recv(client, buffer, sizeof buffer, 0);
    if (received <= 0) return;
    head.append(buffer, static_cast<size_t>(received));
  }
  const std::string_view target = requestTarget(head);
  if (target.empty() || target.front() != '/') {
    sendAll(client, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    return;
  }
  const lumbrasa::AssetResponse response =
      lumbrasa::serveAssetRequest(lumbrasa::embeddedAssetStore(), origin, origin + std::string(target));
  std::string reply = "HTTP/1.1 " + std::to_string(response.status) + (response.status == 200 ? " OK" : " Error");
  reply += "\r\n";
  for (const auto& [name, value] : response.headers) reply += name + ": " + value + "\r\n";
  reply += "Content-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n";
  if (sendAll(client, reply)) {
    sendAll(client, {reinterpret_cast<const char*>(response.body.data()), response.body.size()});
  }
}

}  // namespace

int main() {
  const FileDescriptor listener(socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // the system picks a free port, printed for the test harness
  socklen_t length = sizeof address;
  if (listener.get() < 0 || bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener.get(), 64) != 0 ||
      getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    std::perror("loopback asset server");
    return 1;
  }
  const std::string origin = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  std::printf("listening on %s\n", origin.c_str());
  std::fflush(stdout);
  for (;;) {
    const FileDescriptor client(accept(listener.get(), nullptr, nullptr));
    if (client.get() >= 0) answer(client.get(), origin);
  }
}
