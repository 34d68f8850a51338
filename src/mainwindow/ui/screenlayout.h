#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace platform {
class DialogUnits;
}

namespace mainwindow {

/// One control's place in dialog units. A value of -1 leaves that property as it is (or, in
/// the defined layout, takes the control's natural size).
struct Placement {
    QString control; ///< objectName of the control
    int x = -1;
    int y = -1;
    int width = -1;
    int height = -1;

    bool operator==(const Placement &) const = default;
};

/// The two layouts of the main window: the one of the window definition, for small screens,
/// and the enlarged one RESOLUTION computes from it for screens that hold it whole. Plain
/// values, so the decision and every number can be checked.
class ScreenLayout final {
public:
    /// K = 1.55, held as hundredths so the products are exact.
    static constexpr int FactorHundredths = 155;

    /// base × K with the fraction dropped.
    static int scale(int base);

    /// The client area a layout needs in pixels: its sheet with the sheet's margin all round.
    static QSize clientSize(bool enlarged, const platform::DialogUnits &units);
    /// A layout's whole window: its client area, the menu bar and the window frame.
    static QSize windowSize(bool enlarged, const platform::DialogUnits &units, int menuBar,
                            const QSize &frame);
    /// The screen-size decision: the enlarged layout only when the screen's available area
    /// holds the enlarged window whole.
    static bool wantsEnlarged(const QSize &available, const QSize &enlargedWindow)
    {
        return enlargedWindow.width() <= available.width() &&
               enlargedWindow.height() <= available.height();
    }

    /// Controls as the window definition places them.
    static QList<Placement> defined();
    /// RESOLUTION's assignments, in table order.
    static QList<Placement> enlarged();

    /// The 26 letter radios' names, A .. Z (K is "KA").
    static QString letterName(int index);
    /// The eight toolbar buttons and their captions, left to right.
    static const QList<QString> &toolbarNames();
    static const QList<QString> &captionNames();
};

} // namespace mainwindow
