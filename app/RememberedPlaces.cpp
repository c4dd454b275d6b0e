/*
 * Loads and saves the remembered folders and window geometry through QSettings, and fits a
 * rectangle into an area. A default QSettings finds its store by the application's organization
 * and name, so both must be set before either call.
 */
#include "RememberedPlaces.h"

#include <QSettings>

#include <algorithm>

namespace {
const QString PcFolderKey = QStringLiteral("Places/PcFolder");
const QString CardFolderKey = QStringLiteral("Places/CardFolder");
const QString GeometryKey = QStringLiteral("Window/Geometry");

// Paths are kept as the bytes the panes use, whatever their encoding.
std::string PathValue(const QSettings& settings, const QString& key) {
  // A missing key gives an invalid QVariant, which ends up here as an empty string.
  return settings.value(key).toByteArray().toStdString();
}
}  // namespace

RememberedPlaces LoadPlaces() {
  const QSettings settings;
  return {PathValue(settings, PcFolderKey), PathValue(settings, CardFolderKey),
          settings.value(GeometryKey).toByteArray()};
}

void SavePlaces(const RememberedPlaces& places) {
  QSettings settings;
  settings.setValue(PcFolderKey, QByteArray::fromStdString(places.PcFolder));
  settings.setValue(CardFolderKey, QByteArray::fromStdString(places.CardFolder));
  if (!places.Geometry.isEmpty()) settings.setValue(GeometryKey, places.Geometry);
}

QRect FitIntoArea(const QRect& outer, const QRect& area) {
  const QSize size = outer.size().boundedTo(area.size());
  // The size is bounded first so that the upper limit cannot fall below the lower, which
  // std::clamp requires. A window 800 wide at left 1500, in an area from 0 and 1920 wide, moves to
  // 1120.
  const int left = std::clamp(outer.left(), area.left(), area.left() + area.width() - size.width());
  const int top = std::clamp(outer.top(), area.top(), area.top() + area.height() - size.height());
  return {QPoint(left, top), size};
}
