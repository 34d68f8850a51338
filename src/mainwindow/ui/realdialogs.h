#pragma once

#include "mainwindow/dialogs.h"
#include "platform/ui/messagebox.h"

#include <QPointer>
#include <QWidget>

namespace mainwindow {

/// "Zentory|*.zty|ALL|*.*" as a Qt file dialog filter: "Zentory (*.zty);;ALL (*.*)".
QString qtFileFilter(const QString &pairs);

/// The program's real windows and file dialogs; what they have to say goes through messages.
class RealDialogs final : public Dialogs {
public:
    explicit RealDialogs(platform::MessageBox &messages, QWidget *parent = nullptr)
        : m_messages(messages), m_parent(parent)
    {
    }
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
    platform::MessageBox &m_messages;
    QPointer<QWidget> m_parent;
};

} // namespace mainwindow
