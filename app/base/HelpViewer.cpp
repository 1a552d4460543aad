/*
 * Shows HTML help topics in one shared viewer window. ShowTopic reads the language folder's
 * map.txt on each call and picks a topic file. It reuses the open viewer when that viewer already
 * belongs to the window asking; otherwise it deletes the viewer and makes a new one under that
 * window. The viewer deletes itself when closed, and the QPointer holding it then reads null, so
 * the next request builds a fresh one.
 */
#include "base/HelpViewer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>

#include "base/AppServices.h"
#include "base/Globals.h"

namespace {
QPointer<CHelpViewer> g_viewer;
}

QHash<int, QString> CHelpViewer::ReadMap(const QString& folder) {
  QHash<int, QString> map;
  QFile file(folder + QStringLiteral("map.txt"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return map;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    // Blank lines and lines starting with '#' are skipped.
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    bool ok = false;
    // Base 0 accepts decimal, "0x" hexadecimal and leading-zero octal ids. A line with no '='
    // gives eq = -1 and is dropped by the eq > 0 test.
    const int id = line.left(eq).trimmed().toInt(&ok, 0);
    // A later line with the same id replaces the earlier one.
    if (eq > 0 && ok) map.insert(id, line.mid(eq + 1).trimmed());
  }
  return map;
}

CHelpViewer* CHelpViewer::Current() { return g_viewer.data(); }

bool CHelpViewer::ShowTopic(int contextId, const QString& ownTopic) {
  const QString folder = app::TheSession().appDir + app::TheSession().HelpFolder() + QLatin1Char('/');
  const QHash<int, QString> map = ReadMap(folder);
  // A dialog's own page, at the anchor of the control ("c1007") when the
  // page has one; else the page of the id (commands, the main window's
  // controls), else the contents.
  const bool own = !ownTopic.isEmpty() && QFileInfo::exists(folder + ownTopic);
  QString topic = own ? ownTopic : map.value(contextId);
  if (topic.isEmpty()) topic = map.value(0);  // contents
  // With no topic, or with its file absent, returns false and opens no viewer.
  if (topic.isEmpty() || !QFileInfo::exists(folder + topic)) return false;
  QUrl source = QUrl::fromLocalFile(folder + topic);
  // The anchor is added only on a dialog's own page and only for a nonzero id: id 1007 gives
  // "#c1007".
  if (own && contextId != 0) source.setFragment(QStringLiteral("c%1").arg(contextId));

  // The viewer belongs to the window asking: a modal dialog keeps it usable.
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = app::MainWindow();
  // A viewer owned by another window is deleted and then made again under the current owner.
  if (g_viewer && g_viewer->parentWidget() != owner) delete g_viewer.data();
  if (!g_viewer) g_viewer = new CHelpViewer(folder, owner);
  g_viewer->m_browser->setSource(source);
  g_viewer->show();
  g_viewer->raise();
  g_viewer->activateWindow();
  return true;
}

CHelpViewer::CHelpViewer(const QString& folder, QWidget* parent)
    : QDialog(parent, Qt::Window), m_folder(folder) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Help"));
  m_browser = new QTextBrowser(this);
  m_browser->setOpenLinks(true);
  // Relative links inside topics are resolved in the help folder.
  m_browser->setSearchPaths({folder});
  m_browser->setAccessibleName(tr("Help topic"));
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* contents = buttons->addButton(tr("&Contents"), QDialogButtonBox::ActionRole);
  QPushButton* back = buttons->addButton(tr("&Back"), QDialogButtonBox::ActionRole);
  buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
  back->setEnabled(false);
  connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
  connect(contents, &QPushButton::clicked, this, [this] {
    // The map is read again on each click, so the contents topic follows the map as it stands at
    // that moment.
    const QString index = ReadMap(m_folder).value(0);
    if (!index.isEmpty()) m_browser->setSource(QUrl::fromLocalFile(m_folder + index));
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_browser);
  layout->addWidget(buttons);
  resize(560, 440);
}

// Only the file name: the folder and any anchor are dropped.
QString CHelpViewer::CurrentTopic() const { return QFileInfo(m_browser->source().toLocalFile()).fileName(); }
