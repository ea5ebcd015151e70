// libFuzzer entry: every record over one input (see recorddriver.h).

#include "recorddriver.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Some readers look texts up in the translations, which want an application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList faults =
            RecordDriver::run(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!faults.isEmpty()) {
        for (const QString &fault : faults)
            std::fprintf(stderr, "record fault: %s\n", qUtf8Printable(fault));
        std::abort();
    }
    return 0;
}
