#pragma once
// Controls placed at the pixel the design gives them, and the small steps the resize
// arithmetic moves them by. The window lays out by arithmetic, not by layouts.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <algorithm>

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
