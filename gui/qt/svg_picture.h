// Pictures of the program are SVG resources; this renders one at the
// window's logical DPI (drawn for 96 dpi) and device pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace keldor::qt {

QPixmap SvgPicture(const QString& resource, int logical_dpi, qreal device_pixel_ratio);
QIcon SvgIcon(const QString& resource);
// Makes the resources of the pictures available (they live in a static library).
void LoadPictureResources();

}  // namespace keldor::qt
