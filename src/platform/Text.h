// The one place where our Shift-JIS (CP932) byte strings meet Qt's Unicode.
#pragma once

#include <QString>
#include <string>

namespace platform {

// Decodes CP932 bytes for a widget, painter or message box.
QString FromCP932(const char* bytes);
QString FromCP932(const std::string& bytes);

// Encodes text that came from a widget back into CP932 bytes; characters
// without a CP932 form become '?'.
std::string ToCP932(const QString& text);

} // namespace platform
