/*
 * Finds the file to play for a bare sound name: the program folder first, by exact path and then
 * by a full name matched without regard to case, then each given folder in order by base name
 * alone, returning the first hit or an empty string.
 */
#include "ui/geluid/geluidbron.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Walks the folder's readable files in name order, so among several matches the alphabetically
// first wins.
QString zoekIn(const QString& map, const QString& naam, bool alleenBasisnaam) {
    const QDir dir(map);
    const QString basis = QFileInfo(naam).completeBaseName();
    const QStringList namen = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& n : namen) {
        const bool past = alleenBasisnaam ? QFileInfo(n).completeBaseName().compare(
                                                basis, Qt::CaseInsensitive) == 0
                                          : n.compare(naam, Qt::CaseInsensitive) == 0;
        if (past) return dir.filePath(n);
    }
    return {};
}

}  // namespace

QStringList eigenGeluidmappen() {
    return {QStringLiteral(":/geluiden")};
}

QString geluidBron(const QString& programmapad, const QString& welkgeluid,
                   const QStringList& eigenMappen) {
    // Names with a slash or backslash, or equal to . or .., are refused, so the lookup never
    // leaves the folders searched.
    if (welkgeluid.isEmpty() || welkgeluid.contains(QLatin1Char('/')) ||
        welkgeluid.contains(QLatin1Char('\\')) || welkgeluid == QLatin1String("..") ||
        welkgeluid == QLatin1String("."))
        return {};
    if (!programmapad.isEmpty()) {
        // The usual case, a file of exactly this name, costs no folder listing.
        const QString precies = QDir(programmapad).filePath(welkgeluid);
        if (QFileInfo(precies).isFile()) return precies;
        const QString gevonden = zoekIn(programmapad, welkgeluid, false);
        if (!gevonden.isEmpty()) return gevonden;
    }
    for (const QString& map : eigenMappen) {
        const QString gevonden = zoekIn(map, welkgeluid, true);
        if (!gevonden.isEmpty()) return gevonden;
    }
    return {};
}
