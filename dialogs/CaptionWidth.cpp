#include "CaptionWidth.h"

#include <QPushButton>

#include <algorithm>

#include "UiLanguage.h"

namespace {
// Room a button's frame and padding take beside its text.
constexpr int ButtonTextMargin = 12;
}  // namespace

int WidthForCaption(const QPushButton& button, int designed) {
  if (SpeaksDesignedTexts()) return designed;
  return std::max(designed, button.fontMetrics().horizontalAdvance(button.text()) + ButtonTextMargin);
}
