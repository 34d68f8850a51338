#include "mainwindow/ui/mainwindow.h"

#include "catalogue/fieldlabels.h"
#include "catalogue/fieldprintmenu.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/session.h"
#include "mainwindow/ui/editform.h"
#include "mainwindow/ui/entrylistmodel.h"
#include "platform/shell/shell.h"
#include "platform/ui/centring.h"
#include "platform/ui/literaltext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/narrowtext.h"
#include "platform/ui/picturebox.h"
#include "reports/ui/reportprocedures.h"
#include "reports/ui/reportrun.h"
#include "windows/ui/artwork.h"
#include "windows/ui/csvconversion.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace mainwindow {

namespace {

// Navy, or a blue that can be read on the dark background of around. Only the text roles
// are the control's own: the rest follows the desktop's palette when it changes.
QPalette navyText(const QPalette &around)
{
    QPalette p;
    p.setColor(QPalette::WindowText, windows::navyOn(around.color(QPalette::Window)));
    p.setColor(QPalette::ButtonText, windows::navyOn(around.color(QPalette::Button)));
    return p;
}

} // namespace

MainWindow::MainWindow(Dialogs &dialogs, catalogue::FieldLabels &labels,
                       platform::MessageBox &messages, QWidget *parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_labels(labels), m_messages(messages),
      m_units(platform::windowFont(8))
{
    setObjectName(QStringLiteral("MAINWINDOW"));
    setFont(platform::windowFont(8));
    setWindowIcon(windows::artwork::applicationIcon());
    m_session = std::make_unique<Session>(*this, dialogs, labels, messages);
    createControls();
    createMenus();
    colourTexts();
    // The defined layout puts the picture and its buttons at 0,0, over the sheet's tabs and
    // the list: they show only where the enlarged layout gives them room.
    for (const char *name : {"IMAGE", "IMAGEBUTTON", "ADDBUTTON"})
        m_controls.value(QString::fromLatin1(name))->hide();
    for (const Placement &p : ScreenLayout::defined())
        place(p, true);
    // Once the entries are placed: fitted earlier, every prompt would have no room at all.
    showPrompts();
    fitCrowdedTexts(true);
}

MainWindow::~MainWindow()
{
    // The session may still talk to the view while it goes; the form, losing its focus as the
    // widgets go, reports to nobody.
    disconnect(m_form, nullptr, this, nullptr);
    m_session.reset();
}

void MainWindow::fitCrowdedTexts(bool narrow)
{
    QList<QPair<QString, QString>> neighbours;
    const QList<QString> &captions = ScreenLayout::captionNames();
    for (int n = 0; n + 1 < int(captions.size()); ++n)
        neighbours.append({captions.at(n), captions.at(n + 1)});
    const qsizetype captionPairs = neighbours.size();
    neighbours.append({QStringLiteral("LISTBYSTARS"), QStringLiteral("TOTMOV")});
    neighbours.append({QStringLiteral("TOTMOV"), QStringLiteral("TOTALENTRIES")});
    for (qsizetype i = 0; i < neighbours.size(); ++i) {
        const auto &[name, next] = neighbours.at(i);
        QWidget *w = m_controls.value(name);
        // The enlarged layout sets the texts under the list apart; its captions stay in a row.
        if (narrow && (!m_enlarged || i < captionPairs)) {
            platform::narrowToFit(w, m_controls.value(next)->x() - w->x() - m_units.x(1), 60);
        } else {
            QFont f = w->font();
            f.setStretch(QFont::Unstretched);
            w->setFont(f);
        }
        w->adjustSize();
    }
}

void MainWindow::place(const Placement &p, bool natural)
{
    QWidget *w = m_controls.value(p.control);
    if (!w)
        return;
    // A hidden control is measured when it shows: its font may be used nowhere else.
    if (natural && !w->isHidden() && (p.width < 0 || p.height < 0))
        w->adjustSize();
    QRect g = w->geometry();
    if (p.x >= 0)
        g.moveLeft(m_units.x(p.x));
    if (p.y >= 0)
        g.moveTop(m_units.y(p.y));
    if (p.width >= 0)
        g.setWidth(m_units.x(p.width));
    if (p.height >= 0)
        g.setHeight(m_units.y(p.height));
    w->setGeometry(g);
}

// ---------------------------------------------------------------- start-up and layout

QRect MainWindow::availableArea() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 800, 600);
}

