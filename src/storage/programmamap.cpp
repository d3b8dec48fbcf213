/*
 * Chooses where the game keeps its own files and where a saved-game dialog opens, and spots system
 * folders. kiesProgrammaMap compares the binary's folder with the build folder after resolving
 * links. On a match it uses the current folder; otherwise it creates "kavelrij" under the data
 * folder. spelbestandenMap tries the documents folder, then home, then the program folder.
 * isSysteemmap checks a path both as written and with links resolved.
 */
#include "storage/programmamap.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString metScheiding(QString pad) {
    if (!pad.endsWith(u'/')) pad += u'/';
    return pad;
}

// canonicalFilePath is empty for a path that does not exist, so the cleaned path is compared
// instead of two empty strings.
QString echtPad(const QString& pad) {
    const QString echt = QFileInfo(pad).canonicalFilePath();
    return echt.isEmpty() ? QDir::cleanPath(pad) : echt;
}

}  // namespace

ProgrammaMap kiesProgrammaMap(const QString& binaryMap, const QString& bouwMap,
                              const QString& werkmap, const QString& gegevensmap) {
    // An empty build folder never matches, so such a binary always counts as installed.
    if (!bouwMap.isEmpty() && echtPad(binaryMap) == echtPad(bouwMap))
        return {metScheiding(werkmap), false, QString()};

    QString basis = gegevensmap;
    if (basis.isEmpty())
        basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString pad = QDir(basis).filePath(QStringLiteral("kavelrij"));
    QString fout;
    // On failure `fout` holds the folder that could not be made, not a reason; the path is still
    // returned.
    if (!QDir().mkpath(pad)) fout = pad;
    return {metScheiding(pad), true, fout};
}

QString spelbestandenMap(const ProgrammaMap& map, const QString& documenten) {
    if (!map.geinstalleerd) return map.pad;
    QString keuze = documenten;
    if (keuze.isEmpty())
        keuze = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A dialog opened on a folder that is not there starts somewhere unrelated.
    if (!keuze.isEmpty() && QFileInfo(keuze).isDir()) return keuze;
    return QFileInfo(QDir::homePath()).isDir() ? QDir::homePath() : map.pad;
}

bool isSysteemmap(const QString& map) {
    const auto binnen = [](const QString& pad) {
        for (const char* wortel : {"/proc", "/sys", "/dev"}) {
            const QString w = QString::fromLatin1(wortel);
            // Adding the separator keeps "/devices" from matching "/dev".
            if (pad == w || pad.startsWith(w + u'/')) return true;
        }
        return false;
    };
    if (map.trimmed().isEmpty()) return false;
    const QString schoon = QDir::cleanPath(QDir(map).absolutePath());
    // The written form catches a folder under /proc that cannot be resolved; the resolved form
    // catches a link that leads there.
    return binnen(schoon) || binnen(echtPad(schoon));
}
