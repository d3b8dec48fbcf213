// kavelrij-sim: computer players play whole games with nothing on screen, or one seat of a game
// hosted over the network (--join).

#include "net/netprogramma.h"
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
    const bool hulp =
        argumenten.contains(QStringLiteral("--help")) || argumenten.contains(QStringLiteral("-h"));
    const int code = !hulp && vraagtMeedoen(argumenten) ? meedoenMain(argumenten, uit, fout)
                                                        : simMain(argumenten, uit, fout);
    if (hulp) uit << meedoenGebruik();
    uit.flush();
    fout.flush();
    return code;
}
