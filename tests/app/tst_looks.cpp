// Looks and access: text stays readable on light and dark palettes (the
// grid's titles as rendered, the marks of changed cells), and a screen
// reader finds a name for every control of the main window and of every
// window a command opens, and hears the grid's cells as "CH n, column,
// value" in the display language.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

#include "EditorTestSettings.h"
#include "TestServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "editor/ChannelListDlg.h"
#include "editor/MSFlexGrid.h"
#include "editor/ProgramView.h"
#include "model/ChannelList.h"
#include "shell/CommandTable.h"
#include "shell/MainFrame.h"

namespace {

// The contrast ratio of two colours as accessibility guidelines define it
// (worked out here on its own, as the check of what the program draws).
double ContrastRatio(const QColor& a, const QColor& b) {
  auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  auto luminance = [&](const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in `area` of `image`: its most frequent
// colour is the background, the pixel that stands out most is the text.
double TextContrast(const QImage& image, const QRect& area) {
  QMap<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb background = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  double best = 1.0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    best = std::max(best, ContrastRatio(QColor(it.key()), QColor(background)));
  return best;
}

QPalette LightPalette() { return QApplication::style()->standardPalette(); }

// A dark theme as desktops ship it: #2b2b2b windows and buttons, light text.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xe0, 0xe0, 0xe0);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Window, window);
    p.setColor(g, QPalette::WindowText, text);
    p.setColor(g, QPalette::Base, base);
    p.setColor(g, QPalette::AlternateBase, window);
    p.setColor(g, QPalette::Text, text);
    p.setColor(g, QPalette::Button, window);
    p.setColor(g, QPalette::ButtonText, text);
    p.setColor(g, QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
    p.setColor(g, QPalette::Midlight, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(g, QPalette::Mid, QColor(0x24, 0x24, 0x24));
    p.setColor(g, QPalette::Dark, QColor(0x18, 0x18, 0x18));
    p.setColor(g, QPalette::Shadow, Qt::black);
    p.setColor(g, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(g, QPalette::HighlightedText, Qt::white);
  }
  return p;
}

// Where a widget is, for a failure message: its window's class, then the
// widget's class and object name.
QString Describe(const QWidget* w) {
  const QWidget* window = w->window();
  return QStringLiteral("%1 > %2 '%3'")
      .arg(QString::fromLatin1(window->metaObject()->className()), QString::fromLatin1(w->metaObject()->className()),
           w->objectName());
}

// The controls of the window `root` a keyboard user can reach and a screen
// reader names nothing.
QStringList NamelessControls(QWidget* root) {
  QStringList nameless;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (w != root && w->isWindow()) continue;  // another window, walked on its own
    if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty()) nameless << Describe(w);
  }
  return nameless;
}

}  // namespace

class TestLooks : public QObject {
  Q_OBJECT
  TestServices m_services;
  QTemporaryDir m_dir;
  QString m_openAnswer;  // the file the Open dialogs answer