QSize MainWindow::layoutSize(bool enlarged) const
{
    return ScreenLayout::windowSize(enlarged, m_units, menuBar()->sizeHint().height(), QSize(0, 0));
}

void MainWindow::openWindow()
{
    // Opened in the defined layout, which every screen takes, so the frame is known when
    // the decision needs it.
    resize(layoutSize(false).boundedTo(availableArea().size()));
    // Drawn once, in the layout it keeps.
    setUpdatesEnabled(false);
    show();
    // The window manager adds the frame while it maps the window: wait for that, a moment.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(1000);
    while (windowHandle() && !windowHandle()->isExposed() && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    applyScreenDecision();
    fitToScreen();
    setUpdatesEnabled(true);
}

bool MainWindow::applyScreenDecision()
{
    if (m_enlarged)
        return false;
    const QSize frame = frameSize() - size();
    const QSize need =
        ScreenLayout::windowSize(true, m_units, menuBar()->sizeHint().height(), frame);
    if (!ScreenLayout::wantsEnlarged(availableArea().size(), need))
        return false;
    resolution();
    m_messages.beep();
    return true;
}

void MainWindow::fitToScreen()
{
    // The layout does not follow the window: more room would only stay empty.
    const QRect area = availableArea();
    const QSize frame = frameSize() - size();
    const QSize fitted = layoutSize(m_enlarged).boundedTo(area.size() - frame);
    resize(fitted);
    move(platform::centredIn(area, fitted + frame).topLeft());
}

void MainWindow::resolution()
{
    if (m_enlarged)
        return;
    m_enlarged = true;
    for (const Placement &p : ScreenLayout::enlarged())
        place(p, false);
    // Full width where there is room; a longer translation is still narrowed.
    fitCrowdedTexts(true);
    // Shown, they take their natural size (see place()).
    for (const char *name : {"IMAGE", "IMAGEBUTTON", "ADDBUTTON"}) {
        QWidget *w = m_controls.value(QString::fromLatin1(name));
        w->show();
        w->adjustSize();
    }
    showPicture(m_session->record().graphicFile);
}

void MainWindow::showPrompts()
{
    m_form->showPrompts(m_labels, m_enlarged);
}

void MainWindow::startUp(const QString &catalogue)
{
    // Open the window with its icon.
    setWindowIcon(windows::artwork::applicationIcon());
    openWindow();
    setCommandEnabled(Command::UndoButton, false);
    setCommandEnabled(Command::UndoMenu, false);
    fieldPrintMenu();
    m_labels.buildFieldQueue();
    m_labels.fieldComma();
    showPrompts();
    setCurrentTab(0);
    // The notice of a new catalogue appears over a drawn window.
    redraw();
    m_session->startupOpen(catalogue);
}

// ---------------------------------------------------------------- events

bool MainWindow::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        // Ticks nobody handles, as long as the window has the focus.
        m_timer.start(200, this);
        break;
    case QEvent::WindowDeactivate:
        m_timer.stop();
        break;
    default:
        break;
    }
    return QMainWindow::event(e);
}

void MainWindow::timerEvent(QTimerEvent *e)
{
    if (e->timerId() != m_timer.timerId())
        QMainWindow::timerEvent(e);
}

void MainWindow::closeEvent(QCloseEvent *e)
{
    // A purge lets the window paint while it runs; it ends before the window may.
    if (m_purgeProgress) {
        e->ignore();
        return;
    }
    // What was typed is saved first; when that fails the window stays, showing it, unless the
    // user chose to exit without it.
    if (!m_closed && !m_session->leaveForExit()) {
        e->ignore();
        return;
    }
    m_timer.stop();
    if (!m_closed) {
        m_closed = true;
        m_session->close();
    }
    e->accept();
}

