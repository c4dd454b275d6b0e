#pragma once
// What the window keeps between runs, with QSettings in the desktop's configuration
// place: the folders of both panes and, once the user has moved or sized it, the
// window's place.

#include <QByteArray>
#include <QRect>

#include <string>

struct RememberedPlaces {
  std::string PcFolder;    // empty when none is kept
  std::string CardFolder;  // empty when none is kept
  QByteArray Geometry;     // QWidget::saveGeometry; empty when the user never changed it
};

RememberedPlaces LoadPlaces();
// Folders always; the geometry only when there is one, so that an earlier one stays.
void SavePlaces(const RememberedPlaces& places);

// The outer rectangle moved, and shrunk if it is larger, to lie within the area.
QRect FitIntoArea(const QRect& outer, const QRect& area);
