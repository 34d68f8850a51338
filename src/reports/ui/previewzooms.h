#pragma once

#include "reports/ui/previewstate.h"

#include <QtGlobal>

// The preview's zoom choices, shared by its menus and its pop-up list. Private to the preview.
namespace reports {

struct ZoomItem {
    Zoom zoom;
    const char *name;
    const char *menuText;
    const char *popupText;
};

// The Zoom menu and the pop-up list the same choices in the same order.
inline constexpr ZoomItem kZoomItems[] = {
    {Zoom::NoZoom, "ZOOMNOZOOM", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "No &Zoom"),
     QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "No Zoom")},
    {Zoom::PageWidth, "ZOOMPAGEWIDTH",
     QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "Page &Width"),
     QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "Page Width")},
    {Zoom::Percent50, "ZOOM50", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "&50 Percent"),
     "50%"},
    {Zoom::Percent75, "ZOOM75", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "&75 Percent"),
     "75%"},
    {Zoom::Percent100, "ZOOM100", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "&100 Percent"),
     "100%"},
    {Zoom::Percent200, "ZOOM200", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "&200 Percent"),
     "200%"},
    {Zoom::Percent300, "ZOOM300", QT_TRANSLATE_NOOP("reports::ReportPreviewWindow", "&300 Percent"),
     "300%"},
};

} // namespace reports
