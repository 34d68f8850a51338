#pragma once

#include "catalogue/assetrecord.h"

#include <QString>

#include <optional>

namespace catalogue {
class FieldLabels;
}

namespace mainwindow {

/// The modal windows and file dialogs the main window opens; tests install their own.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// "Zentory|*.zty|ALL|*.*"-style filters; returns the chosen name, nothing on Cancel.
    virtual std::optional<QString> openFile(const QString &title, const QString &filter,
                                            const QString &initial) = 0;
    /// Asks before an existing file is replaced.
    virtual std::optional<QString> saveFile(const QString &title, const QString &filter,
                                            const QString &initial) = 0;

    virtual void newFileOpened() = 0;
    virtual void pressAdd() = 0;
    /// Notes and peripherals windows edit the record in place.
    virtual void commentWindow(catalogue::AssetRecord &record) = 0;
    virtual void peripheralsWindow(catalogue::AssetRecord &record) = 0;
    virtual void viewGraphic(const QString &path) = 0;
    /// "Find Matching Entries": edits text and ignoreCase; Cancel blanks the text.
    virtual void getFindString(QString &text, bool &ignoreCase) = 0;
    /// "Set Field Names"; edits labels in place.
    virtual void customNames(catalogue::FieldLabels &labels) = 0;
    virtual void about() = 0;
};

} // namespace mainwindow
