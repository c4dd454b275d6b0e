#pragma once
// The width a push button's caption needs, for the window's buttons and the dialogs'
// alike.

class QPushButton;

// The designed width, or more where a translated caption and the button's frame and
// padding need it. English keeps the designed width.
int WidthForCaption(const QPushButton& button, int designed);
