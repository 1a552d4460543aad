// The per-user choices around a write (stored with the user's other values;
// both off by default, so a write is the plain exchange unless asked):
// back up the radio's memory first, and read it back afterwards.
#pragma once
#include <QString>

bool BackupBeforeWrite();
void SetBackupBeforeWrite(bool on);
bool VerifyAfterWrite();
void SetVerifyAfterWrite(bool on);

// Where the backups go ($XDG_DATA_HOME/vl614/backups), and showing it in the
// desktop's file manager (or, when none can show it, its path in a message
// box over `parent`).
class QWidget;
QString BackupsFolder();
void OpenBackupsFolder(QWidget* parent = nullptr);
