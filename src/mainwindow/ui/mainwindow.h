#pragma once

#include "mainwindow/mainview.h"
#include "mainwindow/ui/screenlayout.h"
#include "platform/ui/dialogunits.h"
#include "platform/ui/messagebox.h"
#include "windows/ui/csvconversion.h"

#include <QBasicTimer>
#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>

#include <memory>
#include <span>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QListView;
class QMenu;
class QProgressDialog;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace catalogue {
class FieldLabels;
}

namespace reports {
class RunContext;
}

namespace mainwindow {

class Dialogs;
class EditForm;
class EntryListModel;
class EntryListView;
class Session;

/// MAINWINDOW: the program's one window. It places the controls of its definition, turns
/// every command and event into a call on the session, and shows what the session tells it.
/// Its prompts, menu texts and CSV import follow labels, which it and its session share.
class MainWindow final : public QMainWindow, public MainView {
    Q_OBJECT
public:
    /// Every message of the window and its session goes through messages.
    MainWindow(Dialogs &dialogs, catalogue::FieldLabels &labels, platform::MessageBox &messages,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    Session &session() { return *m_session; }
    /// What the report runs it starts share (not owned); without one its Labels and Reports
    /// menus run nothing.
    void setReportContext(reports::RunContext *context) { m_reports = context; }
    /// The program is told to end from outside: the session ends without asking anything and
    /// the window closes without a question. The caller ends the event loops.
    void endSession();

    /// Start-up once the labels are loaded: open the window, decide its layout, set the menu
    /// texts and prompts, choose ALL and open the catalogue (the one named, else the last).
    void startUp(const QString &catalogue = {});
    /// Opens the window, decides its layout and gives it that layout's size, centred on the
    /// screen's available area.
    void openWindow();
    /// The screen-size decision on the screen the window stands on; true when it enlarged.
    bool applyScreenDecision();
    /// RESOLUTION: moves and scales the controls into the enlarged layout.
    void resolution();
    bool isEnlarged() const { return m_enlarged; }
    /// The window takes its layout's size (as far as the screen allows), centred on the
    /// screen's available area.
    void fitToScreen();
    /// The screen's area without panels.
    QRect availableArea() const;
    /// A layout's client area and menu bar, without the frame.
    QSize layoutSize(bool enlarged) const;
    const platform::DialogUnits &units() const { return m_units; }

    /// FIELDPRINTMENU: the Reports menu texts from the labels.
    void fieldPrintMenu();
    /// Shows FC1 .. FC18 in the prompts.
    void showPrompts();

    /// A control of the window by its name ("FILMLIST", "MOV:TITLE", "SAVE" ...).
    QWidget *control(const QString &name) const { return m_controls.value(name); }
    /// A menu item by its name ("FILMNEW", "GRAPHICVIEW" ...).
    QAction *action(const QString &name) const { return m_actions.value(name); }
    bool timerRunning() const { return m_timer.isActive(); }

    // MainView
    void setTitle(const QString &title) override;
    void setCommandEnabled(Command command, bool enabled) override;
    void setSortBySupplier(bool ticked) override;
    int tabCount() const override;
    void addTab(const QString &text) override;
    void removeTab(int index) override;
    void setTabText(int index, const QString &text) override;
    void addTabs(const QStringList &texts) override;
    void removeTabsFrom(int index) override;
    void setTabTexts(int first, const QStringList &texts) override;
    QString tabText(int index) const override;
    void setCurrentTab(int index) override;
    int currentTab() const override;
    void refreshList() override;
    void rowsInserted(int first, int count) override;
    void rowsRemoved(int first, int count) override;
    int selectedLine() const override;
    void selectLine(int line) override;
    void showRecord(const catalogue::AssetRecord &record) override;
    void readForm(catalogue::AssetRecord &record) const override;
    void setFormEditable(bool editable) override;
    const char *unreadableField() const override;
    QString typedText(const char *column) const override;
    void setTotal(int total) override;
    void setLetter(int letter) override;
    void setCategoryChoices(const QStringList &categories) override;
    void setSupplierChoices(const QStringList &suppliers) override;
    bool insertCategoryChoice(int index, const QString &text) override;
    bool insertSupplierChoice(int index, const QString &text) override;
    bool removeCategoryChoice(int index) override;
    void showPicture(const QString &path) override;
    void focusField(const char *column) override;
    void selectInField(const char *column, int start, int length) override;
    void focusList() override;
    void focusNew() override;
    void redraw() override;
    void labelsChanged() override;
    void purgeProgress(qint64 done, qint64 total) override;
    void setRecentFiles(const QStringList &paths) override;

protected:
    bool event(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct MenuItem;

    void createControls();
    QWidget *keep(QWidget *control, const QString &name);
    void createSheet(QWidget *client);
    void createLetters(QWidget *client);
    void createTools(QWidget *client);
    void createPicture(QWidget *client);
    void createList(QWidget *client);
    void createPanel(QWidget *client);
    void createForm(QWidget *client);
    void createMenus();
    void createFileMenu();
    void createReportMenus();
    QMenu *addMenu(const QString &name, const QString &text);
    void addItems(QMenu *menu, std::span<const MenuItem> items);
    /// The navy texts, readable on the palette's background; the picture drawn on it.
    void colourTexts();
    QAction *addItem(QMenu *menu, const QString &name, const QString &text,
                     const QKeySequence &shortcut, void (MainWindow::*handler)());
    QAction *addItem(QMenu *menu, const QString &name, const QString &text,
                     std::function<void()> handler, const QKeySequence &shortcut = {});
    /// Runs change with the sheet hidden, so its tabs are laid out once afterwards and not
    /// once per tab touched.
    void batchTabs(const std::function<void()> &change);
    /// Draws the captions and the texts under the list narrower, at the same point size,
    /// where they would run into the next one (the captions alone in the enlarged layout);
    /// or back at full width.
    void fitCrowdedTexts(bool narrow);
    /// Sets what placement gives; natural: sizes it leaves open take the control's own.
    void place(const Placement &placement, bool natural);

    // Dispatch
    void graphicView();
    void customFields();
    void graphicNew();
    void imageButton();
    void convertToCsv();
    void convertFromCsv();
    void comment();
    void peripheralsWindow();
    /// Runs a report procedure, the shown entry saved first; reads the catalogue again after.
    void reportRun(const QString &procedure);
    void fileNew();
    void fileOpen();
    void fileSaveAs();
    void fileExit();
    void pressNew();
    void pressDuplicate();
    void pressDelete();
    void pressSave();
    void pressUndo();
    void pressFind();
    void helpAbout();
    void helpContents();
    void helpSearch();
    void homePage();
    void makerPage();

    Dialogs &m_dialogs;
    catalogue::FieldLabels &m_labels;
    platform::MessageBox &m_messages;
    windows::ConversionFiles m_conversionFiles; // the CSV dialogs start where the last one was
    reports::RunContext *m_reports = nullptr;
    QList<QAction *> m_recent; // RECENT1 .. RECENT6, hidden when unused
    std::unique_ptr<Session> m_session;
    platform::DialogUnits m_units;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QAction *> m_actions;
    QTabWidget *m_sheet = nullptr;
    QButtonGroup *m_letter = nullptr;
    EntryListView *m_list = nullptr;
    EntryListModel *m_model = nullptr;
    EditForm *m_form = nullptr;
    QCheckBox *m_sortBySupplier = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_image = nullptr;
    QBasicTimer m_timer;
    QPointer<QProgressDialog> m_purgeProgress;
    bool m_enlarged = false;
    int m_silent = 0; // inside a MainView call
    bool m_closed = false;
};

} // namespace mainwindow
