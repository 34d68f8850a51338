#pragma once

#include <QList>
#include <QString>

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
/// and the enlarged one RESOLUTION computes from it when the opened window is wider than
/// 429 dialog units. Plain values, so the decision and every number can be checked.
class ScreenLayout final {
public:
    static constexpr int Threshold = 429;
    /// K = 1.55, held as hundredths so the products are exact.
    static constexpr int FactorHundredths = 155;

    /// Width / 429 > 1.
    static bool wantsEnlarged(int widthUnits) { return widthUnits > Threshold; }
    /// base × K with the fraction dropped.
    static int scale(int base);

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
