#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QSize>

class QLabel;
class QPushButton;
class QScrollArea;

namespace windows {

/// Layout of "Display Graphic" in dialog units.
struct GraphicGeometry {
    QSize window;   // client area
    QSize viewport; // area that shows the picture (scrolls when smaller than the picture)
    QPoint ok;      // top-left corner of "OK"
};

/// Layout for a picture of pictureUnits (an empty size when there is none): at least
/// 100 x 60 for the picture, 30 more below it for "OK". A valid screenUnits caps the window
/// at that size, the picture area then scrolling.
GraphicGeometry graphicGeometry(QSize pictureUnits, QSize screenUnits = {});

/// "Display Graphic": the picture at the top-left corner in its natural size and "OK".
class GraphicDialog final : public QDialog {
    Q_OBJECT
public:
    explicit GraphicDialog(const QString &path, QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    GraphicGeometry geometryUnits() const { return m_geometry; }
    QLabel *pictureLabel() const { return m_label; }
    QScrollArea *scrollArea() const { return m_scroll; }
    QPushButton *okButton() const { return m_ok; }

private:
    QImage m_picture;
    GraphicGeometry m_geometry;
    QLabel *m_label;
    QScrollArea *m_scroll;
    QPushButton *m_ok;
};

/// Shows the picture file in "Display Graphic" until "OK" or the close box; nothing
/// (only "OK") when the name is blank or the file cannot be read.
void viewGraphic(const QString &path, QWidget *parent = nullptr);

} // namespace windows