void MainWindow::endSession()
{
    if (m_closed)
        return;
    m_closed = true;
    m_timer.stop();
    // A load that is purging finishes first: the entry shown was left before it began, and
    // closing the file under it would throw its purge away. The file closes as the program ends.
    if (!m_purgeProgress)
        m_session->endWithoutAsking();
    close();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_list && e->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(e);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            // Posted, as if the menu item had been chosen once the key is done.
            const char *target = key->key() == Qt::Key_Insert   ? "FILMNEW"
                                 : key->key() == Qt::Key_Delete ? "FILMDELETE"
                                                                : nullptr;
            if (target) {
                QAction *a = m_actions.value(QString::fromLatin1(target));
                QMetaObject::invokeMethod(a, &QAction::trigger, Qt::QueuedConnection);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::PaletteChange) {
        colourTexts();
        if (m_enlarged)
            showPicture(m_session->record().graphicFile);
    }
    QMainWindow::changeEvent(e);
}

void MainWindow::colourTexts()
{
    QStringList names = ScreenLayout::captionNames();
    names << QStringLiteral("LISTBYSTARS") << QStringLiteral("TOTMOV")
          << QStringLiteral("TOTALENTRIES") << QStringLiteral("IMAGEBUTTON")
          << QStringLiteral("ADDBUTTON");
    for (const QString &name : std::as_const(names))
        if (QWidget *w = m_controls.value(name))
            w->setPalette(navyText(palette()));
}

// ---------------------------------------------------------------- dispatch

// A report prints what the form shows: it is saved first, and a failed save runs nothing.
void MainWindow::graphicView()
{
    m_session->viewGraphic(true);
}

// The session runs FIELDCOMMA and BUILDFIELDQUEUE and calls labelsChanged().
void MainWindow::customFields()
{
    m_session->customNames();
}

void MainWindow::labelsChanged()
{
    fieldPrintMenu();
    showPrompts();
}

void MainWindow::graphicNew()
{
    m_session->newGraphic();
}
void MainWindow::imageButton()
{
    m_session->viewGraphic(false);
}

void MainWindow::convertToCsv()
{
    // An export of the open catalogue holds what the form shows, as a report does.
    const auto ready = [this](const QString &source) {
        const QFileInfo chosen(source), open(m_session->file().name());
        return !chosen.exists() || chosen.canonicalFilePath() != open.canonicalFilePath() ||
               m_session->saveShown();
    };
    windows::toCsv(
        m_messages, m_conversionFiles,
        [this](const QString &title, const QString &filter, const QString &initial) {
            return m_dialogs.openFile(title, filter, initial);
        },
        ready);
}

void MainWindow::convertFromCsv()
{
    windows::fromCsv(m_messages, m_labels, m_conversionFiles,
                     [this](const QString &title, const QString &filter, const QString &initial) {
                         return m_dialogs.openFile(title, filter, initial);
                     });
}

void MainWindow::comment()
{
    m_session->comment();
}
void MainWindow::peripheralsWindow()
{
    m_session->peripherals();
}

void MainWindow::reportRun(const QString &procedure)
{
    if (!m_session->saveShown())
        return;
    const reports::Procedure *p = reports::findProcedure(procedure);
    // Without a context a run has no catalogue and ends at once: the window reads its
    // catalogue again all the same, as after any run, unless the run asks first (and so is
    // as cancelled).
    bool reload = true;
    if (p && p->windowed)
        reload = m_reports && p->windowed(*m_reports);
    else if (m_reports)
        reports::runProcedure(*m_reports, procedure);
    if (reload)
        m_session->openCatalogue();
}

void MainWindow::fileNew()
{
    m_session->fileNew();
}
void MainWindow::fileOpen()
{
    m_session->fileOpen();
}
void MainWindow::fileSaveAs()
{
    m_session->fileSaveAs();
}
void MainWindow::fileExit()
{
    close();
}
void MainWindow::pressNew()
{
    m_session->pressNew();
}
void MainWindow::pressDuplicate()
{
    m_session->pressDuplicate();
}
void MainWindow::pressDelete()
{
    m_session->pressDelete();
}
void MainWindow::pressSave()
{
    m_session->pressSave();
}
void MainWindow::pressUndo()
{
    m_session->undo();
}
void MainWindow::pressFind()
{
    m_session->find();
}
void MainWindow::helpAbout()
{
    m_dialogs.about();
}

} // namespace mainwindow
