#pragma once

#include "mainwindow/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace mainwindow {

/// "Zentory|*.zty|ALL|*.*" as a Qt file dialog filter: "Zentory (*.zty);;ALL (*.*)".
QString qtFileFilter(const QString &pairs);

/// The program's real windows and file dialogs.
class RealDialogs final : public Dialogs {
public:
    explicit RealDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    std::optional<QString> openFile(const QString &title, const QString &filter,
                                    const QString &initial) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter,
                                    const QString &initial) override;
    void newFileOpened() override;
    void pressAdd() override;
    void commentWindow(catalogue::AssetRecord &record) override;
    void peripheralsWindow(catalogue::AssetRecord &record) override;
    void viewGraphic(const QString &path) override;
    void getFindString(QString &text, bool &ignoreCase) override;
    void customNames(catalogue::FieldLabels &labels) override;
    void about() override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace mainwindow
