// The desktop's keys, help and focus in both display languages: F1 in every
// dialog the program opens names that dialog's own page, no two items of a
// menu share an access key, radio groups open on their checked button and
// move it with the arrows, the import preview is one tab stop, Redo also
// answers Ctrl+Shift+Z, and the navigation bar's caption stays left of its
// close box however narrow the bar is.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "EditorTestSettings.h"
#include "TestServices.h"
#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/FileFolders.h"
#include "base/Globals.h"
#include "base/HelpViewer.h"
#include "dialogs/LanguageDlg.h"
#include "dialogs/LoginDlg.h"
#include "document/ProgramDoc.h"
#include "editor/ChannelListDlg.h"
#include "link/SimRadio.h"
#include "model/ChannelList.h"
#include "radio/PortSettingDlg.h"
#include "shell/CommandTable.h"
#include "shell/MainFrame.h"
#include "shell/NavigatorBar.h"

namespace {

QString AppDir() { return qEnvironmentVariable("VL614_APP_DIR") + QLatin1Char('/'); }

// A window title as a help page would name it ("Co&py..." -> "Copy").
QString PlainTitle(QString title) {
  title.remove(QLatin1Char('&'));
  if (title.endsWith(QLatin1String("..."))) title.chop(3);
  return title.trimmed();
}

QString PageText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QTextDocument page;
  page.setHtml(QString::fromUtf8(file.readAll()));
  return page.toPlainText();
}

// Qt's own dialogs (printing, files, boxes) have no pages of the program.
bool IsQtDialog(const QDialog* dlg) {
  for (const char* name : {"QPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog", "QFileDialog", "QMessageBox",
                           "QProgressDialog", "QInputDialog", "CHelpViewer"})
    if (dlg->inherits(name)) return true;
  return false;
}

}  // namespace

