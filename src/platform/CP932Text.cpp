/*
 * Holds CP932 bytes and converts them to a QString on the first call of Decoded, which later calls
 * reuse.
 */
#include "platform/CP932Text.h"

#include "platform/Text.h"

namespace platform {

CP932Text::CP932Text(const char* bytes)
    : m_bytes(bytes != nullptr ? bytes : "")
{
}

CP932Text::CP932Text(const char* bytes, std::size_t length)
    : m_bytes(bytes, length)
{
}

const QString& CP932Text::Decoded() const
{
    // A separate flag, because an empty m_decoded can also be a finished result.
    if (!m_isDecoded) {
        m_decoded = FromCP932(m_bytes);
        m_isDecoded = true;
    }
    return m_decoded;
}

} // namespace platform
