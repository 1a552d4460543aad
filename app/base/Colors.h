// The few colours the program picks itself (the grid's blue titles, the
// marks of changed cells) made readable on whatever palette the desktop
// gives: a colour is kept as it is where its text reads well, and moved
// lighter or darker along its own hue where it would not (a dark theme).
#pragma once
#include <QColor>
#include <QPalette>

namespace app {

// Text needs at least this contrast against its background.
inline constexpr double kMinTextContrast = 4.5;
inline constexpr double kAdjustedTextContrast = 7.0;

// Relative luminance (0 black to 1 white) and the contrast ratio of two
// colours (1 to 21), as accessibility guidelines define them.
double Luminance(const QColor& color);
double Contrast(const QColor& a, const QColor& b);
bool IsDark(const QColor& background);

// `preferred` when it has kMinTextContrast against `background`, else the
// same hue made lighter (on a dark background) or darker until it has
// kAdjustedTextContrast: thin, smoothed glyphs show less than their full
// colour, so a colour that has to move moves well past the minimum.
QColor ReadableOn(const QColor& preferred, const QColor& background);

// A text colour chosen by the program for the header sections of `palette`
// (drawn on its Button colour), made readable there.
QColor HeaderText(const QColor& preferred, const QPalette& palette);

// The background that marks a changed cell in a list of `palette`, and the
// text colour to write on it.
QColor ChangedCellBackground(const QPalette& palette);
QColor ChangedCellText(const QPalette& palette);

}  // namespace app
