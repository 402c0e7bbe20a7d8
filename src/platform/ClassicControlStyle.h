// The original platform's measures for the controls whose Qt look differs in
// size: check boxes and radio buttons with a 13-pixel indicator and a
// 3-pixel gap before their text, so that every template label fits its box,
// and drop-down lists that drop a plain list below the box, which scrolls
// when it holds more rows than the template's dropped height.
#pragma once

class QStyle;

namespace platform {

// One shared instance over the application's style, for the widgets that
// need it; it lives as long as the application.
QStyle* ClassicControlStyle();

} // namespace platform
