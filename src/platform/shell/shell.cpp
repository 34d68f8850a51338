/*
 * Opens web addresses outside the program and shows the help pages in a window of their own, with
 * a word search over them. Help requests go through showHelp(), which makes or reuses one window;
 * helpPage() turns a page name into a file address under the folder helpFolder() finds. Typed
 * words travel as an address to HelpBrowser, which calls searchHelp() on loading it and builds the
 * list of hits. The URL opener, the help name and the window pointer are process-wide statics.
 */
#include "platform/shell/shell.h"

#include "catalogue/isolate.h"
#include "platform/ui/centring.h"
#include "platform/ui/messagebox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {

std::function<bool(const QUrl &)> &opener()
{
    static std::function<bool(const QUrl &)> f;
    return f;
}

QString &helpName()
{
    static QString name;
    return name;
}

/// The help pages, and the page of search results, which is made when it is shown so that
/// Back from a result returns to it.
class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    /// The words travel in the address, every character of them encoded.
    static QUrl resultsPage(const QString &words)
    {
        QUrl url = helpPage(QStringLiteral("results.html"));
        // Encoding makes the round trip exact: typed "%41" travels as "%2541", and loadResource()
        // decodes it to "%41" again, not to "A".
        url.setQuery(QString::fromLatin1(QUrl::toPercentEncoding(words)));
        return url;
    }

    // An address of results.html with a query is answered from memory and needs no file. It still
    // lies in the help folder, so the relative links to help.css and the pages resolve there.
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::HtmlResource && name.hasQuery() &&
            name.adjusted(QUrl::RemoveQuery) == helpPage(QStringLiteral("results.html")))
            return results(QUrl::fromPercentEncoding(name.query(QUrl::FullyEncoded).toLatin1()));
        return QTextBrowser::loadResource(type, name);
    }

private:
    static QString results(const QString &words)
    {
        auto tr = [](const char *text) {
            return QCoreApplication::translate("platform::HelpBrowser", text);
        };
        // The head and the links of every other page.
        QString html =
            QStringLiteral(
                "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" "
                "type=\"text/css\" href=\"help.css\"><title>%1</title></head><body>"
                "<p class=\"nav\"><a href=\"index.html\">%2</a> | <a "
                "href=\"search.html\">%3</a></p>")
                .arg(tr("Search Results"), tr("Contents"), tr("Index"));
        // Escaped after the words are put in, so typed text such as "<b>" shows as it is instead
        // of turning into markup.
        html += QStringLiteral("<h1>%1</h1>")
                    .arg(tr("Pages with \"%1\"").arg(catalogue::isolated(words)).toHtmlEscaped());
        const QList<HelpHit> hits = searchHelp(words);
        if (hits.isEmpty())
            html += QStringLiteral("<p>%1</p>").arg(tr("No page holds these words."));
        html += QStringLiteral("<ul>");
        for (const HelpHit &h : hits)
            html += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                        .arg(h.page.fileName().toHtmlEscaped(), h.title.toHtmlEscaped());
        html += QStringLiteral("</ul></body></html>");
        return html;
    }
};

/// A plain browser over the help pages, with back, contents and a find-in-page line.
class HelpWindow final : public QWidget {
public:
    HelpWindow()
    {
        setObjectName(QStringLiteral("HELPWINDOW"));
        setWindowTitle(QCoreApplication::translate("platform", "Zentory Help"));
        // Closing deletes the window, which clears the QPointer in helpWindow(); the next
        // showHelp() then makes a new one.
        setAttribute(Qt::WA_DeleteOnClose);
        // Help must not keep the program running once the main window has closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        m_browser = new HelpBrowser(this);
        m_browser->setObjectName(QStringLiteral("HELPBROWSER"));
        m_browser->setOpenExternalLinks(true);
        auto *back = new QPushButton(QCoreApplication::translate("platform", "&Back"), this);
        auto *contents =
            new QPushButton(QCoreApplication::translate("platform", "&Contents"), this);
        auto *index = new QPushButton(QCoreApplication::translate("platform", "&Index"), this);
        m_find = new QLineEdit(this);
        m_find->setObjectName(QStringLiteral("HELPSEARCHTEXT"));
        m_find->setPlaceholderText(QCoreApplication::translate("platform", "Search the help"));
        connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
        connect(contents, &QPushButton::clicked, this,
                [this] { show(helpPage(QStringLiteral("index.html"))); });
        connect(index, &QPushButton::clicked, this,
                [this] { show(helpPage(QStringLiteral("search.html"))); });
        connect(m_find, &QLineEdit::returnPressed, this, [this] { showHits(m_find->text()); });
        auto *bar = new QHBoxLayout;
        bar->addWidget(back);
        bar->addWidget(contents);
        bar->addWidget(index);
        bar->addWidget(m_find, 1);
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(bar);
        layout->addWidget(m_browser, 1);
        resize(640, 520);
    }
    // Hides QWidget::show(), hence the qualified call below. The window may already be open behind
    // others, so it is raised and activated too.
    void show(const QUrl &url)
    {
        m_browser->setSource(url);
        QWidget::show();
        raise();
        activateWindow();
    }

private:
    // Blank input leaves the current page. simplified() trims and collapses runs of blanks, so "
    // open   file " gives the same address as "open file".
    void showHits(const QString &words)
    {
        if (!words.trimmed().isEmpty())
            m_browser->setSource(HelpBrowser::resultsPage(words.simplified()));
    }

