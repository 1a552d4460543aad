/*
 * Chooses and remembers the folder that file dialogs start in, with one stored value for each
 * FileKind under a "Folders" key of the program's per-user registry store. StartFolder tries the
 * stored folder, then the document's folder, then the documents location, and finally home, taking
 * the first of these that exists as a folder.
 */
#include "base/FileFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "base/Globals.h"
#include "model/Document.h"
#include "settings/RegistryStore.h"

namespace app {
namespace {

std::string FoldersKey() {
  return vl614::AppKeyPath(vl614::RegistryAppName(TheSession().iniFile)) + "\\Folders";
}

const char* ValueName(FileKind kind) {
  switch (kind) {
    case FileKind::Document: return "Documents";
    case FileKind::ChannelList: return "ChannelLists";
    case FileKind::Pdf: return "Pdf";
    case FileKind::IdCodes: return "IdCodes";
  }
  // Reached only for a value outside the enum.
  return "Documents";
}

bool IsFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

QString StartFolder(FileKind kind, const QString& documentPath) {
  const auto stored = RegistryStoreInstance().GetString(FoldersKey(), ValueName(kind));
  if (stored) {
    // The value holds local 8-bit file-name bytes, the reverse of the encoding that RememberFolder
    // writes.
    const QString last = QFile::decodeName(QByteArray::fromStdString(*stored));
    if (IsFolder(last)) return last;
  }
  if (!documentPath.isEmpty()) {
    const QString folder = QFileInfo(documentPath).absolutePath();
    if (IsFolder(folder)) return folder;
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (IsFolder(documents)) return documents;
  return QDir::homePath();
}

void RememberFolder(FileKind kind, const QString& chosenFile) {
  // An empty path, such as a cancelled dialog's, keeps the folder stored before.
  if (chosenFile.isEmpty()) return;
  const QString folder = QFileInfo(chosenFile).absolutePath();
  RegistryStoreInstance().SetString(FoldersKey(), ValueName(kind), QFile::encodeName(folder).toStdString());
}

}  // namespace app
