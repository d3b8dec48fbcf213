#pragma once

#include <QString>
#include <QStringList>

// Alt+letter shortcuts for the captions of one window. The captions come from the language in
// force, so the letters cannot be fixed in advance: each caption gets the first letter of one of
// its words that no caption before it took, else any other free letter or digit, else none.
// An '&' that belongs to the text itself is doubled, so it shows as it stands.
QStringList metSneltoetsen(const QStringList& captions);
