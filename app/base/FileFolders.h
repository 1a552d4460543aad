// Where the file dialogs start: per kind of file, the folder last used for
// that kind (kept per user in the registry store), else the folder of the
// document the dialog is about, else the user's documents folder (the home
// folder when there is none); never the program's own folder or the working
// folder.
#pragma once
#include <QString>

namespace app {

enum class FileKind {
  Document,     // .dat documents: Open, Save As, Compare With File
  ChannelList,  // CSV channel lists: Import, Export
  Pdf,          // Save as PDF
  IdCodes,      // the ID code lists of Write to Several Radios
};

// The folder a file dialog for `kind` starts in. `documentPath` is the file
// of the document concerned (empty for a new one).
QString StartFolder(FileKind kind, const QString& documentPath);
// Keeps the folder of `chosenFile` as the last used for `kind`. A store that
// cannot be written only loses the memory.
void RememberFolder(FileKind kind, const QString& chosenFile);

}  // namespace app
