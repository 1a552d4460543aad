// The per-user choices around a write (stored with the user's other values):
// back up the radio's memory first (on until the user turns it off: the
// backup read is also what tells the radio's band), and read it back
// afterwards (off until the user turns it on; the Process dialog offers it
// for one write).
#pragma once
#include <QString>

class QWidget;
namespace vl614 {
class Document;
struct BandState;
}

bool BackupBeforeWrite();
void SetBackupBeforeWrite(bool on);
bool VerifyAfterWrite();
void SetVerifyAfterWrite(bool on);

// Where the backups go ($XDG_DATA_HOME/vl614/backups), and showing it in the
// desktop's file manager (or, when none can show it, its path in a message
// box over `parent`).
QString BackupsFolder();
void OpenBackupsFolder(QWidget* parent = nullptr);

// A document without a channel in use clears every channel of the radio it
// is written into: true when it has one, or when the user (asked, with No
// as the default) still wants it written. `name` names the document.
bool ConfirmWriteOf(QWidget* parent, const vl614::Document& doc, const QString& name, const QString& caption);

// The backup read before a write found the radio on `port` made for another
// band than the document: true when the user (asked, naming both bands,
// with No as the default) still wants it written.
bool ConfirmBandMismatch(QWidget* parent, const vl614::BandState& document, const vl614::BandState& radio,
                         const QString& port, const QString& caption);
