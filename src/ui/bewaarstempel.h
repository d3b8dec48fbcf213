#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <initializer_list>

// What everything the game keeps on disk between runs for a quicker start (the drawn board, the
// column's letter size) was made with besides its own content: the Qt library and the platform
// it draws on, this very build of the program, and the fonts on offer with their settings.
// Installing, removing or setting up fonts changes one of the font folders (the font cache is
// brought up to date every time), and then whatever was kept is made anew.
QByteArray bewaarStempel();

class QFile;
class QString;

// A file kept between runs holds a head naming what it keeps, the key it was kept under (its
// length in front) and then what it keeps. Opens `f` (its name set) for reading when the file
// starts with `kop` and `sleutel`, and leaves it where what it keeps begins; false for no file,
// another head or another key. Nothing after the key is read.
bool openBewaard(QFile& f, const QByteArray& kop, const QByteArray& sleutel);

// Writes such a file at `pad` in one go: its folder is made when needed, and when anything fails
// the file that was there stays as it was. Whether it was written.
bool schrijfBewaard(const QString& pad, const QByteArray& kop, const QByteArray& sleutel,
                    std::initializer_list<QByteArrayView> inhoud);
