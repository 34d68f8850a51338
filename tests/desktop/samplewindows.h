/*
 * Builds small windows by number, so that a test can loop over them without knowing how they are
 * constructed. A caller counts from 0 to Count - 1, takes a label for its test row from name and
 * the window itself from make. The object owns the labels, options, fake message box and record
 * file that the windows are given, so it has to outlive the windows it makes. Files that a window
 * needs are written into the folder when that window is asked for.
 */
#pragma once

#include "report/pagefixture.h"
#include "support/fakemessagebox.h"

#include "catalogue/fieldlabels.h"
#include "exchange/csvlayout.h"
#include "platform/recordfile/recordfile.h"
#include "reports/customchoices.h"
#include "reports/ui/customoptionswindow.h"
#include "reports/ui/pdfexport.h"
#include "reports/ui/previewdialogs.h"
#include "reports/ui/printpages.h"
#include "reports/ui/progresswindow.h"
#include "reports/ui/reportpreview.h"
#include "windows/ui/aboutbox.h"
#include "windows/ui/customnames.h"
#include "windows/ui/getfindstring.h"
#include "windows/ui/graphicwindow.h"
#include "windows/ui/importcolumns.h"
#include "windows/ui/notewindow.h"
#include "windows/ui/notices.h"
#include "windows/ui/splashwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <iterator>
#include <memory>

namespace testsupport {

/// One of each of the program's small windows, made as the program makes them, with what
/// they need (a catalogue, page files) in folder.
class SampleWindows final {
public:
    // Goes with the names below and with the cases of make. A name too many does not compile, but
    // a name too few leaves a null pointer at the end of the array.
    static constexpr int Count = 15;
    // The index is not checked, so n must lie between 0 and 14.
    static const char *name(int n)
    {
        static const char *names[Count] = {
            "about",          "splash",          "new file notice", "press add notice",
            "find",           "graphic",         "notes",           "field names",
            "page range",     "report progress", "jump to page",    "pages across",
            "custom options", "preview",         "import columns"};
        return names[n];
    }

    // The record file gets just its path here; make(12) creates it on disk.
    explicit SampleWindows(const QString &folder)
        : m_folder(folder), m_file(QDir(folder).filePath(QStringLiteral("sample.zty")))
    {
        m_labels.buildTempFieldQueue();
    }
    ~SampleWindows() { m_file.close(); }

    std::unique_ptr<QWidget> make(int n)
    {
        switch (n) {
        case 0:
            return std::make_unique<windows::AboutBox>(m_messages);
        case 1:
            return std::make_unique<windows::SplashWindow>();
        case 2:
            // The notice functions hand back plain pointers, which the unique_ptr takes over, so
            // the caller deletes these windows like the others.
            return std::unique_ptr<QWidget>(windows::Notice::newFileOpened());
        case 3:
            return std::unique_ptr<QWidget>(windows::Notice::pressAdd());
        case 4:
            return std::make_unique<windows::GetFindStringDialog>(QStringLiteral("Acme"), true);
        case 5:
            return std::make_unique<windows::GraphicDialog>(QString());
        case 6:
            return std::make_unique<windows::NoteDialog>(
                QCoreApplication::translate("windows::NoteDialog", "Zentory Notes Page"),
                QStringLiteral("Laser printer"), QString(), 3000, QStringLiteral("notes"));
        case 7:
            return std::make_unique<windows::CustomNamesDialog>(m_labels, m_messages);
        case 8:
            return std::make_unique<reports::PrintPagesWindow>(reports::PageRange{true, 1, 1});
        case 9:
            return std::make_unique<reports::ProgressWindow>();
        case 10:
            return std::make_unique<reports::JumpWindow>(2, 5);
        case 11:
            return std::make_unique<reports::SelectWindow>(2, 2);
        case 12:
            // Asked for again, the window uses the file that is already open. The first time, the
            // file is created, opened and given one empty record as its header; if a step fails,
            // the caller gets null.
            if (!m_file.isOpen()) {
                catalogue::AssetRecord header;
                if (!m_file.create() || !m_file.open() || !m_file.add(header))
                    return nullptr;
            }
            return std::make_unique<reports::custom::CustomOptionsWindow>(m_options, m_labels,
                                                                          m_file, [] {});
        case 13:
            return std::make_unique<reports::ReportPreviewWindow>(writePages(QDir(m_folder), 3),
                                                                  m_files, m_messages);
        case 14: {
            QFile csv(QDir(m_folder).filePath(QStringLiteral("unknown.csv")));
            if (!csv.open(QIODevice::WriteOnly) ||
                csv.write("Gadget;Room;Bought\nScanner;12;2020\nMouse;3;2021\n") < 0)
                return nullptr;
            // Closing writes out the buffered text, so that inspectCsv, which opens the file by
            // name, finds both rows under the headings.
            csv.close();
            return std::make_unique<windows::ImportColumns>(
                exchange::inspectCsv(csv.fileName(), m_labels), m_labels);
        }
        default:
            // A number outside 0 to 14 gives null, which the callers test for.
            return nullptr;
        }
    }

private:
    class NoFiles final : public reports::SaveFileDialog {
    public:
        // Answers as a user who cancels, so no real dialog opens to hold up a test.
        std::optional<QString> saveFile(const QString &, const QString &, const QString &) override
        {
            return std::nullopt;
        }
    };

    QString m_folder;
    platform::RecordFile m_file;
    catalogue::FieldLabels m_labels;
    reports::custom::CustomOptions m_options;
    NoFiles m_files;
    FakeMessageBox m_messages;
};

} // namespace testsupport
