/*
 * Renders SVG resources to transparent pixmaps scaled for the screen, wraps them as icons, and
 * makes the picture resources available to the program.
 */
#include "svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE is used at global scope because the macro cannot appear inside a namespace;
// LoadPictureResources forwards to it.
static void InitPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace keldor::qt {

void LoadPictureResources() { InitPictureResources(); }

QPixmap SvgPicture(const QString& resource, int logical_dpi, qreal device_pixel_ratio) {
  // An empty name or an unreadable SVG gives a null pixmap, which callers use to hide the picture.
  if (resource.isEmpty()) return {};
  QSvgRenderer renderer(resource);
  if (!renderer.isValid()) return {};
  // A 200 by 100 picture at 144 dpi becomes 300 by 150; with a ratio of 2 the pixmap holds 600 by
  // 300 device pixels.
  const QSize size = renderer.defaultSize() * logical_dpi / 96;
  QPixmap pixmap(size * device_pixel_ratio);
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

QIcon SvgIcon(const QString& resource) { return QIcon(resource); }

}  // namespace keldor::qt
