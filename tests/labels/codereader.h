#pragma once

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// What zbarimg (Debian's zbar-tools) reads back from an image or a page: one text per code
// found, as "QR-Code:text" or "CODE-128:text", in the order it reports them.
namespace testsupport {

inline QStringList zbarRead(const QString &imagePath)
{
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), imagePath});
    if (!p.waitForFinished(120000))
        return {QStringLiteral("zbarimg did not finish")};
    QStringList codes;
    // Each code is one record: a value may hold no new line, so lines split them.
    for (const QString &line :
         QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.isEmpty())
            codes << line;
    return codes;
}

inline QStringList zbarRead(const QImage &image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("codes.png"));
    if (!image.save(path))
        return {QStringLiteral("image not saved")};
    return zbarRead(path);
}

/// The pages of pdf rendered at dpi into dir as PNG files, in page order.
inline QStringList renderPages(const QString &pdf, const QString &dir, int dpi = 300, int first = 1,
                               int last = 1)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
             QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"),
             QString::number(last), pdf, dir + QStringLiteral("/page")});
    p.waitForFinished(120000);
    QStringList out;
    for (int n = first; n <= last; ++n)
        for (const QString &name : {QStringLiteral("/page-%1.png"), QStringLiteral("/page-0%1.png"),
                                    QStringLiteral("/page-00%1.png")})
            if (QFile::exists(dir + name.arg(n))) {
                out << dir + name.arg(n);
                break;
            }
    return out;
}

} // namespace testsupport
