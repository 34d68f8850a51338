#pragma once

#include "platform/ui/messagebox.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace platform {

/// The maker's and the product's home pages.
QUrl makerHomePage();
QUrl productHomePage();

/// Hands a web address to the desktop, which opens it in the user's browser.
bool openUrl(const QUrl &url);
/// openUrl(); when no browser can be started, a box in messages says so and shows the address.
void openWebPage(MessageBox &messages, const QUrl &url);
/// Tests catch the addresses instead of starting a browser; an empty function restores it.
void setUrlOpener(std::function<bool(const QUrl &)> opener);

/// The help file: a bare name such as "Asset.hlp" selects the program's own HTML help, found
/// beside the program (installed) or in the source tree (build folder).
void setHelpFile(const QString &name);
QString helpFile();
/// Folder that holds the help pages; empty when none was found.
QString helpFolder();
/// The page of the help file that opens first: "index.html" (contents) or "search.html".
QUrl helpPage(const QString &page);

struct HelpHit {
    QString title;
    QUrl page;
};
/// Help pages whose text holds every word of words (letter case ignored), contents first.
QList<HelpHit> searchHelp(const QString &words);

/// Opens the help file's contents, or its keyword index, in the help window.
void showHelpContents(QWidget *parent = nullptr);
void showHelpSearch(QWidget *parent = nullptr);

} // namespace platform
