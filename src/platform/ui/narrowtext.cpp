#include "platform/ui/narrowtext.h"

#include <QFont>
#include <QWidget>

#include <algorithm>

namespace platform {

void narrowToFit(QWidget *w, int room, int narrowest)
{
    QFont font = w->font();
    font.setStretch(QFont::Unstretched);
    w->setFont(font);
    const int full = w->sizeHint().width();
    // Every stretch tried loads a face: start at the widest one that can fit. Only the text
    // narrows with the stretch (a check box's box does not), so the width keeps at least the
    // stretch's share of the full width; half a pixel is left for rounding.
    const int start = full > 0 ? std::clamp((2 * room + 1) * 50 / full / 5 * 5, narrowest, 95) : 95;
    for (int stretch = start; stretch >= narrowest && w->sizeHint().width() > room; stretch -= 5) {
        font.setStretch(stretch);
        w->setFont(font);
    }
}

} // namespace platform
