/*
 * Builds a stamp of the Qt version, the platform and the size and modification time of a fixed
 * list of paths, and reads and writes files laid out as a head, a four-byte length, a key and then
 * content. openBewaard accepts a file only when its head and key match the given ones byte for
 * byte. schrijfBewaard writes exactly the layout openBewaard checks, in the same order.
 */
#include "ui/bewaarstempel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QtEndian>

QByteArray bewaarStempel() {
    QByteArray k = QByteArray(qVersion()) + ' ' + QGuiApplication::platformName().toUtf8();
    const auto map = [](QStandardPaths::StandardLocation l, const char* sub) {
        return QStandardPaths::writableLocation(l) + QLatin1String(sub);
    };
    const QStringList paden = {
        QCoreApplication::applicationFilePath(),
        QStringLiteral("/etc/fonts"),
        QStringLiteral("/etc/fonts/conf.d"),
        QStringLiteral("/var/cache/fontconfig"),
        QStringLiteral("/usr/share/fonts"),
        QStringLiteral("/usr/local/share/fonts"),
        map(QStandardPaths::GenericCacheLocation, "/fontconfig"),
        map(QStandardPaths::GenericConfigLocation, "/fontconfig"),
        map(QStandardPaths::GenericDataLocation, "/fonts"),
        QDir::homePath() + QStringLiteral("/.fonts"),
    };
    for (const QString& pad : paden) {
        const QFileInfo i(pad);
        // Each path gets its own line, "path size time" or "path -", so a path that appears or
        // disappears changes the stamp as much as one whose size or time changes.
        k += '\n' + pad.toUtf8() + ' ';
        if (i.exists())
            k += QByteArray::number(i.size()) + ' ' +
                 QByteArray::number(i.lastModified().toMSecsSinceEpoch());
        else
            k += '-';
    }
    return k;
}

bool openBewaard(QFile& f, const QByteArray& kop, const QByteArray& sleutel) {
    // A file shorter than the head returns fewer bytes, and the comparison fails.
    if (!f.open(QIODevice::ReadOnly) || f.read(kop.size()) != kop) return false;
    uchar n[4];
    // The stored length must match before the key bytes are compared, so a key that is a prefix of
    // the stored one is rejected.
    if (f.read(reinterpret_cast<char*>(n), 4) != 4 ||
        qFromLittleEndian<quint32>(n) != quint32(sleutel.size()))
        return false;
    return f.read(sleutel.size()) == sleutel;
}

bool schrijfBewaard(const QString& pad, const QByteArray& kop, const QByteArray& sleutel,
                    std::initializer_list<QByteArrayView> inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly)) return false;
    uchar n[4];
    // The length is little-endian on both sides, whatever the host's byte order.
    qToLittleEndian(quint32(sleutel.size()), n);
    f.write(kop);
    f.write(reinterpret_cast<const char*>(n), 4);
    f.write(sleutel);
    for (const QByteArrayView deel : inhoud)
        f.write(deel.data(), deel.size());
    // A write that failed leaves the file unfinished, and then commit keeps the old one.
    return f.commit();
}