class TestDesktopKeys : public QObject {
  Q_OBJECT
  TestServices m_services;  // boxes, file dialogs and help answered here

 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every dialog that shows up while the commands run is walked once
    // shown, then closed.
    if (m_catching && event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* dlg = qobject_cast<QDialog*>(watched);
      if (dlg && dlg->isWindow() && !qobject_cast<CHelpViewer*>(dlg)) {
        QPointer<QDialog> target(dlg);
        QTimer::singleShot(0, this, [this, target] {
          if (target && target->isVisible()) WalkAndClose(target);
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QTemporaryDir m_dir;
  QTranslator m_chinese;
  bool m_catching = false;
  QString m_openFile;           // what the Open dialogs answer
  QSet<QString> m_walked;       // dialog classes walked
  QStringList m_faults;

  void UseLanguage(bool chinese) {
    QCoreApplication::removeTranslator(&m_chinese);
    if (chinese) QCoreApplication::installTranslator(&m_chinese);
    app::TheSession().language = chinese ? "Chinese" : "English";
  }

  static void LanguageRows() {
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
  }

  static bool Activate(QDialog* dlg) {
    dlg->activateWindow();
    QApplication::setActiveWindow(dlg);  // a window hidden just before may still hold the activation
    return QTest::qWaitForWindowActive(dlg) && QApplication::activeWindow() == dlg;
  }

  void WalkAndClose(QDialog* dlg) {
    if (!IsQtDialog(dlg)) Walk(dlg);
    dlg->reject();
  }

  // F1 on every control of `dlg` that takes the focus opens the dialog's
  // own page, present in both help folders and naming the dialog.
  void Walk(QDialog* dlg) {
    const QString name = QString::fromLatin1(dlg->metaObject()->className());
    m_walked.insert(name);
    if (!Activate(dlg)) return m_faults.append(name + ": never active");
    const QString topic = dlg->property("helpTopic").toString();
    if (topic.isEmpty()) return m_faults.append(name + ": no help topic of its own");
    for (const char* folder : {"enHelp/", "chHelp/"})
      if (!QFileInfo::exists(AppDir() + folder + topic)) m_faults.append(name + ": no " + folder + topic);
    const QString page = PageText(AppDir() + app::TheSession().HelpFolder() + QLatin1Char('/') + topic);
    if (!page.contains(PlainTitle(dlg->windowTitle())))
      m_faults.append(name + ": " + topic + " does not name \"" + PlainTitle(dlg->windowTitle()) + "\"");
    int controls = 0;
    for (QWidget* w : dlg->findChildren<QWidget*>()) {
      if (w->window() != dlg || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus ||
          w->focusProxy())
        continue;
      w->setFocus(Qt::OtherFocusReason);
      if (QApplication::focusWidget() != w) continue;
      ++controls;
      delete CHelpViewer::Current();
      QTest::keyClick(w, Qt::Key_F1);
      const QString where = name + " / " + QString::fromLatin1(w->metaObject()->className()) + " \"" +
                            w->objectName() + "\"";
      if (!dlg->isVisible()) return m_faults.append(where + ": F1 closed the dialog");
      CHelpViewer* viewer = CHelpViewer::Current();
      if (!viewer)
        m_faults.append(where + ": F1 opens no help");
      else if (viewer->CurrentTopic() != topic)
        m_faults.append(where + ": F1 opens " + viewer->CurrentTopic() + ", not " + topic);
      delete viewer;
      if (!Activate(dlg)) return m_faults.append(where + ": not active after help");
    }
    if (controls == 0) m_faults.append(name + ": no control took the focus");
  }

 private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
    QVERIFY(m_chinese.load(AppDir() + "Chinese.qm"));
    // The program's own settings (titles, types, bands) beside the help.
    QFile ini(AppDir() + "Program.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(LoadTestSettings(m_dir.filePath("Program.ini"), ini.readAll()));
    app::TheSession().appDir = AppDir();
    m_services.answerBox = [](const QString&, const QString&, QMessageBox::StandardButtons buttons) {
      return int(buttons & QMessageBox::Cancel ? QMessageBox::Cancel : QMessageBox::Ok);
    };
    m_services.answerFile = [this](bool save, const QString&) { return save ? QString() : m_openFile; };
    m_services.startProgram = [](const QString&) {};
    std::string why;
    QVERIFY(vl614::SaveDatFile(m_dir.filePath("other.dat").toStdString(), EmptyImage(), why));
    vl614::ChannelTable table;
    table.at(1, vl614::kColRx) = "146.52500";
    table.at(1, vl614::kColTx) = "146.52500";
    const std::string list = vl614::ExportChannelList(table, vl614::ChannelListLayout::Own);
    QFile csv(m_dir.filePath("list.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write(list.data(), qint64(list.size()));
  }
  void cleanup() {
    m_catching = false;
    qApp->removeEventFilter(this);
    delete CHelpViewer::Current();
    UseLanguage(false);
  }

  void everyDialogHelpsWithItsOwnPage_data() {
    LanguageRows();
  }
  // Every command of the main window runs (the file dialogs answer a file
  // to import or compare), and every dialog that opens on the way is walked:
  // a new dialog is found without being named here.
  void everyDialogHelpsWithItsOwnPage() {
    QFETCH(bool, chinese);
    UseLanguage(chinese);
    m_walked.clear();
    m_faults.clear();
    CMainFrame frame;
    frame.resize(1000, 700);
    frame.show();
    QVERIFY(frame.OnFileNew());
    qApp->installEventFilter(this);
    m_catching = true;
    // Not run: leaving, closing the document, starting a file manager, and
    // help itself.
    const QSet<int> skipped{cmd::kExit, cmd::kClose, cmd::kBackupsFolder, cmd::kHelp, cmd::kHelpTopics};
    for (const cmd::Command& c : cmd::Commands()) {
      QAction* action = frame.Action(c.id);
      if (skipped.contains(c.id) || !action->isEnabled()) continue;
      m_openFile = m_dir.filePath(c.id == cmd::kImportChannels ? "list.csv" : "other.dat");
      action->trigger();
      QCoreApplication::processEvents();  // dialogs shown without waiting (Read, Write)
      QCoreApplication::processEvents();
    }
    // The dialog of start-up.
    {
      CLoginDlg login(&frame);
      login.exec();
    }
    m_catching = false;
    QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
    // The walk saw the dialogs it must (and any added since).
    for (const char* name : {"CPortSettingDlg", "CPasswordDlg", "CLanguageDlg", "CConnectionCheckDlg", "CAboutDlg",
                             "CProcessDlg", "CFleetDlg", "CChannelListDlg", "CCompareDlg", "CProductInfoDlg",
                             "COptionalFeaturesDlg", "CScanInfoDlg", "CLoginDlg"})
      QVERIFY2(m_walked.contains(QLatin1String(name)), name);
  }

  void accessKeysDifferInEveryMenu_data() {
    LanguageRows();
  }
  // Menus as start-up builds them from the command table, with every item
  // a login can show.
  void accessKeysDifferInEveryMenu() {
    QFETCH(bool, chinese);
    UseLanguage(chinese);
    CMainFrame frame;
    frame.AdjustMenus(IniString(app::TheSession().language, "About Title"), true, true);
    QVERIFY(frame.OnFileNew());
    QStringList clashes;
    for (const QList<QMenu*>& bar : {frame.Menu128(), frame.Menu129()}) {
      QHash<QKeySequence, QString> titles;
      for (QMenu* menu : bar) {
        const QKeySequence key = QKeySequence::mnemonic(menu->title());
        if (key.isEmpty()) clashes << menu->title() + ": no access key";
        if (titles.contains(key)) clashes << menu->title() + " and " + titles.value(key);
        titles.insert(key, menu->title());
        emit menu->aboutToShow();  // the Window menu lists the documents
        QHash<QKeySequence, QString> items;
        for (QAction* item : menu->actions()) {
          if (item->isSeparator() || !item->isVisible()) continue;
          const QKeySequence itemKey = QKeySequence::mnemonic(item->text());
          if (itemKey.isEmpty()) continue;
          if (items.contains(itemKey))
            clashes << menu->title() + ": " + item->text() + " and " + items.value(itemKey);
          items.insert(itemKey, item->text());
        }
      }
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    // The case of the report: Alt+P, R is Read.
    QCOMPARE(QKeySequence::mnemonic(frame.Action(cmd::kRead)->text()), QKeySequence(Qt::ALT | Qt::Key_R));
  }

  void radioGroupsOpenOnTheCheckedButton_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("language");
    QTest::newRow("Language, English") << "language" << "English";
    QTest::newRow("Language, Chinese") << "language" << "Chinese";
    QTest::newRow("Port Setting, COM3") << "port" << "English";
  }
  // The dialog opens with the focus on the checked button; the arrows move
  // the choice and the focus together; Tab leaves the group.
  void radioGroupsOpenOnTheCheckedButton() {
    QFETCH(QString, dialog);
    QFETCH(QString, language);
    app::TheSession().language = language.toStdString();
    // COM1 and COM3 stand for radios, COM2 for nothing.
    vl614::link::SimRadio com1({}), com3({});
    std::string error;
    QVERIFY2(com1.Start(error) && com3.Start(error), error.c_str());
    app::TheSession().iniFile.SetString("Ports", "COM1", com1.DevicePath());
    app::TheSession().iniFile.SetString("Ports", "COM2", "/dev/ttyUSB-vl614-none");
    app::TheSession().iniFile.SetString("Ports", "COM3", com3.DevicePath());
    app::TheSession().portPath = "COM3";
    std::unique_ptr<QDialog> dlg;
    QRadioButton *first = nullptr, *second = nullptr;  // in the order of the arrows
    if (dialog == QLatin1String("language")) {
      auto* d = new CLanguageDlg;
      dlg.reset(d);
      first = language == QLatin1String("Chinese") ? d->Chinese() : d->English();
      second = first == d->English() ? d->Chinese() : d->English();
    } else {
      auto* d = new CPortSettingDlg;
      dlg.reset(d);
      first = d->PortButton(3);
      second = d->PortButton(1);
    }
    QVERIFY(first->isChecked());
    dlg->show();
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first));
    const bool down = first->y() < second->y();
    const bool right = first->x() < second->x();
    const Qt::Key toSecond = down ? Qt::Key_Down : first->y() > second->y() ? Qt::Key_Up : right ? Qt::Key_Right : Qt::Key_Left;
    const Qt::Key toFirst = toSecond == Qt::Key_Down ? Qt::Key_Up : toSecond == Qt::Key_Up ? Qt::Key_Down
                            : toSecond == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    QTest::keyClick(first, toSecond);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(second));
    QVERIFY(second->isChecked());
    QTest::keyClick(second, toFirst);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first));
    QVERIFY(first->isChecked());
    // Tab goes on past the group; Shift+Tab comes back to the checked button.
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(!qobject_cast<QRadioButton*>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first));
    dlg->reject();
  }

