// zt_bench_custom_options CATALOGUE [LABEL]: builds the custom report's value list for LABEL
// (default "Category") as the options window does, and prints how many values it holds.
#include "catalogue/fieldlabels.h"
#include "platform/recordfile/recordfile.h"
#include "reports/customqueue.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: zt_bench_custom_options CATALOGUE [LABEL]\n");
        return 2;
    }
    platform::RecordFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open()) {
        std::fprintf(stderr, "cannot open %s: %s\n", argv[1], qPrintable(file.error().text));
        return 1;
    }
    const QString label = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Category");
    const QStringList values =
        reports::custom::buildCustomQueue(file, label, catalogue::FieldLabels());
    file.close();
    std::printf("%lld\n", static_cast<long long>(values.size()));
    return 0;
}
