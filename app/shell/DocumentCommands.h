// Commands on the active document beyond the original menus: Undo and Redo,
// Import Channels, Export Channels and Compare With File. The main window
// calls them with its active document and view.
#pragma once
#include <QString>

#include "model/ChannelList.h"

class QWidget;
class CChannelListDlg;
class CCompareDlg;
class CProgramDoc;
class CProgramView;

namespace app {

// Edit > Undo / Redo: an open cell edit is dropped with the table it
// belongs to.
void UndoDocument(CProgramDoc* doc);
void RedoDocument(CProgramDoc* doc);

// File > Import Channels...: asks for a CSV file, then ImportChannelsFrom().
void ImportChannels(QWidget* parent, CProgramDoc* doc, CProgramView* view);
// Reads the file, shows the resulting table and the refused rows, and on
// Import replaces the table as one undo step. True when the table changed.
bool ImportChannelsFrom(QWidget* parent, CProgramDoc* doc, CProgramView* view, const QString& path);

// File > Export Channels...: asks for a file and a layout, then writes the
// channel table (the open cell edit committed first).
void ExportChannels(QWidget* parent, CProgramDoc* doc, CProgramView* view);
bool ExportChannelsTo(QWidget* parent, CProgramDoc* doc, CProgramView* view, const QString& path,
                      vl614::ChannelListLayout layout);

// File > Compare With File...: asks for a .dat file, then CompareWithFileAt().
void CompareWithFile(QWidget* parent, CProgramDoc* doc, CProgramView* view);
// Commits the open cell edit, encodes the document and lists every
// difference to the file.
void CompareWithFileAt(QWidget* parent, CProgramDoc* doc, CProgramView* view, const QString& path);


}  // namespace app
