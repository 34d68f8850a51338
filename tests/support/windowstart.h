#pragma once

#include "catalogue/fieldlabels.h"
#include "mainwindow/ui/mainwindow.h"
#include "support/fakemessagebox.h"
#include "support/startfolder.h"
#include "support/windowfakes.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

/// What the main window's start-up tests share: each test starts in a folder of its own, with
/// a fresh box, the labels of that folder's settings and dialogs that record what was asked.
class WindowStart {
protected:
    /// Makes the folder and starts in it; false when no folder could be made.
    bool beginInFolder()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid())
            return false;
        startIn(m_dir->path(), m_labels);
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_box = FakeMessageBox();
        return true;
    }
    /// Leaves the folder before it goes.
    void endInFolder()
    {
        QDir::setCurrent(QDir::tempPath());
        m_dialogs.reset();
        m_dir.reset();
    }
    /// The main window, started up (on named when given).
    std::unique_ptr<mainwindow::MainWindow> start(const QString &named = {})
    {
        auto w = std::make_unique<mainwindow::MainWindow>(*m_dialogs, m_labels, m_box);
        w->startUp(named);
        return w;
    }
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeMessageBox m_box;
    catalogue::FieldLabels m_labels;
    std::unique_ptr<RecordingDialogs> m_dialogs;
};

} // namespace testsupport
