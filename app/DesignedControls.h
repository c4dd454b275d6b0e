#pragma once
// Controls placed at the pixel the design gives them, and the small steps the resize
// arithmetic moves them by. The window lays out by arithmetic, not by layouts.

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "UiLanguage.h"

template <typename Widget>
Widget* MakeControl(QWidget* parent, const QString& objectName, const QRect& bounds) {
  auto* control = new Widget(parent);
  control->setObjectName(objectName);
  control->setGeometry(bounds);
  return control;
}

inline QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption,
                               const QRect& bounds) {
  auto* button = MakeControl<QPushButton>(parent, objectName, bounds);
  button->setText(caption);
  button->setAutoDefault(false);
  return button;
}

// The arithmetic may go below zero on a tiny window; widgets get zero instead.
inline int Clamped(int value) { return std::max(value, 0); }

inline void SetWidth(QWidget& widget, int width) { widget.resize(Clamped(width), widget.height()); }
inline void SetHeight(QWidget& widget, int height) { widget.resize(widget.width(), Clamped(height)); }
inline void SetLeft(QWidget& widget, int left) { widget.move(left, widget.y()); }
inline void SetTop(QWidget& widget, int top) { widget.move(widget.x(), top); }

// The height one line of text needs in `font` in the spoken language: a Korean or
// Japanese face, drawn in for the letters the font lacks, is taller than a Latin one.
inline int LanguageLineHeight(const QFont& font) {
  QTextLayout layout(SpokenLanguageName(), font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return std::max(QFontMetrics(font).height(), static_cast<int>(std::ceil(line.height())));
}

// The designed height, or more where a line of the language and the control's frame
// and padding (`chrome`) need it.
inline int HeightForLine(const QWidget& control, int designed, int chrome) {
  return std::max(designed, LanguageLineHeight(control.font()) + chrome);
}
