// Qt's own texts (button labels of message boxes, the file and colour
// dialogs) in Japanese, like the rest of the program's user interface.
#pragma once

namespace platform {

// Loads Qt's Japanese translations into the running application; false when
// they are not installed, and Qt's texts then stay in English.
bool InstallQtJapaneseTranslations();

} // namespace platform
