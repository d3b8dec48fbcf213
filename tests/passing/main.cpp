#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

// These tests run the real windows on a screen of a given size and scale, named by
// KAVELRIJ_SCHERM as "<width>x<height>@<scale>" in screen pixels (default 1280x720@1). The test
// runner starts this program once per screen; Qt takes the scale and the screen only at start-up.
int main(int argc, char** argv) {
    QByteArray scherm = qgetenv("KAVELRIJ_SCHERM");
    if (scherm.isEmpty()) scherm = "1280x720@1";
    int breed = 0, hoog = 0;
    double schaal = 0;
    if (std::sscanf(scherm.constData(), "%dx%d@%lf", &breed, &hoog, &schaal) != 3 || breed < 100 ||
        hoog < 100 || schaal < 0.5 || schaal > 4) {
        std::fprintf(stderr, "KAVELRIJ_SCHERM must look like 1280x720@1.25\n");
        return 2;
    }
    QTemporaryDir map;
    const QString config = map.filePath(QStringLiteral("scherm.json"));
    {
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly)) return 2;
        // The offscreen screen is given in device-independent pixels at scale 1; the scale
        // factor divides the screen pixels, as it does on a real desktop.
        f.write(QStringLiteral("{\"screens\": [{\"name\": \"scherm\", \"x\": 0, \"y\": 0, "
                               "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                               "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                    .arg(breed)
                    .arg(hoog)
                    .toUtf8());
    }
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen") || qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(schaal));
    // The window remembers its place in the user's settings; here that is a folder of our own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       map.filePath(QStringLiteral("cfg")));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavelrij"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
