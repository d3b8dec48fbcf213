#pragma once

#include <QString>
#include <QStringList>

// Where a sound is played from. A file of the requested name in the program folder comes first
// (letter case ignored), so a player can replace any sound; otherwise the game's own sound of
// that name. The game's own sounds are WAV files; a request for "failliet.mp3" finds
// "failliet.wav" among them, since only the base name is compared there.

// The folders that hold the game's own sounds, in the order they are searched: the set compiled
// into the program. An installed game's data folder belongs here too.
QStringList eigenGeluidmappen();

// The file to play for `welkgeluid` (a bare file name such as "Dobbelsteen.wav"), or an empty
// string when there is none. A name with a folder in it is never looked up.
QString geluidBron(const QString& programmapad, const QString& welkgeluid,
                   const QStringList& eigenMappen = eigenGeluidmappen());
