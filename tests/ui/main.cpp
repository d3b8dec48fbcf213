#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Widget tests need a QApplication. They never need a display: the build lists the tests by
// running this program too, without the environment the test runner sets.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window remembers where it stood in the user's settings; not the tester's.
    QTemporaryDir cfg;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, cfg.path());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavelrij"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
