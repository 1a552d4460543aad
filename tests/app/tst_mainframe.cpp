// The main window: commands and their menus, the navigation bar (tree,
// geometry, close box, resizing), document flows and the question about
// unsaved changes, help.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include "EditorTestSettings.h"
#include "TestServices.h"
#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "base/HelpViewer.h"
#include "base/Icons.h"
#include "dialogs/LanguageDlg.h"
#include "dialogs/LoginDlg.h"
#include "document/ProgramDoc.h"
#include "editor/MSFlexGrid.h"
#include "editor/ProductInfoDlg.h"
#include "editor/ProgramView.h"
#include "model/FieldTable.h"
#include "shell/ChildFrame.h"
#include "shell/CommandTable.h"
#include "shell/MDIClientWnd.h"
#include "shell/MainFrame.h"
#include "shell/NavigatorBar.h"

class TestMainFrame : public QObject {
  Q_OBJECT
  TestServices m_services;  // boxes, file dialogs and help answered here

 private:
  QTemporaryDir m_config;
  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<CMainFrame> m_frame;
  QStringList m_questions;
  QList<int> m_answers;  // buttons pressed, in order; Ok when exhausted
  QString m_saveName;    // answer of the Save As dialog
  QStringList m_proposed;

  QString Dir() const { return m_dir->path() + QLatin1Char('/'); }
  int Id(QAction* a) const { return a->isSeparator() ? 0 : a->property("commandId").toInt(); }
  QList<int> Ids(const QList<QAction*>& actions) const {
    QList<int> ids;
    for (QAction* a : actions) ids << Id(a);
    return ids;
  }
  QString WriteDat(const QString& name, char fill) {
    QFile f(Dir() + name);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(1024, fill));
    return f.fileName();
  }
  static void AnswerNextModal(std::function<void(QDialog*)> answer) {
    QTimer::singleShot(0, [answer] {
      auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dlg);
      answer(dlg);
    });
  }
  // Product Information, the last band with 400-480 MHz, OK.
  void ChangeBandToLast400To480() {
    AnswerNextModal([this](QDialog* dlg) {
      m_frame->ProductInfoDialog().BandList()->setCurrentIndex(m_frame->ProductInfoDialog().BandList()->count() - 1);
      m_frame->ProductInfoDialog().LowBox()->setText("400");
      m_frame->ProductInfoDialog().HighBox()->setText("480");
      dlg->accept();
    });
    m_frame->Action(cmd::kProductInfo)->trigger();
  }
  void Mouse(QWidget* w, QEvent::Type type, QPoint p) {
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

 private slots:
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    m_services.answerBox = [this](const QString& text, const QString&, QMessageBox::StandardButtons) {
      m_questions << text;
      return m_answers.isEmpty() ? int(QMessageBox::Ok) : m_answers.takeFirst();
    };
    m_services.answerFile = [this](bool save, const QString& proposed) {
      if (save) m_proposed << proposed;
      return m_saveName;
    };
  }

  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(LoadTestSettings(Dir() + "Program.ini", "[Setup]\nAppName=Radio\n[English]\nCompany=Acme\n"));
    app::TheSession().appDir = Dir();
    QDir::setCurrent(Dir());  // a new document's proposed name is looked up here
        m_questions.clear();
    m_answers.clear();
    m_proposed.clear();
    m_saveName.clear();
    m_frame = std::make_unique<CMainFrame>();
    m_frame->resize(1000, 600);
    m_frame->show();
    QVERIFY(m_frame->OnFileNew());
  }
  void cleanup() {
    m_frame.reset();
    app::TheSession().iniFile.Clear();
  }

  void menusAndToolbar() {
    using namespace cmd;
    auto titles = [](const QList<QMenu*>& menus) {
      QStringList result;
      for (QMenu* m : menus) result << m->title();
      return result;
    };
    QCOMPARE(titles(m_frame->Menu129()),
             (QStringList{"&File", "&Edit", "&Program", "&View", "&Setup", "&Window", "&Help"}));
    QCOMPARE(titles(m_frame->Menu128()), (QStringList{"&File", "&View", "&Help"}));
    QCOMPARE(m_frame->CurrentMenu(), m_frame->Menu129());
    // The items start-up relies on are where it looks for them.
    QVERIFY(m_frame->Menu129()[menu129::kProgram]->actions().contains(m_frame->Action(kPassword)));
    QVERIFY(m_frame->Menu129()[menu129::kSetup]->actions().contains(m_frame->Action(kLanguage)));
    QVERIFY(m_frame->Menu129()[menu129::kHelp]->actions().contains(m_frame->Action(kAbout)));
    QCOMPARE(m_frame->Menu129()[menu129::kHelp]->actions().first(), m_frame->Action(kHelpTopics));
    QCOMPARE(m_frame->Menu128()[0]->actions().first(), m_frame->Action(kNew));
    // Every command of the table is an action of the main window with its
    // texts, and reachable from a menu, the toolbar or its keys; the menus
    // and the toolbar hold nothing else (but the list of windows).
    QSet<QAction*> reachable;
    for (const QList<QMenu*>& menus : {m_frame->Menu128(), m_frame->Menu129()})
      for (QMenu* m : menus)
        for (QAction* a : m->actions())
          if (!a->isSeparator()) reachable << a;
    for (QAction* a : m_frame->ToolBar()->actions())
      if (!a->isSeparator()) reachable << a;
    for (const Command& c : Commands()) {
      QAction* a = m_frame->Action(c.id);
      QVERIFY2(a && Id(a) == c.id, c.text);
      QVERIFY2(m_frame->actions().contains(a), c.text);  // keys work outside the menus
      QCOMPARE(a->text(), QString::fromUtf8(c.text));
      QVERIFY2(!a->statusTip().isEmpty() && !a->toolTip().isEmpty(), c.text);
      QCOMPARE(a->isCheckable(), c.Has(kCheckable));
      QVERIFY2(reachable.contains(a) || !a->shortcuts().isEmpty(), c.text);
    }
    for (QAction* a : reachable) QVERIFY2(FindCommand(Id(a)), qPrintable(a->text()));
    // No two commands share a key.
    QHash<QKeySequence, QString> owner;
    for (const Command& c : Commands())
      for (const QKeySequence& k : m_frame->Action(c.id)->shortcuts()) {
        QVERIFY2(!owner.contains(k), qPrintable(k.toString() + ": " + owner.value(k) + ", " + c.text));
        owner.insert(k, QString::fromUtf8(c.text));
      }
    QCOMPARE(m_frame->Action(kPrevWindow)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)}));
    QCOMPARE(m_frame->Action(kNextWindow)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)}));
    QCOMPARE(m_frame->Action(kHelp)->shortcut(), QKeySequence(Qt::Key_F1));
    // Item texts the menus must carry exactly.
    const QList<QPair<int, QString>> texts = {{kNew, "&New"},
                                              {kProductInfo, "&Product Information"},
                                              {kChannelInfo, "&Channel Information"},
                                              {kOptionalFeatures, "&Optional Features"},
                                              {kPassword, "Password"},
                                              {kControlBar, "&Control Bar"},
                                              {kLanguage, "&Language"}};
    for (const auto& t : texts) QCOMPARE(m_frame->Action(t.first)->text(), t.second);
    QCOMPARE(Ids(m_frame->ToolBar()->actions()),
             (QList<int>{kNew, kOpen, kSave, 0, kRead, kWrite, 0, kPrint, 0, kAbout}));
    QCOMPARE(m_frame->ToolBar()->iconSize(), QSize(18, 19));
    // Docked at the top, free to dock at any side; no other menu toggles it.
    QCOMPARE(m_frame->toolBarArea(m_frame->ToolBar()), Qt::TopToolBarArea);
    QVERIFY(m_frame->ToolBar()->isMovable());
    QCOMPARE(m_frame->ToolBar()->allowedAreas(), Qt::AllToolBarAreas);
    QCOMPARE(m_frame->createPopupMenu(), nullptr);
    for (QAction* a : m_frame->ToolBar()->actions())
      if (!a->isSeparator()) QVERIFY(!a->statusTip().isEmpty() && !a->toolTip().isEmpty());
    // Accelerator table 128.
    const QList<QPair<int, QKeySequence>> keys = {{kNew, QKeySequence("Ctrl+N")},  {kOpen, QKeySequence("Ctrl+O")},
                                                  {kSave, QKeySequence("Ctrl+S")}, {kPrint, QKeySequence("Ctrl+P")},
                                                  {kRead, QKeySequence("Ctrl+R")}, {kWrite, QKeySequence("Ctrl+W")},
                                                  {kNextPane, QKeySequence("F6")}, {kPrevPane, QKeySequence("Shift+F6")}};
    for (const auto& k : keys) QCOMPARE(m_frame->Action(k.first)->shortcut(), k.second);
    // No action of a document window claims one of these keys.
    CChildFrame* child = m_frame->ActiveChild();
    QList<QAction*> childActions = child->findChildren<QAction*>() + child->actions();
    if (child->systemMenu()) childActions += child->systemMenu()->actions();
    for (QAction* a : childActions)
      for (const auto& k : keys) QVERIFY2(!a->shortcuts().contains(k.second), qPrintable(a->text()));
    // The commands of a document are there with a document window.
    for (int id : {kRead, kWrite, kPassword, kComSetup, kPrint, kPrintPreview})
      QVERIFY2(m_frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    // A command runs its handler: the View commands show and hide the bars.
    for (int id : {kViewToolbar, kControlBar}) {
      QWidget* bar = id == kViewToolbar ? static_cast<QWidget*>(m_frame->ToolBar()) : m_frame->NavigatorBar();
      QVERIFY(bar->isVisible());
      m_frame->Action(id)->trigger();
      QVERIFY(!bar->isVisible());
      QVERIFY(!m_frame->Action(id)->isChecked());
      m_frame->Action(id)->trigger();
      QVERIFY(bar->isVisible());
      QVERIFY(m_frame->Action(id)->isChecked());
    }
  }

  // Every text of the table, the menu titles included, has its Chinese.
  void commandTextsInBothLanguages() {
    QTranslator chinese;
    QVERIFY(chinese.load(qEnvironmentVariable("VL614_APP_DIR") + "/Chinese.qm"));
    auto translated = [&](const char* text) {
      return !chinese.translate("CMainFrame", text).isEmpty();
    };
    for (const cmd::Command& c : cmd::Commands())
      for (const char* text : {c.text, c.prompt, c.tip}) QVERIFY2(translated(text), text);
    for (const QList<cmd::MenuLayout>* layout : {&cmd::Menu128Layout(), &cmd::Menu129Layout()})
      for (const cmd::MenuLayout& m : *layout) QVERIFY2(translated(m.title), m.title);
    // The main window built under the Chinese translation shows it.
    QCoreApplication::installTranslator(&chinese);
    m_frame = std::make_unique<CMainFrame>();
    QCoreApplication::removeTranslator(&chinese);
    QCOMPARE(m_frame->Action(cmd::kNew)->text(), chinese.translate("CMainFrame", "&New"));
    QVERIFY(m_frame->Action(cmd::kNew)->text() != QStringLiteral("&New"));
    QCOMPARE(m_frame->Action(cmd::kNew)->shortcut(), QKeySequence("Ctrl+N"));
    QCOMPARE(m_frame->Menu129()[menu129::kFile]->title(), chinese.translate("CMainFrame", "&File"));
  }

  // The enabled state of every command follows the table's rules: with a
  // document, and when the document gains something to undo.
  void commandStatesFollowTheTable() {
    CProgramDoc* doc = m_frame->ActiveDocument();
    QVERIFY(doc);
    auto check = [&] {
      for (const cmd::Command& c : cmd::Commands())
        QVERIFY2(m_frame->Action(c.id)->isEnabled() == cmd::Enabled(c, doc, false), c.text);
    };
    check();
    QVERIFY(!m_frame->Action(cmd::kUndo)->isEnabled());
    // A change of band is a step to undo.
    ChangeBandToLast400To480();
    QVERIFY(m_frame->Action(cmd::kUndo)->isEnabled());
    check();
    m_frame->Action(cmd::kUndo)->trigger();
    QVERIFY(m_frame->Action(cmd::kRedo)->isEnabled());
    check();
  }

  // The rules themselves: without a document, with one, during a transfer.
  void commandRules_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("withoutDocument");
    QTest::addColumn<bool>("withDocument");
    QTest::addColumn<bool>("duringTransfer");
    QTest::newRow("New") << int(cmd::kNew) << true << true << false;
    QTest::newRow("Open") << int(cmd::kOpen) << true << true << false;
    QTest::newRow("Exit") << int(cmd::kExit) << true << true << false;
    QTest::newRow("Product Information") << int(cmd::kProductInfo) << true << true << false;
    QTest::newRow("Close") << int(cmd::kClose) << false << true << false;
    QTest::newRow("Save") << int(cmd::kSave) << false << true << true;
    QTest::newRow("Read") << int(cmd::kRead) << false << true << true;
    QTest::newRow("Language") << int(cmd::kLanguage) << false << true << false;
    QTest::newRow("Optional Features") << int(cmd::kOptionalFeatures) << false << true << false;
    QTest::newRow("Import Channels") << int(cmd::kImportChannels) << false << true << false;
    QTest::newRow("Export Channels") << int(cmd::kExportChannels) << false << true << true;
    QTest::newRow("Undo, nothing to undo") << int(cmd::kUndo) << false << false << false;
    QTest::newRow("Print Setup") << int(cmd::kPrintSetup) << true << true << true;
    QTest::newRow("About") << int(cmd::kAbout) << true << true << true;
  }
  void commandRules() {
    QFETCH(int, id);
    QFETCH(bool, withoutDocument);
    QFETCH(bool, withDocument);
    QFETCH(bool, duringTransfer);
    const cmd::Command* c = cmd::FindCommand(id);
    QVERIFY(c);
    CProgramDoc* doc = m_frame->ActiveDocument();
    QCOMPARE(cmd::Enabled(*c, nullptr, false), withoutDocument);
    QCOMPARE(cmd::Enabled(*c, doc, false), withDocument);
    QCOMPARE(cmd::Enabled(*c, doc, true), duringTransfer);
    QCOMPARE(m_frame->Action(id)->isEnabled(), withDocument);
  }

  // A click acts on the clicked item; a keyboard move acts on nothing, even
  // with the pointer resting over an item; Enter or Space act on the
  // current item.
  void treeChoosesByClickOrEnter_data() {
    QTest::addColumn<int>("row");  // -1 root, 0..2 children, 9 empty space
    QTest::addColumn<bool>("showsDocument");
    QTest::addColumn<QString>("opens");  // object name of the dialog the item opens
    QTest::newRow("root") << -1 << false << QString();
    QTest::newRow("empty space") << 9 << false << QString();
    QTest::newRow("Product Information") << 0 << false << QStringLiteral("productInfo");
    QTest::newRow("Channel Information") << 1 << true << QString();
    QTest::newRow("Optional Features") << 2 << false << QStringLiteral("optionalFeatures");
    QTest::newRow("Channel Labels") << 3 << false << QStringLiteral("channelLabels");
  }
  void treeChoosesByClickOrEnter() {
    QFETCH(int, row);
    QFETCH(bool, showsDocument);
    QFETCH(QString, opens);
    const bool opensProductInfo = opens == QLatin1String("productInfo");
    CChildFrame* child = m_frame->ActiveChild();
    QTreeWidget* tree = m_frame->NavigatorBar()->Tree();
    QTreeWidgetItem* root = m_frame->NavigatorBar()->RootItem();
    QCOMPARE(root->text(0), QStringLiteral("Acme"));
    QTreeWidgetItem* item = row < 0 ? root : (row < root->childCount() ? root->child(row) : nullptr);
    const QPoint at = item ? tree->visualItemRect(item).center() : QPoint(60, tree->viewport()->height() - 5);
    int opened = 0;
    auto expectDialog = [&] {
      AnswerNextModal([&](QDialog* dlg) {
        opened += opensProductInfo ? dlg == &m_frame->ProductInfoDialog() : dlg->objectName() == opens;
        dlg->reject();
      });
    };

    // 1. The pointer rests over Product Information while the keys move
    // through the tree: nothing opens.
    m_frame->Action(cmd::kClose)->trigger();
    QVERIFY(child->isHidden());
    QCursor::setPos(tree->viewport()->mapToGlobal(tree->visualItemRect(root->child(0)).center()));
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    // A click on empty tree space gives the tree the keys and acts on nothing.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, tree->viewport()->height() - 5));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree));
    QCOMPARE(tree->currentItem(), root);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up})
      QTest::keyClick(tree, key);
    QCOMPARE(tree->currentItem(), root->child(0));
    QVERIFY(child->isHidden());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // 2. A click on the item (the pointer now over it) acts on it and leaves
    // the root selected.
    QCursor::setPos(tree->viewport()->mapToGlobal(at));
    if (!opens.isEmpty()) expectDialog();
    tree->setCurrentItem(row == 1 ? root->child(2) : root->child(1));  // not the clicked one
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(opened, opens.isEmpty() ? 0 : 1);
    QCOMPARE(!child->isHidden(), showsDocument);
    if (item) QCOMPARE(tree->currentItem(), root);

    // 3. Enter and Space act on the current item, wherever the pointer is.
    if (!item) return;
    QCursor::setPos(tree->viewport()->mapToGlobal(QPoint(60, tree->viewport()->height() - 5)));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
      child->hide();
      tree->setFocus();
      tree->setCurrentItem(item);
      if (!opens.isEmpty()) expectDialog();
      QTest::keyClick(tree, key);
      QCOMPARE(!child->isHidden(), showsDocument);
      QCOMPARE(tree->currentItem(), item);  // the keys stay where they are
    }
    // 4. A click on the item the keys moved to acts on it as well.
    child->hide();
    tree->setCurrentItem(item);
    if (!opens.isEmpty()) expectDialog();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(!child->isHidden(), showsDocument);
    QCOMPARE(tree->currentItem(), root);
    QCOMPARE(opened, opens.isEmpty() ? 0 : 4);
  }

  // The tree draws its connecting lines: at the root and to each child.
  void treeDrawsLines() {
    QTreeWidget* tree = m_frame->NavigatorBar()->Tree();
    QTreeWidgetItem* root = m_frame->NavigatorBar()->RootItem();
    const QImage picture = tree->viewport()->grab().toImage();
    const QRgb background = tree->viewport()->palette().color(QPalette::Base).rgb();
    auto inked = [&](int x0, int x1, int y0, int y1) {
      int count = 0;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
          if (picture.pixel(x * picture.width() / tree->viewport()->width(),
                            y * picture.height() / tree->viewport()->height()) != background)
            ++count;
      return count;
    };
    const int indent = tree->indentation();
    for (int i = 0; i < root->childCount(); ++i) {
      const QRect r = tree->visualItemRect(root->child(i));
      // The horizontal line from the parent's vertical line to the item.
      QVERIFY2(inked(r.left() - indent / 2 + 1, r.left() - 2, r.center().y(), r.center().y()) >= 2,
               qPrintable(root->child(i)->text(0)));
      // The vertical line joining the children, above each child's own.
      QVERIFY(inked(r.left() - indent / 2 - 1, r.left() - indent / 2 + 1, r.top(), r.center().y() - 1) >= 2);
    }
    // The root's box: a minus while expanded.
    const QRect rootRect = tree->visualItemRect(root);
    QVERIFY(inked(rootRect.left() - indent, rootRect.left() - 1, rootRect.top(), rootRect.bottom()) >= 8);
  }

  void navigatorGeometry() {
    CNavigatorBar* bar = m_frame->NavigatorBar();
    QCOMPARE(bar->width(), 220);
    const int w = bar->width(), h = bar->height();
    bar->UpdateLayoutRects();
    QCOMPARE(bar->FrameRect(), QRect(QPoint(4, 7), QPoint(w - 7, h - 50)));
    QCOMPARE(bar->CloseRect(), QRect(w - 26, 11, 16, 15));
    QCOMPARE(bar->ResizeStrip(), QRect(w - 6, 7, 6, h - 49 - 7));
    QCOMPARE(bar->Tree()->geometry(), QRect(QPoint(5, 31), QPoint(220 - 9, h - 52)));
  }

  // Tracker limits while dragging (80 to half the client width) and final
  // limits (11 to half).
  void resizeLimits_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("trackerX");
    QTest::addColumn<int>("width");
    QTest::newRow("40") << 40 << 80 << 40;
    QTest::newRow("5") << 5 << 80 << 11;
    QTest::newRow("300") << 300 << 300 << 300;
    QTest::newRow("beyond half") << 900 << 500 << 500;
  }
  void resizeLimits() {
    QFETCH(int, x);
    QFETCH(int, trackerX);
    QFETCH(int, width);
    CNavigatorBar* bar = m_frame->NavigatorBar();
    bar->UpdateLayoutRects();
    const QPoint start = bar->ResizeStrip().center();
    Mouse(bar, QEvent::MouseButtonPress, start);
    QVERIFY(bar->IsResizing());
    Mouse(bar, QEvent::MouseMove, QPoint(x, start.y()));
    QCOMPARE(bar->TrackerPos().x(), trackerX);
    Mouse(bar, QEvent::MouseButtonRelease, QPoint(x, start.y()));
    QCOMPARE(bar->TrackerPos(), QPoint(0, 0));
    QCOMPARE(bar->BarWidth(), width);
    QCOMPARE(bar->width(), width);
    QVERIFY(bar->isVisible());
  }

  // The resize cursor over the strip right of the frame, the arrow elsewhere.
  void cursorOverBar() {
    CNavigatorBar* bar = m_frame->NavigatorBar();
    bar->UpdateLayoutRects();
    const QRect strip = bar->ResizeStrip();
    const QList<QPair<QPoint, bool>> cases = {{strip.topLeft(), true},
                                              {strip.bottomRight(), true},
                                              {strip.topLeft() - QPoint(1, 0), false},
                                              {strip.topRight() + QPoint(1, 0), false},
                                              {QPoint(50, 100), false}};
    for (const auto& c : cases) {
      Mouse(bar, QEvent::MouseMove, c.first);
      QCOMPARE(bar->cursor().shape(), c.second ? icons::ResizeCursor().shape() : Qt::ArrowCursor);
    }
  }

  void closeBoxAndControlBar() {
    CNavigatorBar* bar = m_frame->NavigatorBar();
    QAction* controlBar = m_frame->Action(cmd::kControlBar);
    QVERIFY(controlBar->isChecked());
    bar->UpdateLayoutRects();
    const QPoint close = bar->CloseRect().center();
    Mouse(bar, QEvent::MouseMove, close);
    QVERIFY(bar->CloseHot());
    QCOMPARE(QToolTip::text(), QStringLiteral("Close"));
    // Pressed outside, moved onto the box (drawn sunken), released there.
    Mouse(bar, QEvent::MouseButtonPress, QPoint(50, 15));
    Mouse(bar, QEvent::MouseMove, close);
    QVERIFY(bar->ClosePressed() && !bar->CloseHot());
    Mouse(bar, QEvent::MouseButtonRelease, close);
    QVERIFY(bar->isHidden());
    QVERIFY(!controlBar->isChecked());
    controlBar->trigger();
    QVERIFY(bar->isVisible());
    QVERIFY(controlBar->isChecked());
    controlBar->trigger();
    QVERIFY(bar->isHidden());
  }

  void newAsksOnlyWithActiveWindow() {
    CChildFrame* first = m_frame->ActiveChild();
    m_answers = {QMessageBox::Cancel};
    QVERIFY(!m_frame->OnFileNew());
    QCOMPARE(m_questions, QStringList{"All data will be Cleared!"});
    QCOMPARE(m_frame->ActiveChild(), first);
    m_frame->ActiveDocument()->SetModified(true);
    m_answers = {QMessageBox::No};
    QVERIFY(m_frame->OnFileNew());  // not saved, then OK: replaced
    QCOMPARE(m_questions.size(), 3);
    QCOMPARE(m_frame->ChildFrames().size(), 1);
    QVERIFY(m_frame->ActiveChild() != first);
  }

  // New on a modified document asks the save question first, then the
  // program's own confirmation; either one can cancel.
  void newOnModifiedAsksToSaveFirst_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("questions");
    QTest::newRow("cancel") << QList<int>{QMessageBox::Cancel} << "" << false << 1;
    QTest::newRow("no, ok") << QList<int>{QMessageBox::No, QMessageBox::Ok} << "" << true << 2;
    QTest::newRow("no, cancel") << QList<int>{QMessageBox::No, QMessageBox::Cancel} << "" << false << 2;
    QTest::newRow("yes saves, ok") << QList<int>{QMessageBox::Yes, QMessageBox::Ok} << "kept.dat" << true << 2;
    QTest::newRow("yes, save cancelled") << QList<int>{QMessageBox::Yes} << "" << false << 1;
  }
  void newOnModifiedAsksToSaveFirst() {
    QFETCH(QList<int>, answers);
    QFETCH(QString, saveName);
    QFETCH(bool, replaced);
    QFETCH(int, questions);
    CChildFrame* first = m_frame->ActiveChild();
    m_frame->ActiveDocument()->SetModified(true);
    m_answers = answers;
    m_saveName = saveName.isEmpty() ? QString() : Dir() + saveName;
    QCOMPARE(m_frame->OnFileNew(), replaced);
    QCOMPARE(m_questions.size(), questions);
    QCOMPARE(m_questions[0], QStringLiteral("Save changes to Untitled?"));
    if (questions > 1) QCOMPARE(m_questions[1], QStringLiteral("All data will be Cleared!"));
    QCOMPARE(m_frame->ActiveChild() == first, !replaced);
    if (!saveName.isEmpty()) QCOMPARE(QFileInfo(Dir() + saveName).size(), 1024);
  }

  // Save asks before it overwrites a file another program (or window) has
  // written since the document was opened or saved.
  void saveAsksWhenTheFileChangedOnDisk_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<char>("fileHolds");  // first byte afterwards
    QTest::newRow("unchanged") << "" << int(QMessageBox::Cancel) << false << char(0x11);
    QTest::newRow("rewritten, overwrite") << "rewrite" << int(QMessageBox::Yes) << true << char(0x11);
    QTest::newRow("rewritten, cancel") << "rewrite" << int(QMessageBox::Cancel) << true << char(0x22);
    QTest::newRow("longer, cancel") << "append" << int(QMessageBox::Cancel) << true << char(0x11);
    QTest::newRow("removed") << "remove" << int(QMessageBox::Cancel) << false << char(0x11);
  }
  void saveAsksWhenTheFileChangedOnDisk() {
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(char, fileHolds);
    const QString path = WriteDat("d.dat", 0x11);
    QVERIFY(m_frame->OpenDocumentFile(path));
    CProgramDoc* doc = m_frame->ActiveDocument();
    doc->SetModified(true);
    QFile file(path);
    if (change == "rewrite") {
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(1024, 0x22));
      file.close();
    } else if (change == "append") {
      QVERIFY(file.open(QIODevice::Append));
      file.write("more");
      file.close();
    } else if (change == "remove") {
      QVERIFY(file.remove());
    }
    m_answers = {answer};
    const bool saved = m_frame->OnFileSave();
    QCOMPARE(m_questions.size(), asked ? 1 : 0);
    if (asked)
      QVERIFY2(m_questions[0].contains("d.dat has been changed by another program"), qPrintable(m_questions[0]));
    QCOMPARE(saved, !asked || answer == QMessageBox::Yes);
    QCOMPARE(doc->IsModified(), !saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(1).at(0), fileHolds);
    file.close();
    // Saved here: the next save has nothing to ask.
    if (saved) {
      QVERIFY(m_frame->OnFileSave());
      QCOMPARE(m_questions.size(), asked ? 1 : 0);
    }
  }

  void openHidesPreviousWindow() {
    CChildFrame* first = m_frame->ActiveChild();
    m_saveName = WriteDat("a.dat", 0x11);
    m_frame->Action(cmd::kOpen)->trigger();
    QCOMPARE(m_frame->ChildFrames().size(), 2);
    QVERIFY(first->isHidden());
    QCOMPARE(m_frame->ActiveDocument()->Image()[0], std::uint8_t(0x11));
    // File > Close hides; Channel Information shows it again.
    CChildFrame* second = m_frame->ActiveChild();
    m_frame->Action(cmd::kClose)->trigger();
    QVERIFY(second->isHidden());
    m_frame->Action(cmd::kChannelInfo)->trigger();
    QVERIFY(second->isVisible());
    // A file that is too short opens nothing.
    m_saveName = Dir() + "short.dat";
    QFile(m_saveName).open(QIODevice::WriteOnly);
    m_frame->Action(cmd::kOpen)->trigger();
    QCOMPARE(m_frame->ChildFrames().size(), 2);
    QCOMPARE(m_frame->ActiveChild(), second);
  }

  // Open and Save failures say why, in the display language.
  void openAndSaveErrorsSayWhy() {
    m_saveName = Dir() + "empty.dat";
    QFile(m_saveName).open(QIODevice::WriteOnly);
    m_frame->Action(cmd::kOpen)->trigger();
    QCOMPARE(m_questions.size(), 1);
    QVERIFY2(m_questions.last().contains("it holds 0 bytes, an image has 1024"), qPrintable(m_questions.last()));
    QDir(Dir()).mkdir("folder.dat");
    m_saveName = Dir() + "folder.dat";
    m_frame->Action(cmd::kSaveAs)->trigger();
    QVERIFY2(m_questions.last().contains("is a folder"), qPrintable(m_questions.last()));
    app::TheSession().language = "Chinese";
    m_saveName = Dir() + "empty.dat";
    m_frame->Action(cmd::kOpen)->trigger();
    QVERIFY2(m_questions.last().contains(QStringLiteral("它有 0 字节")), qPrintable(m_questions.last()));
    app::TheSession().language = "English";
  }

  void saveProposesAppNameAndClearsModified() {
    CProgramDoc* doc = m_frame->ActiveDocument();
    doc->SetModified(true);
    m_saveName = Dir() + "out";
    // The name in the folder of the rule for documents.
    const QString folder = app::StartFolder(app::FileKind::Document, QString());
    m_frame->Action(cmd::kSave)->trigger();
    QCOMPARE(m_proposed.size(), 1);
    QCOMPARE(QFileInfo(m_proposed[0]).fileName(), QStringLiteral("Radio.dat"));
    QCOMPARE(QFileInfo(m_proposed[0]).absolutePath(), QFileInfo(folder).absoluteFilePath());
    QCOMPARE(QFileInfo(Dir() + "out.dat").size(), 1024);
    QVERIFY(!doc->IsModified());
    // Saved once: Save writes to the same file without asking.
    m_frame->Action(cmd::kSave)->trigger();
    QCOMPARE(m_proposed.size(), 1);
    m_frame->Action(cmd::kSaveAs)->trigger();
    QCOMPARE(m_proposed.size(), 2);
    // A new document with a writable file of the proposed name in the
    // current folder is saved there without a file dialog, but only once
    // the user agreed to replace what that file holds.
    QVERIFY(m_frame->OnFileNew());
    WriteDat("Radio", 0x00);
    QFile radio(Dir() + "Radio");
    m_questions.clear();
    m_answers = {QMessageBox::Cancel};
    m_frame->Action(cmd::kSave)->trigger();
    QCOMPARE(m_questions.size(), 1);
    QVERIFY2(m_questions[0].contains("already exists"), qPrintable(m_questions[0]));
    QVERIFY(radio.open(QIODevice::ReadOnly));
    QCOMPARE(std::uint8_t(radio.readAll().at(0)), std::uint8_t(0x00));
    radio.close();
    m_answers = {QMessageBox::Yes};
    m_frame->Action(cmd::kSave)->trigger();
    QCOMPARE(m_proposed.size(), 2);
    QVERIFY(radio.open(QIODevice::ReadOnly));
    QCOMPARE(std::uint8_t(radio.readAll().at(0)), m_frame->ActiveDocument()->Image()[0]);
  }

  // A cell typed into the grid marks the document modified; saving clears it.
  void tableEditMarksModified() {
    CProgramDoc* doc = m_frame->ActiveDocument();
    QVERIFY(!doc->IsModified());
    QSignalSpy modified(doc, &CProgramDoc::modifiedChanged);
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    m_frame->ActiveView()->Grid()->setFocus();
    for (char c : QByteArray("150")) QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(doc->Table().at(1, 1), std::string("150.00000"));
    QVERIFY(doc->IsModified());
    QCOMPARE(modified.size(), 1);
    m_saveName = Dir() + "edited";
    m_frame->Action(cmd::kSaveAs)->trigger();
    QVERIFY(!doc->IsModified());
    QFile saved(Dir() + "edited.dat");
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll().mid(16, 4), QByteArray("\x00\x00\x00\x15", 4));
  }

  // Leaving the program with modified documents asks once per document.
  void unsavedChangesOnExit_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("questions");
    QTest::newRow("cancel") << QList<int>{QMessageBox::Cancel} << "" << false << 1;
    QTest::newRow("no, no") << QList<int>{QMessageBox::No, QMessageBox::No} << "" << true << 2;
    QTest::newRow("yes saves") << QList<int>{QMessageBox::Yes, QMessageBox::No} << "kept.dat" << true << 2;
    QTest::newRow("yes, save cancelled") << QList<int>{QMessageBox::Yes} << "" << false << 1;
  }
  void unsavedChangesOnExit() {
    QFETCH(QList<int>, answers);
    QFETCH(QString, saveName);
    QFETCH(bool, closes);
    QFETCH(int, questions);
    m_frame->ActiveDocument()->SetModified(true);
    QVERIFY(m_frame->OpenDocumentFile(WriteDat("b.dat", 0x22)));
    m_frame->ActiveDocument()->SetModified(true);
    QVERIFY(m_frame->OpenDocumentFile(WriteDat("c.dat", 0x33)));  // unchanged: not asked about
    m_answers = answers;
    m_saveName = saveName.isEmpty() ? QString() : Dir() + saveName;
    m_frame->Action(cmd::kExit)->trigger();
    QCOMPARE(m_frame->isVisible(), !closes);
    QCOMPARE(m_questions.size(), questions);
    // Each question names its document's file.
    QCOMPARE(m_questions[0], QStringLiteral("Save changes to Untitled?"));
    if (questions > 1) QCOMPARE(m_questions[1], QStringLiteral("Save changes to b.dat?"));
    if (!saveName.isEmpty()) QCOMPARE(QFileInfo(Dir() + saveName).size(), 1024);
  }

  void helpOpensTopicOrStaysSilent() {
    QVERIFY(!CHelpViewer::ShowTopic(cmd::kNew));  // no content beside the program
    QVERIFY(!CHelpViewer::Current());
    const QString appDir = qEnvironmentVariable("VL614_APP_DIR");
    app::TheSession().appDir = appDir + QLatin1Char('/');
    // Every id F1 can ask for has a topic of its own in both languages: the
    // commands, the main window, the controls of the views and dialogs, the
    // dialogs that ask for one topic, and the controls of the settings
    // dialogs.
    QSet<int> ids{cmd::kMainWindowContext, cmd::kLanguage, CLoginDlg::kDialogId};
    for (QAction* action : m_frame->findChildren<QAction*>())
      if (int id = action->property("commandId").toInt()) ids.insert(id);
    const QList<QWidget*> owners{m_frame->ActiveView(), &m_frame->ProductInfoDialog()};
    for (QWidget* owner : owners) {
      ids.insert(owner->property("controlId").toInt());
      for (QWidget* w : owner->findChildren<QWidget*>()) ids.insert(w->property("controlId").toInt());
    }
    for (const vl614::FieldDef& f : vl614::Fields()) ids.insert(f.controlId);
    ids.remove(0);
    ids.remove(1);  // OK and Cancel ask for their dialog's topic
    ids.remove(2);
    QVERIFY(ids.contains(CProgramView::kIdEditRx) && ids.contains(1118) && ids.contains(CProductInfoDlg::kIdLow));
    for (const char* folder : {"enHelp", "chHelp"}) {
      const QHash<int, QString> map = CHelpViewer::ReadMap(app::TheSession().appDir + folder + "/");
      for (int id : ids) {
        QVERIFY2(map.contains(id), qPrintable(QStringLiteral("%1: no topic for %2").arg(folder).arg(id)));
        QVERIFY2(QFileInfo::exists(app::TheSession().appDir + folder + "/" + map.value(id)), qPrintable(map.value(id)));
      }
    }
        // F1 in the Language dialog asks for its topic.
    bool answered = false;
    AnswerNextModal([&answered](QDialog* dlg) {
      QTest::keyClick(dlg, Qt::Key_F1);
      QVERIFY(CHelpViewer::Current());
      QCOMPARE(CHelpViewer::Current()->CurrentTopic(), QStringLiteral("language.html"));
      answered = true;
      dlg->reject();
    });
    m_frame->Action(cmd::kLanguage)->trigger();
    QVERIFY(answered);
  }

  // The Window menu lists every document window by its file name, hidden
  // ones too; choosing one shows it. Ctrl+Tab and Ctrl+F6 go round them.
  void windowMenuListsDocuments() {
    CChildFrame* first = m_frame->ActiveChild();
    QCOMPARE(first->windowTitle(), QStringLiteral("Channel Information - Untitled[*]"));
    QVERIFY(m_frame->OpenDocumentFile(WriteDat("plan1.dat", 0x11)));
    CChildFrame* second = m_frame->ActiveChild();
    QVERIFY(m_frame->OpenDocumentFile(WriteDat("plan2.dat", 0x22)));
    CChildFrame* third = m_frame->ActiveChild();
    QCOMPARE(second->windowTitle(), QStringLiteral("Channel Information - plan1.dat[*]"));
    QVERIFY(first->isHidden() && second->isHidden() && third->isVisible());

    QMenu* window = m_frame->Menu129()[menu129::kWindow];
    QCOMPARE(window->title(), QStringLiteral("&Window"));
    QCOMPARE(m_frame->Menu129()[menu129::kHelp]->title(), QStringLiteral("&Help"));
    auto listed = [window] {
      emit window->aboutToShow();
      QList<QAction*> items;
      for (QAction* a : window->actions())
        if (a->property("commandId").toInt() == cmd::kFirstDocumentWindow) items << a;
      return items;
    };
    QList<QAction*> items = listed();
    QStringList texts;
    for (QAction* a : items) texts << a->text();
    QCOMPARE(texts, QStringList({"&1 Untitled", "&2 plan1.dat", "&3 plan2.dat"}));
    QVERIFY(!items[0]->isChecked() && items[2]->isChecked());
    items[1]->trigger();
    QVERIFY(second->isVisible());
    QCOMPARE(m_frame->ActiveChild(), second);
    QCOMPARE(listed().at(1)->isChecked(), true);

    // Ctrl+Tab / Ctrl+F6 forward, with Shift back; hidden windows come up.
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    QCOMPARE(m_frame->Action(cmd::kNextWindow)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    QCOMPARE(m_frame->ActiveChild(), third);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(m_frame->ActiveChild(), first);
    QVERIFY(first->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_frame->ActiveChild(), third);
    // The window keeps its keys: the next key goes to the shown document.
    QVERIFY(third->isAncestorOf(QApplication::focusWidget()));

    // Cascade and Tile arrange the windows shown.
    m_frame->Action(cmd::kWindowTile)->trigger();
    QVERIFY(!first->geometry().intersects(third->geometry()));
    // The tiles fit the workspace; a window smaller than its form scrolls
    // the form, and the cell being edited comes into sight.
    QVERIFY(QRect(QPoint(0, 0), m_frame->ClientArea()->viewport()->size())
                .contains(first->geometry().united(third->geometry())));
    auto* area = qobject_cast<QScrollArea*>(third->widget());
    QVERIFY(area && area->viewport()->width() < third->View()->width());
    third->View()->Grid()->SetCol(8);
    QWidget* editor = third->View()->EditorForColumn(8);
    QVERIFY(editor->isVisible());
    QVERIFY(area->viewport()->rect().contains(QRect(editor->mapTo(area->viewport(), QPoint(0, 0)), editor->size())));
    m_frame->Action(cmd::kWindowCascade)->trigger();
    QVERIFY(first->geometry().topLeft() != third->geometry().topLeft());

    // Saving under another name renames the window; an edit marks it.
    m_saveName = Dir() + "renamed.dat";
    m_frame->Action(cmd::kSaveAs)->trigger();
    QCOMPARE(third->windowTitle(), QStringLiteral("Channel Information - renamed.dat[*]"));
    QVERIFY(!third->isWindowModified());
    third->Document()->SetModified(true);
    QVERIFY(third->isWindowModified());
  }

  // The document window is shrunk to its form: no scroll bars in the
  // workspace, the whole form and the window's own buttons in sight.
  void documentWindowFitsItsForm() {
    m_frame->resize(1280, 800);
    QTest::qWait(0);
    CChildFrame* child = m_frame->ActiveChild();
    CProgramView* view = child->View();
    QCOMPARE(view->size(), view->sizeHint());
    QVERIFY2(child->width() < 1600 && child->height() < 1200,
             qPrintable(QStringLiteral("%1x%2").arg(child->width()).arg(child->height())));
    QCOMPARE(child->size(), child->sizeHint());
    QCOMPARE(child->pos(), QPoint(0, 0));
    QVERIFY(QRect(QPoint(0, 0), m_frame->ClientArea()->viewport()->size()).contains(child->geometry()));
    // A second document opens the same way.
    QVERIFY(m_frame->OpenDocumentFile(WriteDat("second.dat", 0x00)));
    QCOMPARE(m_frame->ActiveChild()->size(), child->size());
  }

  // Product Information: OK marks the document modified only when the band
  // changed.
  void productInfoMarksModifiedOnlyOnChange() {
    CProgramDoc* doc = m_frame->ActiveDocument();
    QVERIFY(!doc->IsModified());
    AnswerNextModal([](QDialog* dlg) { dlg->accept(); });
    m_frame->Action(cmd::kProductInfo)->trigger();
    QVERIFY(!doc->IsModified());
    ChangeBandToLast400To480();
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->Band().highMHz, 480);
  }

  // Help > Help Topics opens the viewer at its contents.
  void helpTopicsOpensContents() {
    app::TheSession().appDir = qEnvironmentVariable("VL614_APP_DIR") + QLatin1Char('/');
    QMenu* help = m_frame->Menu129()[menu129::kHelp];
    QCOMPARE(help->actions().first(), m_frame->Action(cmd::kHelpTopics));
    QCOMPARE(m_frame->Action(cmd::kHelpTopics)->text(), QStringLiteral("&Help Topics"));
    m_frame->Action(cmd::kHelpTopics)->trigger();
    QVERIFY(CHelpViewer::Current());
    QCOMPARE(CHelpViewer::Current()->CurrentTopic(), QStringLiteral("index.html"));
    CHelpViewer::Current()->close();
  }

  // With nothing that could show a folder, Open Backups Folder says where
  // the backups are kept, in the display language.
  void backupsFolderWithoutAFileManagerNamesItsPath() {
    QTemporaryDir data;
    const QByteArray path = qgetenv("PATH"), dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("PATH", data.path().toUtf8());  // no xdg-open, no file manager
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString folder = data.path() + "/vl614/backups";
    m_frame->Action(cmd::kBackupsFolder)->trigger();
    QTranslator chinese;
    QVERIFY(chinese.load(qEnvironmentVariable("VL614_APP_DIR") + "/Chinese.qm"));
    QCoreApplication::installTranslator(&chinese);
    m_frame->Action(cmd::kBackupsFolder)->trigger();
    QCoreApplication::removeTranslator(&chinese);
    qputenv("PATH", path);
    qputenv("XDG_DATA_HOME", dataHome);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(m_questions.size(), 2);
    QVERIFY2(m_questions[0].contains("No file manager") && m_questions[0].contains(folder), qPrintable(m_questions[0]));
    QVERIFY2(m_questions[1].contains(QStringLiteral("文件管理器")) && m_questions[1].contains(folder),
             qPrintable(m_questions[1]));
  }

  void backgroundTile() {
    QCOMPARE(CMDIClientWnd::BackgroundTile().size(), QSize(238, 157));
    QImage custom(40, 30, QImage::Format_RGB32);
    custom.fill(Qt::red);
    QVERIFY(custom.save(Dir() + "background.bmp"));
    QCOMPARE(CMDIClientWnd::BackgroundTile().size(), QSize(40, 30));
  }
};

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