  // The preview table is one tab stop: Tab leaves it, the arrows move in it.
  void importPreviewIsOneTabStop() {
    vl614::ChannelListImport result;
    result.table.at(1, 1) = "146.52500";
    CChannelListDlg dlg(result, vl614::ChannelTable(), QStringLiteral("list.csv"));
    auto* preview = dlg.findChild<QTableWidget*>(QStringLiteral("preview"));
    QVERIFY(preview);
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    preview->setFocus();
    preview->setCurrentCell(0, 0);
    QTest::keyClick(preview, Qt::Key_Right);
    QCOMPARE(preview->currentColumn(), 1);
    QTest::keyClick(preview, Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus != preview && !preview->isAncestorOf(focus));
    QCOMPARE(preview->currentColumn(), 1);
    // Shift+Tab comes back to the table, on the same cell.
    QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(preview));
    QCOMPARE(preview->currentColumn(), 1);
    dlg.reject();
  }

  void redoAlsoOnCtrlShiftZ_data() {
    LanguageRows();
  }
  void redoAlsoOnCtrlShiftZ() {
    QFETCH(bool, chinese);
    UseLanguage(chinese);
    CMainFrame frame;
    frame.resize(1000, 700);
    frame.show();
    QVERIFY(frame.OnFileNew());
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QVERIFY(frame.Action(cmd::kRedo)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    QVERIFY(frame.Action(cmd::kRedo)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    CProgramDoc* doc = frame.ActiveDocument();
    {
      const auto undo = doc->RecordUndo(QStringLiteral("Channel"));
      SetTableRow(*doc, 1, {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"});
    }
    frame.Action(cmd::kUndo)->trigger();
    QVERIFY(doc->Table().at(1, 1).empty());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(doc->Table().at(1, 1), std::string("146.52500"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(doc->Table().at(1, 1).empty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(doc->Table().at(1, 1), std::string("146.52500"));
  }

  // Each kind of file starts in the folder last used for it, else in the
  // document's folder, else in the user's documents; never in the working
  // folder (the program's, when started from its menu entry).
  void startFoldersPerKindOfFile() {
    QTemporaryDir config, work;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    RegistryStoreInstance() = vl614::RegistryStore();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    const QDir root(work.path());
    for (const char* sub : {"docs", "lists", "pdfs", "gone"}) QVERIFY(root.mkpath(QLatin1String(sub)));
    const QString fallback = app::StartFolder(app::FileKind::Document, QString());
    QVERIFY(QFileInfo(fallback).absoluteFilePath() != QFileInfo(work.path()).absoluteFilePath());
    QString seen;  // the folder or path a file dialog was given
    QString answer;
    m_services.answerFile = [&](bool, const QString& proposed) {
      seen = proposed;
      return answer;
    };
    const struct {
      app::FileKind kind;
      bool save;
      const char* document;  // the document's file, under the work folder
      const char* chosen;    // the file the user picks ("" cancels)
      const char* start;     // where the dialog started ("~": the fallback)
    } steps[] = {
        {app::FileKind::Document, false, "", "", "~"},
        {app::FileKind::Document, false, "docs/plan.dat", "", "docs"},
        {app::FileKind::ChannelList, false, "docs/plan.dat", "lists/a.csv", "docs"},
        {app::FileKind::ChannelList, true, "docs/plan.dat", "", "lists"},
        {app::FileKind::Document, true, "docs/plan.dat", "", "docs"},
        {app::FileKind::Pdf, true, "", "pdfs/r.pdf", "~"},
        {app::FileKind::Pdf, true, "docs/plan.dat", "", "pdfs"},
        {app::FileKind::IdCodes, false, "", "gone/codes.txt", "~"},
        {app::FileKind::IdCodes, false, "docs/plan.dat", "", "-gone"},  // the folder removed: the document's
    };
    for (const auto& step : steps) {
      if (QLatin1String(step.start) == QLatin1String("-gone")) QVERIFY(root.rmdir(QStringLiteral("gone")));
      const QString document = *step.document ? root.filePath(QLatin1String(step.document)) : QString();
      answer = *step.chosen ? root.filePath(QLatin1String(step.chosen)) : QString();
      const QString got = step.save ? app::GetSaveFileName(nullptr, "Save", "/elsewhere/name.x", "*", step.kind, document)
                                    : app::GetOpenFileName(nullptr, "Open", "*", step.kind, document);
      QCOMPARE(got, answer);
      const QString folder = step.save ? QFileInfo(seen).absolutePath() : seen;
      if (step.save) QCOMPARE(QFileInfo(seen).fileName(), QStringLiteral("name.x"));
      const QString start = QLatin1String(step.start);
      const QString expected = start == QLatin1String("~")       ? fallback
                               : start == QLatin1String("-gone") ? root.filePath("docs")
                                                                 : root.filePath(start);
      QCOMPARE(QFileInfo(folder).absoluteFilePath(), QFileInfo(expected).absoluteFilePath());
    }
    QDir::setCurrent(previous);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    RegistryStoreInstance() = vl614::RegistryStore();
    m_services.answerFile = [this](bool save, const QString&) { return save ? QString() : m_openFile; };
  }

  void navigatorCaptionStaysLeftOfTheCloseBox_data() {
    QTest::addColumn<int>("width");
    for (int width : {220, 160, 120, 80, 60, 40, 11}) QTest::addRow("%d", width) << width;
  }
  void navigatorCaptionStaysLeftOfTheCloseBox() {
    QFETCH(int, width);
    app::TheSession().iniFile.SetString("English", "Company", "Northern Radio Communications Company");
    CNavigatorBar bar;
    bar.setFixedWidth(width);  // as dragging the bar's edge sets it
    bar.resize(width, 400);
    bar.UpdateLayoutRects();
    const QRect caption = bar.CaptionRect();
    const QString shown = bar.ShownCaption();
    if (!bar.CloseRect().isEmpty() && !caption.isEmpty())
      QVERIFY2(caption.right() < bar.CloseRect().left(),
               qPrintable(QStringLiteral("caption ends at %1, close box starts at %2").arg(caption.right()).arg(bar.CloseRect().left())));
    QVERIFY(caption.isEmpty() || caption.right() < bar.FrameRect().right());
    if (width == 220) {
      QVERIFY(!shown.isEmpty());
      // A caption that fits is shown whole.
      app::TheSession().iniFile.SetString("English", "Company", "VL Radio");
      CNavigatorBar whole;
      whole.UpdateLayoutRects();
      QCOMPARE(whole.ShownCaption(), QStringLiteral("VL Radio"));
    }
    if (!shown.isEmpty() && shown != bar.Title()) QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
  }
};

QTEST_MAIN(TestDesktopKeys)
#include "tst_desktopkeys.moc"
