#pragma once

#include "mainwindow/dialogs.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>

/// Records what the window asked of its dialogs; answers are set by the test.
class RecordingDialogs final : public mainwindow::Dialogs {
public:
    std::optional<QString> openFile(const QString &title, const QString &, const QString &) override
    {
        calls << QStringLiteral("openFile:") + title;
        return openAnswer;
    }
    std::optional<QString> saveFile(const QString &title, const QString &, const QString &) override
    {
        calls << QStringLiteral("saveFile:") + title;
        return saveAnswer;
    }
    void newFileOpened() override { calls << QStringLiteral("newFileOpened"); }
    void pressAdd() override
    {
        calls << QStringLiteral("pressAdd");
        if (!modalPressAdd)
            return;
        // Like the real notice: a modal window takes the focus and gives it back.
        QDialog box;
        QTimer::singleShot(0, &box, &QDialog::accept);
        box.exec();
    }
    void commentWindow(catalogue::AssetRecord &) override { calls << QStringLiteral("comment"); }
    void peripheralsWindow(catalogue::AssetRecord &) override { calls << QStringLiteral("songs"); }
    void viewGraphic(const QString &) override { calls << QStringLiteral("viewGraphic"); }
    void getFindString(QString &text, bool &) override
    {
        calls << QStringLiteral("getFindString");
        text.clear();
    }
    void customNames(catalogue::FieldLabels &labels) override
    {
        calls << QStringLiteral("customNames");
        if (onCustomNames)
            onCustomNames(labels);
    }
    void about() override { calls << QStringLiteral("about"); }

    int count(const QString &call) const { return int(calls.count(call)); }

    QStringList calls;
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    /// Edits the labels the window was given, as the user would there.
    std::function<void(catalogue::FieldLabels &)> onCustomNames;
    bool modalPressAdd = false;
};
