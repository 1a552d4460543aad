// The help viewer: HTML topics beside the program in "enHelp/" or "chHelp/"
// (the help file name of the display language), found by context id through
// the folder's "map.txt" (lines "id=topic.html"). Without that content, help
// requests do nothing and say nothing.
#pragma once
#include <QDialog>
#include <QHash>

class QTextBrowser;

class CHelpViewer : public QDialog {
  Q_OBJECT
 public:
  // Opens the topic file `topic` when it is given and present (a dialog's
  // page, at the anchor "c<contextId>" when the page has one), else the
  // topic of `contextId` (the contents topic for an id without a topic of
  // its own). Returns false, silently, when there is no content.
  static bool ShowTopic(int contextId, const QString& topic = QString());
  // Opens the contents topic.
  static bool ShowContents() { return ShowTopic(kContentsId); }
  static constexpr int kContentsId = 0;
  // The viewer now open, if any.
  static CHelpViewer* Current();

  QTextBrowser* Browser() const { return m_browser; }
  QString CurrentTopic() const;

  // The context id -> topic file map of a help folder.
  static QHash<int, QString> ReadMap(const QString& folder);

 private:
  explicit CHelpViewer(const QString& folder, QWidget* parent);
  QString m_folder;
  QTextBrowser* m_browser;
};