    QTextBrowser *m_browser;
    QLineEdit *m_find;
};

QPointer<HelpWindow> &helpWindow()
{
    static QPointer<HelpWindow> w;
    return w;
}

// parent may be null and lends only its icon; the window is not its child and is not destroyed
// with it. Centring is done on creation alone, so a window the user has moved stays put.
void showHelp(const QString &page, QWidget *parent)
{
    if (!helpWindow()) {
        helpWindow() = new HelpWindow;
        if (parent)
            helpWindow()->setWindowIcon(parent->windowIcon());
        centreOnScreen(helpWindow());
    }
    helpWindow()->show(helpPage(page));
}

} // namespace

QUrl makerHomePage()
{
    return QUrl(QStringLiteral("https://www.quenbry.example/"));
}
QUrl productHomePage()
{
    return QUrl(QStringLiteral("https://www.quenbry.example/zentory/"));
}

bool openUrl(const QUrl &url)
{
    if (opener())
        return opener()(url);
    // Qt tells stderr when it finds no browser; openWebPage() tells the user.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const bool opened = QDesktopServices::openUrl(url);
    // The message handler serves the whole process, so the earlier one must go back whether or not
    // a browser was found.
    qInstallMessageHandler(previous);
    return opened;
}

void openWebPage(MessageBox &messages, const QUrl &url)
{
    if (openUrl(url))
        return;
    messages.show(QCoreApplication::translate("platform", "No web browser could be started.\n\n"
                                                          "The page's address is:\n%1")
                      .arg(url.toString()),
                  QCoreApplication::translate("platform", "Can't Open Web Page"), Icon::Exclamation,
                  Button::Ok, Button::Ok);
}

void setUrlOpener(std::function<bool(const QUrl &)> f)
{
    opener() = std::move(f);
}

void setHelpFile(const QString &name)
{
    helpName() = name;
}
QString helpFile()
{
    return helpName();
}

// The first candidate holding index.html wins, looked up afresh on each call; empty when none
// does. canonicalPath() resolves ".." and links: with the program in /opt/z/bin, the first
// candidate becomes /opt/z/share/zentory/help.
QString helpFolder()
{
    QStringList candidates;
    const QString app = QCoreApplication::applicationDirPath();
    candidates << app + QStringLiteral("/../share/zentory/help") << app + QStringLiteral("/help");
#ifdef ZT_SOURCE_HELP_DIR
    candidates << QStringLiteral(ZT_SOURCE_HELP_DIR);
#endif
    for (const QString &c : candidates)
        if (QFileInfo::exists(c + QStringLiteral("/index.html")))
            return QDir(c).canonicalPath();
    return QString();
}

// Gives an empty address when no help folder is found; whether the page itself exists is not
// checked.
QUrl helpPage(const QString &page)
{
    const QString folder = helpFolder();
    if (folder.isEmpty())
        return QUrl();
    return QUrl::fromLocalFile(folder + QLatin1Char('/') + page);
}

// A page is a hit when it holds all the words, in any order and regardless of case; parts of words
// count, so "file" also finds "profile". No words or no help folder gives an empty list.
QList<HelpHit> searchHelp(const QString &words)
{
    QList<HelpHit> hits;
    const QString folder = helpFolder();
    const QStringList wanted = words.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (folder.isEmpty() || wanted.isEmpty())
        return hits;
    QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    pages.removeAll(QStringLiteral("search.html"));
    // removeAll() returns the number removed, so index.html goes to the front only if it was
    // present: about, index, zoom becomes index, about, zoom.
    if (pages.removeAll(QStringLiteral("index.html")))
        pages.prepend(QStringLiteral("index.html"));
    static const QRegularExpression style(QStringLiteral("<style.*</style>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
    for (const QString &page : pages) {
        QFile f(folder + QLatin1Char('/') + page);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(f.readAll());
        QString text = html;
        // Style blocks go first, since removing tags alone would leave their rules as searchable
        // text. A tag becomes a blank to keep neighbours apart: "Open</td><td>File" must not read
        // as "OpenFile".
        text.remove(style).replace(tags, QStringLiteral(" "));
        bool all = true;
        for (const QString &w : wanted)
            all = all && text.contains(w, Qt::CaseInsensitive);
        if (!all)
            continue;
        // Matched against html because text has lost its tags. The dot stops at a line break in
        // this pattern, so a title spread over lines falls back to the file name.
        const QRegularExpressionMatch m = title.match(html);
        hits.append({m.hasMatch() ? m.captured(1) : page,
                     QUrl::fromLocalFile(folder + QLatin1Char('/') + page)});
    }
    return hits;
}

void showHelpContents(QWidget *parent)
{
    showHelp(QStringLiteral("index.html"), parent);
}
void showHelpSearch(QWidget *parent)
{
    showHelp(QStringLiteral("search.html"), parent);
}

} // namespace platform
