// kavelrij-sim: computer players play whole games with nothing on screen.

#include "sim/simprogramma.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList argumenten = QCoreApplication::arguments();
    argumenten.removeFirst();
    QTextStream uit(stdout);
    QTextStream fout(stderr);
    const int code = simMain(argumenten, uit, fout);
    uit.flush();
    fout.flush();
    return code;
}
