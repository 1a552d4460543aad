// Set-up shared by the channel editor's widget tests: a private registry
// store, a Program.ini with one radio type and two bands (English display),
// and an image without channels.
#pragma once
#include <QFile>
#include <QTemporaryDir>

#include <QStringList>

#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "model/Band.h"
#include "model/RadioImage.h"

// Writes `contents` as the settings file `path`, loads it as the program's
// settings and sets the display language.
inline bool LoadTestSettings(const QString& path, const QByteArray& contents,
                             const std::string& language = "English") {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) return false;
  file.close();
  if (!app::TheSession().iniFile.LoadFile(path.toStdString(), false, true)) return false;
  app::TheSession().language = language;
  return true;
}

inline bool InstallEditorTestSettings(const QTemporaryDir& dir) {
  if (!dir.isValid()) return false;
  qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
  return LoadTestSettings(dir.filePath("Program.ini"),
                          "[Setup]\nAppName=VARNO\nLanguage=English\nType1=VL_614\nField1=136-174MHz|400-470MHz\n"
                          "[English]\nAppName=VARNO Programmer\n");
}

// No channels, no scan flags, band 136-174 MHz.
inline vl614::RadioImage EmptyImage() {
  vl614::RadioImage image;
  image.fill(0xFF);
  image[0x17E] = image[0x17F] = 0;
  vl614::EncodeBandEdges(image, 136, 174);
  return image;
}

// Puts cell texts straight into a document's table (as no edit could).
inline void SetTableRow(CProgramDoc& doc, int row, const QStringList& cells) {
  vl614::ChannelTable table = doc.Table();
  for (int col = 1; col <= vl614::kTableCols; ++col) table.at(row, col) = cells.value(col - 1).toStdString();
  doc.SetTable(table);
}

inline void SetTableCell(CProgramDoc& doc, int row, int col, const QString& text) {
  vl614::ChannelTable table = doc.Table();
  table.at(row, col) = text.toStdString();
  doc.SetTable(table);
}
