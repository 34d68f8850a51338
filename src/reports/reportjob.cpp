/*
 * Keeps the one table of report procedures that registration fills and lookups search by name.
 */
#include "reports/reportjob.h"

namespace reports {

namespace {

// Built on first use, so it is ready whenever the first registration comes.
QList<Procedure> &table()
{
    static QList<Procedure> procedures;
    return procedures;
}

} // namespace

QString titleOfMenuText(const QString &menuText)
{
    QString title = menuText;
    // Done before the prefix test, so that "&Print Asset List" also gives "Asset List".
    title.remove(QLatin1Char('&'));
    const QLatin1String print("Print ");
    if (title.startsWith(print))
        title = title.mid(print.size());
    return title.trimmed();
}

void registerProcedure(Procedure procedure)
{
    for (Procedure &p : table())
        if (p.name.compare(procedure.name, Qt::CaseInsensitive) == 0) {
            // Replaces in place, so the procedure keeps its position in the order.
            p = std::move(procedure);
            return;
        }
    table() << std::move(procedure);
}

const Procedure *findProcedure(const QString &name)
{
    for (const Procedure &p : table())
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const QList<Procedure> &procedures()
{
    return table();
}

bool isLive(const catalogue::AssetRecord &record)
{
    return record.deleted == 0;
}

} // namespace reports
