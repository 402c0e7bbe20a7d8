// The main window on a screen whose free area (less the desktop's panels) is
// smaller than the window's template size: its smallest size is cut to that
// area and it opens maximised there. Controls past the edge may be cut; the
// menus still reach every command.
#pragma once

#include <QSize>

// The smallest outer size the user may drag the window to. An empty area
// (no screen known) cuts nothing.
QSize MinimumOnScreen(QSize templateSize, QSize available);

// Whether the window opens maximised on that area.
bool OpensMaximisedOn(QSize templateSize, QSize available);
