// kavelrij-server: hosts a game over the network without a window.

#include "net/netprogramma.h"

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
    const int code = serverMain(argumenten, uit, fout);
    uit.flush();
    fout.flush();
    return code;
}
