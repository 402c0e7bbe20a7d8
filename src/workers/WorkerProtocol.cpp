/*
 * Moves frames over a stream socket, where one call may carry only part of what was asked, so each
 * function loops until the full count is through. Interrupted calls are repeated; a closed socket
 * or another error ends the transfer, and bytes already moved stay moved, so the stream may then
 * stand in mid-frame.
 */
#include "workers/WorkerProtocol.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

bool SendFrame(int socket, FrameType type, const void* bytes, std::uint32_t length)
{
    FrameHeader header { type, length };
    iovec parts[2] = { { &header, sizeof header }, { const_cast<void*>(bytes), length } };
    msghdr message {};
    message.msg_iov = parts;
    message.msg_iovlen = length > 0 ? 2 : 1;
    while (message.msg_iovlen > 0) {
        const ssize_t sent = sendmsg(socket, &message, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        // Past what went out: whole parts, then into the next one.
        auto left = static_cast<std::size_t>(sent);
        // With an 8-byte header and 100 bytes of payload, a send of 50 drops the header part and
        // leaves the payload 42 bytes further on, 58 to go.
        while (message.msg_iovlen > 0 && left >= message.msg_iov->iov_len) {
            left -= message.msg_iov->iov_len;
            ++message.msg_iov;
            --message.msg_iovlen;
        }
        if (message.msg_iovlen > 0) {
            message.msg_iov->iov_base = static_cast<char*>(message.msg_iov->iov_base) + left;
            message.msg_iov->iov_len -= left;
        }
    }
    return true;
}

Receipt ReceiveExactly(
    int socket, void* bytes, std::size_t size, std::chrono::steady_clock::time_point deadline)
{
    auto* next = static_cast<char*>(bytes);
    while (size > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Fractions are cut off, so less than one millisecond left already counts as timed out,
        // even with bytes waiting.
        if (left.count() <= 0)
            return Receipt::TimedOut;
        pollfd ready { socket, POLLIN, 0 };
        // Rounded up, so that the wait never ends a little before the deadline.
        const int waited = poll(&ready, 1, static_cast<int>(left.count()) + 1);
        if (waited < 0 && errno == EINTR)
            continue;
        if (waited < 0)
            return Receipt::Ended;
        if (waited == 0)
            continue; // the deadline is checked above
        // poll's readiness is no promise: a blocking recv could still wait past the deadline.
        // EAGAIN leads back to the deadline check.
        const ssize_t got = recv(socket, next, size, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return Receipt::Ended;
        next += got;
        size -= static_cast<std::size_t>(got);
    }
    return Receipt::Received;
}

bool ReceiveAll(int socket, void* bytes, std::size_t size)
{
    auto* next = static_cast<char*>(bytes);
    while (size > 0) {
        const ssize_t got = recv(socket, next, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 is an orderly close, also when it comes before the first byte.
        if (got <= 0)
            return false;
        next += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}