  QString Write(const QString& name, const QByteArray& bytes) {
    QFile f(m_dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return QString();
    return f.fileName();
  }

  // A view of a document whose channel 5 is in use.
  std::unique_ptr<CProgramDoc> m_doc;
  std::unique_ptr<CProgramView> m_view;
  void OpenView() {
    m_view.reset();
    m_doc = std::make_unique<CProgramDoc>();
    m_doc->Image() = EmptyImage();
    m_view = std::make_unique<CProgramView>(m_doc.get());
    m_view->show();
    m_view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    m_view->OnInitialUpdate();
    SetTableRow(*m_doc, 5, {"146.52500", "146.52500", "None", "None", "High", "Yes", "Off", "Wide"});
  }

 private slots:
  void initTestCase() {
    QVERIFY(InstallEditorTestSettings(m_dir));
    m_services.answerBox = [](const QString&, const QString&, QMessageBox::StandardButtons) {
      return int(QMessageBox::Cancel);
    };
    m_services.answerFile = [this](bool save, const QString&) { return save ? QString() : m_openAnswer; };
    m_services.choosePrinter = [](QPrinter&, const QString&) { return false; };
    m_services.startProgram = [](const QString&) {};
  }

  void cleanup() {
    m_view.reset();
    m_doc.reset();
    QApplication::setPalette(LightPalette());
    app::TheSession().language = "English";
  }

  // The grid's title row and number column, as drawn, keep their text
  // readable on a light and on a dark palette.
  void gridTitlesAreReadable_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << LightPalette();
    QTest::newRow("dark") << DarkPalette();
  }
  void gridTitlesAreReadable() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    OpenView();
    CMSFlexGrid* grid = m_view->Grid();
    const QImage image = grid->grab().toImage();
    // Inside each fixed cell, clear of its lines.
    for (int col = 0; col < grid->GetCols(); ++col) {
      const QRect cell = grid->CellRectPixels(0, col).adjusted(2, 2, -2, -2);
      const double contrast = TextContrast(image, cell);
      QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("title %1 '%2': %3:1")
                                               .arg(col)
                                               .arg(grid->GetTextMatrix(0, col))
                                               .arg(contrast, 0, 'f', 2)));
    }
    for (int row = 1; row < grid->GetRows(); ++row) {
      const QRect cell = grid->CellRectPixels(row, 0).adjusted(2, 2, -2, -2);
      const double contrast = TextContrast(image, cell);
      QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("row %1: %2:1").arg(row).arg(contrast, 0, 'f', 2)));
    }
  }

  // The cells an import would change stand out and stay readable.
  void changedCellsOfAnImportAreReadable_data() { gridTitlesAreReadable_data(); }
  void changedCellsOfAnImportAreReadable() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    vl614::ChannelTable current;
    vl614::ChannelListImport result;
    result.table.at(1, vl614::kColRx) = "146.52000";
    CChannelListDlg dlg(result, current, QStringLiteral("plan.csv"));
    QTableWidgetItem* changed = dlg.Preview()->item(0, vl614::kColRx);
    QVERIFY(changed);
    const QColor background = changed->background().style() == Qt::NoBrush
                                  ? dlg.Preview()->palette().color(QPalette::Base)
                                  : changed->background().color();
    const QColor text = changed->foreground().style() == Qt::NoBrush ? dlg.Preview()->palette().color(QPalette::Text)
                                                                     : changed->foreground().color();
    QVERIFY(background != dlg.Preview()->palette().color(QPalette::Base));  // it stands out
    QVERIFY2(ContrastRatio(text, background) >= 4.5,
             qPrintable(QStringLiteral("%1 on %2").arg(text.name(), background.name())));
  }

  // The grid, its cells and the editor over a cell are named in the display
  // language; a cell as "CH n, column title, value".
  void gridCellsAndEditorsAreNamed_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("gridName");
    QTest::addColumn<QString>("cellName");
    QTest::addColumn<QString>("editorName");
    QTest::newRow("English") << "English" << "Channel table" << "CH 5, Rx Frequency, 146.52500"
                             << "CH 5, Rx Frequency";
    QTest::newRow("Chinese") << "Chinese" << "信道表" << "信道 5，接收频率，146.52500" << "信道 5，接收频率";
  }
  void gridCellsAndEditorsAreNamed() {
    QFETCH(QString, language);
    QFETCH(QString, gridName);
    QFETCH(QString, cellName);
    QFETCH(QString, editorName);
    QTranslator chinese;
    if (language == QLatin1String("Chinese")) {
      QVERIFY(chinese.load(qEnvironmentVariable("VL614_APP_DIR") + "/Chinese.qm"));
      QCoreApplication::installTranslator(&chinese);
    }
    app::TheSession().language = language.toStdString();
    OpenView();
    CMSFlexGrid* grid = m_view->Grid();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table);
    QCOMPARE(table->text(QAccessible::Name), gridName);
    QVERIFY(!table->text(QAccessible::Description).isEmpty());
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    QAccessibleInterface* cell = cells->cellAt(4, vl614::kColRx - 1);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), cellName);

    grid->setFocus();
    grid->SetRow(5);
    grid->SetCol(vl614::kColRx);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != grid);
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(editor);
    QCOMPARE(edit->text(QAccessible::Name), editorName);
    QVERIFY(!edit->text(QAccessible::Description).isEmpty());
    QCoreApplication::removeTranslator(&chinese);
  }

  // Every control of the main window, and of every window its commands
  // open, has a name a screen reader can say. The windows are found by
  // running each command, so a command added later has its windows walked
  // too. Commands that end the program or leave it are left out.
  void everyControlOfEveryWindowIsNamed() {
    m_openAnswer.clear();
    CMainFrame frame;
    frame.resize(1000, 700);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(frame.OnFileNew());
    QTRY_VERIFY_WITH_TIMEOUT(frame.ActiveView() != nullptr, 10000);

    QMap<QString, QStringList> nameless;  // window -> its nameless controls
    QSet<QString> walked;
    auto walk = [&](QWidget* window) {
      const QString name = QString::fromLatin1(window->metaObject()->className());
      walked << name;
      for (const QString& control : NamelessControls(window))
        if (!nameless[name].contains(control)) nameless[name] << control;
    };
    walk(&frame);

    // Dialogs run through the services are walked while they are shown.
    m_services.answerDialog = [&](QDialog& dialog) {
      dialog.show();
      QCoreApplication::processEvents();
      walk(&dialog);
      dialog.hide();
      return int(QDialog::Rejected);
    };
    // Dialogs run on their own are caught while they are up (marked, as a
    // later dialog may take the place of an earlier one in memory).
    QTimer catcher;
    catcher.setInterval(10);
    QObject::connect(&catcher, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal->property("walked").toBool()) return;
      modal->setProperty("walked", true);
      walk(modal);
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        QMetaObject::invokeMethod(dialog, [dialog] { dialog->done(QDialog::Rejected); }, Qt::QueuedConnection);
      else
        QMetaObject::invokeMethod(modal, &QWidget::close, Qt::QueuedConnection);
    });
    catcher.start();

    const QString list = Write("plan.csv", "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n"
                                           "1,146.52500,146.52500,None,None,High,Yes,Off,Wide\n");
    const QString image = Write("other.dat", QByteArray(1024, char(0xFF)));
    const QSet<int> leaving = {cmd::kExit, cmd::kClose, cmd::kBackupsFolder};
    for (const cmd::Command& c : cmd::Commands()) {
      if (leaving.contains(c.id)) continue;
      QAction* action = frame.Action(c.id);
      if (!action || !action->isEnabled()) continue;
      m_openAnswer = c.id == cmd::kImportChannels ? list : c.id == cmd::kCompareWithFile ? image : QString();
      QSet<QWidget*> before;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) before << w;
      action->trigger();
      QCoreApplication::processEvents();
      // Windows the command left open beside the main window.
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || before.contains(w) || qobject_cast<QMenu*>(w)) continue;
        walk(w);
        w->close();
      }
      QCoreApplication::processEvents();
    }
    catcher.stop();
    m_services.answerDialog = nullptr;

    // The walk reached the windows it is meant to reach.
    for (const char* expected : {"CMainFrame", "CProductInfoDlg", "COptionalFeaturesDlg", "CScanInfoDlg",
                                 "CPortSettingDlg", "CAboutDlg", "CChannelListDlg"})
      QVERIFY2(walked.contains(QString::fromLatin1(expected)),
               qPrintable(QStringLiteral("%1 not reached; reached: %2").arg(expected, QStringList(walked.values()).join(", "))));
    QStringList report;
    for (auto it = nameless.cbegin(); it != nameless.cend(); ++it)
      for (const QString& control : it.value()) report << control;
    QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("nameless controls:\n") + report.join('\n')));
  }
};

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
