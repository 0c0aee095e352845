// The smallest HTTP client that does the job well: one GET, the body read into a 1 MiB
// buffer and written to the file a full buffer at a time. It is the ceiling the
// benchmark holds real clients against, so it does nothing else.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Both the receive buffer and the write unit: body bytes reach the file in full 1 MiB writes
// except the last. The whole response header must also fit in it.
constexpr size_t pieceSize = 1024 * 1024;

// Returns 1 so that main can return the result directly; the message carries the current errno
// text.
int fail(const char *what)
{
    std::fprintf(stderr, "fetch_to_file: %s: %s\n", what, std::strerror(errno));
    return 1;
}

// Loops over partial writes and retries on EINTR. A write of zero or less otherwise returns false.
bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fputs("usage: fetch_to_file IPV4 PORT PATH FILE\n", stderr);
        return 2;
    }
    sockaddr_in peer {};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(uint16_t(std::atoi(argv[2])));
    if (::inet_pton(AF_INET, argv[1], &peer.sin_addr) != 1) {
        std::fputs("fetch_to_file: not an IPv4 address\n", stderr);
        return 2;
    }
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0 || ::connect(sock, reinterpret_cast<const sockaddr *>(&peer), sizeof peer) != 0)
        return fail("connect");
    // The address doubles as Host, and "Connection: close" lets the peer's close mark the end of a
    // body sent without Content-Length.
    const std::string request
        = std::string("GET ") + argv[3] + " HTTP/1.1\r\nHost: " + argv[1] + "\r\nConnection: close\r\n\r\n";
    if (!writeAll(sock, request.data(), request.size()))
        return fail("send");
    const int out = ::open(argv[4], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0)
        return fail("open");

    std::vector<char> buffer(pieceSize);
    size_t filled = 0;
    bool inBody = false;
    long long expected = -1;
    long long body = 0;
    for (;;) {
        // Reads into the free tail after the bytes already held, so a piece fills up across
        // several reads.
        const ssize_t got = ::read(sock, buffer.data() + filled, buffer.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail("read");
        filled += size_t(got);
        if (!inBody) {
            // Until the blank line is found, the whole filled buffer is searched again after each
            // read.
            const std::string head(buffer.data(), filled);
            const size_t end = head.find("\r\n\r\n");
            if (end == std::string::npos) {
                // The peer closed, or the buffer filled up, before the header ended.
                if (got == 0 || filled == buffer.size())
                    return fail("no header");
                continue;
            }
            // Only this exact status prefix is accepted; for anything else the status line up to
            // the first CR is printed.
            if (head.compare(0, 12, "HTTP/1.1 200") != 0) {
                std::fprintf(stderr, "fetch_to_file: %s\n", head.substr(0, head.find('\r')).c_str());
                return 1;
            }
            // Only these two spellings of the header name are matched. The at < end test keeps a
            // match found in body bytes from counting.
            for (const char *name : { "\r\ncontent-length:", "\r\nContent-Length:" }) {
                const size_t at = head.find(name);
                if (at != std::string::npos && at < end)
                    expected = std::atoll(head.c_str() + at + std::strlen(name));
            }
            inBody = true;
            // Drops the header and its 4-byte separator and moves the body bytes already read to
            // the front. Example: end 120, filled 500 leaves filled 376.
            filled -= end + 4;
            std::memmove(buffer.data(), buffer.data() + end + 4, filled);
        }
        // Example: expected 3000000 with body 2097152 after two full writes; once filled reaches
        // 902848, done is true.
        const bool done = got == 0 || (expected >= 0 && body + static_cast<long long>(filled) >= expected);
        // Writing only when the buffer is full, or at the end, keeps every write but the last at 1
        // MiB.
        if (filled == buffer.size() || (done && filled > 0)) {
            if (!writeAll(out, buffer.data(), filled))
                return fail("write");
            body += static_cast<long long>(filled);
            filled = 0;
        }
        if (done)
            break;
    }
    ::close(out);
    ::close(sock);
    // The length is checked only when Content-Length was given; otherwise any length ending in a
    // close is accepted.
    if (expected >= 0 && body != expected) {
        std::fprintf(stderr, "fetch_to_file: %lld of %lld bytes\n", body, expected);
        return 1;
    }
    return 0;
}
