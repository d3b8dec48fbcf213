#include "ui/bewaarstempel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>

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
        k += '\n' + pad.toUtf8() + ' ';
        if (i.exists())
            k += QByteArray::number(i.size()) + ' ' +
                 QByteArray::number(i.lastModified().toMSecsSinceEpoch());
        else
            k += '-';
    }
    return k;
}
