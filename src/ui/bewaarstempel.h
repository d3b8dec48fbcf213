#pragma once

#include <QByteArray>

// What everything the game keeps on disk between runs for a quicker start (the drawn board, the
// column's letter size) was made with besides its own content: the Qt library and the platform
// it draws on, this very build of the program, and the fonts on offer with their settings.
// Installing, removing or setting up fonts changes one of the font folders (the font cache is
// brought up to date every time), and then whatever was kept is made anew.
QByteArray bewaarStempel();
