/*
 * Helpers for the fuzz targets. They turn raw input into lines (CP-1252 decoding, then the line
 * splitter), into an in-memory file, or into a seed, and they stop the run with a message when a
 * checked rule breaks.
 */
#include "fuzzsteun.h"

#include "sim/simulatie.h"
#include "storage/linefile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

QStringList invoerRegels(const uint8_t* data, size_t size) {
    return splitLines(decodeCp1252(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size))));
}

QString invoerBestand(const uint8_t* data, size_t size) {
    // The descriptor is made once per process; emptying it on every call keeps a shorter input
    // from leaving the tail of an earlier one behind.
    static const int fd = memfd_create("kavelrij-fuzz", MFD_CLOEXEC);
    if (fd < 0) gebroken("memfd_create");
    if (ftruncate(fd, 0) != 0) gebroken("ftruncate");
    size_t gedaan = 0;
    while (gedaan < size) {
        // Writes are repeated until every byte is in, since pwrite may write less; a count of zero
        // or below stops the run.
        const ssize_t n = pwrite(fd, data + gedaan, size - gedaan, off_t(gedaan));
        if (n <= 0) gebroken("pwrite");
        gedaan += size_t(n);
    }
    // This path lets code that opens files by name read the in-memory file.
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

uint64_t invoerZaad(const uint8_t* data, size_t size) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 1099511628211ull;
    }
    return h;
}

void gebroken(const char* belofte, const QString& details) {
    std::fprintf(stderr, "\nBROKEN: %s\n%s\n", belofte, details.toLocal8Bit().constData());
    // Aborting makes the fuzzer keep the input that caused the failure.
    std::abort();
}

void speelOnderToezicht(Simspel& spel, int beurten, const char* wat) {
    const Spelverslag v = spel.speel(INT_MAX, beurten);
    // A broken rule or a stuck game stops the run, reporting the round and the rule's description.
    if (v.afloop == Afloop::Schending || v.afloop == Afloop::Vastgelopen)
        gebroken(wat, QStringLiteral("round %1: %2").arg(v.ronde).arg(v.schending));
    eis(spel.scherm().vragen == 0, wat, QStringLiteral("a Yes/No question was put to a computer"));
}
