// Maps the Windows face names that our templates and graphs ask for onto the
// Japanese faces installed on Debian.
#pragma once

namespace platform {

// Call once after the QApplication exists.
void RegisterFontSubstitutes();

} // namespace platform
