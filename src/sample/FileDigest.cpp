/*
 * Computes SHA-256 digests with Nettle, of bytes in memory or of a file read in pieces of 64 KiB,
 * and writes them as hexadecimal through Hex. IsSha256Hex checks a text for that same form.
 */
#include "sample/FileDigest.h"

#include <cerrno>
#include <fcntl.h>
#include <nettle/sha2.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Hex(const uint8_t (&digest)[SHA256_DIGEST_SIZE])
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const uint8_t byte : digest) {
        // The high four bits come first: 0x3F becomes "3f".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

} // namespace

std::string Sha256Hex(std::string_view bytes)
{
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    return Hex(digest);
}

bool Sha256OfFile(const std::string& path, std::string& hex)
{
    // O_NONBLOCK: a FIFO in a file's place must not hang the caller.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat file;
    // The type is checked on the open descriptor, so it holds for the very file that is read, even
    // if the path is replaced meanwhile.
    bool readOk = fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode);
    sha256_ctx context;
    sha256_init(&context);
    uint8_t buffer[64 * 1024];
    while (readOk) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file; a negative count is an error, and then no digest of the
        // part read so far is given.
        if (count <= 0) {
            readOk = count == 0;
            break;
        }
        sha256_update(&context, static_cast<std::size_t>(count), buffer);
    }
    close(descriptor);
    if (!readOk)
        return false;
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    hex = Hex(digest);
    return true;
}

bool IsSha256Hex(std::string_view text)
{
    if (text.size() != 2 * SHA256_DIGEST_SIZE)
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}
