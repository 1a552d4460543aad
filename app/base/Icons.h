// The program's built-in pictures, drawn in code: toolbar buttons (18 x 19),
// the window icons, the navigation bar's close box (16 x 16), its resize
// cursor and the default background tile (238 x 157).
#pragma once
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace icons {
enum class Button { New, Open, Save, Read, Write, Print, About };
QIcon ToolbarIcon(Button button);
QIcon MainIcon();
QIcon DocumentIcon();
QPixmap CloseBoxIcon(const QColor& color);
QCursor ResizeCursor();
QPixmap DefaultBackgroundTile();
}  // namespace icons
