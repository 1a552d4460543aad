/*
 * Computes the relative luminance and contrast ratio of colours, and uses them to keep the
 * program's own colours readable. ReadableOn returns the preferred colour unchanged when its
 * contrast is enough, and otherwise steps its HSL lightness towards white or black. HeaderText
 * applies it against the palette's Button colour, and ChangedCellText against the changed-cell
 * background, which is a fixed light colour or an amber mixed into a dark base.
 */
#include "base/Colors.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

double Linear(double channel) {
  // Undoes the sRGB gamma of one channel in 0..1: for example, 0.5 gives about 0.214.
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

const QColor kChangedLight(255, 244, 200);
const QColor kChangedHue(255, 190, 0);

}  // namespace

double Luminance(const QColor& color) {
  const QColor c = color.toRgb();
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The lighter luminance over the darker, each plus 0.05: white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A luminance below 0.18 counts as dark, so ReadableOn moves text lighter on it.
bool IsDark(const QColor& background) { return Luminance(background) < 0.18; }

QColor ReadableOn(const QColor& preferred, const QColor& background) {
  if (Contrast(preferred, background) >= kMinTextContrast) return preferred;
  // Walk the lightness towards white or black in small steps; the end of
  // the walk (white or black) always has the contrast.
  const bool lighter = IsDark(background);
  const QColor hsl = preferred.toHsl();
  const float hue = std::max(0.0f, hsl.hslHueF()), saturation = hsl.hslSaturationF();  // greys have no hue
  // Each step changes the lightness by 0.01, so 100 steps reach the end of the range from any
  // starting lightness.
  for (int step = 1; step <= 100; ++step) {
    const float lightness = lighter ? std::min(1.0f, hsl.lightnessF() + float(step) / 100.0f)
                                    : std::max(0.0f, hsl.lightnessF() - float(step) / 100.0f);
    const QColor candidate = QColor::fromHslF(hue, saturation, lightness).toRgb();
    if (Contrast(candidate, background) >= kAdjustedTextContrast) return candidate;
  }
  // Reached only when no step reached kAdjustedTextContrast.
  return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

QColor HeaderText(const QColor& preferred, const QPalette& palette) {
  return ReadableOn(preferred, palette.color(QPalette::Button));
}

QColor ChangedCellBackground(const QPalette& palette) {
  const QColor base = palette.color(QPalette::Base);
  if (!IsDark(base)) return kChangedLight;
  // A dark amber: a quarter of the marking hue over the list's background.
  const QColor b = base.toRgb();
  // Integer mean of one part hue to three parts base: over a base red of 40, a hue red of 255
  // gives (255 + 120) / 4 = 93.
  auto mix = [](int over, int under) { return (over + 3 * under) / 4; };
  return QColor(mix(kChangedHue.red(), b.red()), mix(kChangedHue.green(), b.green()),
                mix(kChangedHue.blue(), b.blue()));
}

QColor ChangedCellText(const QPalette& palette) {
  return ReadableOn(palette.color(QPalette::Text), ChangedCellBackground(palette));
}

}  // namespace app
