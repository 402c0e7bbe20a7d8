// A CP932 text to be drawn: the bytes are what the system keeps; the decoded
// form is made when the text is first drawn or measured and kept until the
// bytes change, so repaints do not decode again.
#pragma once

#include <QString>
#include <string>

namespace platform {

class CP932Text {
public:
    CP932Text() = default;
    // A null pointer gives an empty text.
    explicit CP932Text(const char* bytes);
    CP932Text(const char* bytes, std::size_t length);

    const std::string& Bytes() const { return m_bytes; }
    bool IsEmpty() const { return m_bytes.empty(); }
    const QString& Decoded() const;

private:
    std::string m_bytes;
    mutable QString m_decoded;
    mutable bool m_isDecoded = false;
};

} // namespace platform
