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
    // Every stretch tried loads a face: start just above the share of the width that fits
    // (the text narrows with the stretch, a check box's box does not).
    const int start = full > 0 ? std::clamp(room * 100 / full / 5 * 5 + 5, narrowest, 95) : 95;
    for (int stretch = start; stretch >= narrowest && w->sizeHint().width() > room;
         stretch -= 5) {
        font.setStretch(stretch);
        w->setFont(font);
    }
}

} // namespace platform
