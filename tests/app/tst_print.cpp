// Printing from the desktop program: Print, Print Preview (with its Save as
// PDF), Print Setup sharing one printer, and the start-up print switches.
// Printers are stood in for by PDF files, read back with pdftotext.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "TestServices.h"
#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "dialogs/LoginDlg.h"
#include "document/ProgramDoc.h"
#include "editor/MSFlexGrid.h"
#include "editor/ProgramView.h"
#include "print/PrintCommands.h"
#include "print/ReportPainter.h"
#include "shell/MainFrame.h"
#include "shell/ProgramApp.h"

class TestPrint : public QObject {
  Q_OBJECT
  TestServices m_services;  // boxes, file dialogs and help answered here

 private:
  QTemporaryDir m_config;
  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<CMainFrame> m_frame;
  QStringList m_messages;
  QString m_saveName;
  QString m_proposed;  // what the last Save dialog proposed
  std::function<int(QDialog&)> m_onDialog;
  QStringList m_dialogsSeen;

  QString Dir() const { return m_dir->path() + QLatin1Char('/'); }

  void WriteIni(const QString& language) {
    QFile ini(Dir() + "Program.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[Setup]\nLanguage=%1\nAppName=Radio\n"
                             "[English]\nCompany=Acme\nCopyrights Owner=Acme Owner\n"
                             "[Chinese]\nCompany=Acme CN\nCopyrights Owner=广州顶峰\n")
                  .arg(language)
                  .toUtf8());
  }

  // The words of a PDF, one line per text line.
  static QString PdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  static int PdfPages(const QString& path) { return static_cast<int>(PdfText(path).count(QLatin1Char('\f'))); }
  static double PdfPageWidth(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(60000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x"));
    const auto m = size.match(out);
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
  }
  static void PrintToPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
  }

  CProgramView* View() const { return m_frame->ActiveView(); }

  // Opens the Rx editor of a row and types without leaving the cell.
  void TypeRx(int row, const QString& text) {
    CMSFlexGrid* grid = View()->Grid();
    const QPoint at = grid->CellRectPixels(row, 1).center() - grid->viewport()->pos();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
  }

 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext missing");
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    m_services.answerBox = [this](const QString& text, const QString&, QMessageBox::StandardButtons) {
      m_messages << text;
      return int(QMessageBox::Ok);
    };
    m_services.answerFile = [this](bool, const QString& proposed) {
      m_proposed = proposed;
      return m_saveName;
    };
    m_services.answerDialog = [this](QDialog& dialog) {
      m_dialogsSeen << QString::fromLatin1(dialog.metaObject()->className());
      return m_onDialog ? m_onDialog(dialog) : int(QDialog::Rejected);
    };
  }
  void cleanupTestCase() {
    m_services.answerDialog = {};
    m_services.choosePrinter = {};
    m_services.answerBox = {};
    m_services.answerFile = {};
  }

  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    WriteIni(QStringLiteral("English"));
    QVERIFY(app::TheSession().iniFile.LoadFile((Dir() + "Program.ini").toStdString(), false, true));
    app::TheSession().language = "English";
    app::TheSession().appDir = Dir();
    QDir::setCurrent(Dir());
    m_messages.clear();
    m_dialogsSeen.clear();
    m_saveName.clear();
    m_onDialog = nullptr;
    report::ReleaseSharedPrinter();  // a fresh printer set-up for each case
    m_frame = std::make_unique<CMainFrame>();
    m_frame->resize(1000, 600);
    m_frame->show();
    QVERIFY(m_frame->OnFileNew());
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
  }
  void cleanup() {
    m_frame.reset();
    report::ReleaseSharedPrinter();
    app::TheSession().iniFile.Clear();
    app::TheSession().language = "English";
  }

  // Ctrl+P prints what the grid shows, the cell still being typed included,
  // within the page range the print dialog chose.
  void printTakesTheOpenCellEdit() {
    QVERIFY(m_frame->Action(cmd::kPrint)->isEnabled());
    QVERIFY(m_frame->Action(cmd::kPrintPreview)->isEnabled());
    TypeRx(3, QStringLiteral("146.525"));
    const QString pdf = Dir() + "printed.pdf";
    int maxPage = 0;
    m_onDialog = [&](QDialog& dialog) {
      auto* print = qobject_cast<QPrintDialog*>(&dialog);
      if (!print) return int(QDialog::Rejected);
      maxPage = print->maxPage();
      PrintToPdf(*print->printer(), pdf);
      return int(QDialog::Accepted);
    };
    QTest::keyClick(m_frame.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_dialogsSeen, QStringList{"QPrintDialog"});
    QCOMPARE(maxPage, 2);
    QCOMPARE(View()->Grid()->GetTextMatrix(3, 1), QStringLiteral("146.52500"));
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Channel 3:")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("146.52500")));
    QVERIFY(text.contains(QStringLiteral("Acme Owner")));
    QVERIFY(text.contains(QStringLiteral("Page 2 of 2")));
    QCOMPARE(PdfPages(pdf), 2);

    // Page range 2-2: only the channel page.
    const QString second = Dir() + "second.pdf";
    m_onDialog = [&](QDialog& dialog) {
      auto* print = qobject_cast<QPrintDialog*>(&dialog);
      PrintToPdf(*print->printer(), second);
      print->printer()->setPrintRange(QPrinter::PageRange);
      print->printer()->setFromTo(2, 2);
      return int(QDialog::Accepted);
    };
    m_frame->Action(cmd::kPrint)->trigger();
    QCOMPARE(PdfPages(second), 1);
    QVERIFY(PdfText(second).contains(QStringLiteral("Page 2 of 2")));
    QVERIFY(m_messages.isEmpty());

    // The range held for that run only: the preview shows every page.
    int previewPages = -1;
    m_onDialog = [&](QDialog& dialog) {
      dialog.show();
      if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) {
        widget->updatePreview();
        previewPages = widget->pageCount();
      }
      return int(QDialog::Rejected);
    };
    m_frame->Action(cmd::kPrintPreview)->trigger();
    QCOMPARE(previewPages, 2);
  }

  // Print Setup, the print dialog and the preview work on one printer:
  // Letter paper chosen in Print Setup is what the preview saves.
  void previewPagesAndSaveAsPdf() {
    m_onDialog = [](QDialog& dialog) {
      auto* setup = qobject_cast<QPageSetupDialog*>(&dialog);
      if (!setup) return int(QDialog::Rejected);
      if (setup->printer() != &report::SharedPrinter()) return int(QDialog::Rejected);
      setup->printer()->setPageSize(QPageSize(QPageSize::Letter));
      return int(QDialog::Accepted);
    };
    m_frame->Action(cmd::kPrintSetup)->trigger();
    QCOMPARE(m_dialogsSeen, QStringList{"QPageSetupDialog"});

    // Eight channels: three pages.
    vl614::ChannelTable table;
    for (int row = 1; row <= 8; ++row) table.at(row, vl614::kColRx) = "150.00000";
    m_frame->ActiveDocument()->SetTable(table);
    m_saveName = Dir() + "preview";  // ".pdf" is added
    int pages = -1;
    bool hasZoom = false;
    bool zoomedIn = false;
    m_onDialog = [&](QDialog& dialog) {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
      if (!preview) return int(QDialog::Rejected);
      if (preview->printer() != &report::SharedPrinter()) return int(QDialog::Rejected);
      preview->show();
      QApplication::setActiveWindow(preview);
      if (!QTest::qWaitForWindowActive(preview)) return int(QDialog::Rejected);
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      if (!widget) return int(QDialog::Rejected);
      widget->updatePreview();
      pages = widget->pageCount();
      // Keys: Page Down steps, Ctrl+End goes to the last page, Page Up back.
      QTest::keyClick(preview, Qt::Key_PageDown);
      if (widget->currentPage() != 2) return int(QDialog::Rejected);
      QTest::keyClick(preview, Qt::Key_End, Qt::ControlModifier);
      if (widget->currentPage() != 3) return int(QDialog::Rejected);
      QTest::keyClick(preview, Qt::Key_PageUp);
      if (widget->currentPage() != 2) return int(QDialog::Rejected);
      // Ctrl++ (and Ctrl+=) press the preview's zoom-in button.
      auto* bar = preview->findChild<QToolBar*>();
      for (QAction* a : bar->actions())
        if (a->text() == QStringLiteral("Zoom in")) {
          QSignalSpy clicks(bar->widgetForAction(a), SIGNAL(clicked()));
          QTest::keyClick(widget, Qt::Key_Equal, Qt::ControlModifier);
          zoomedIn = clicks.count() == 1;
        }
      for (QAction* a : preview->findChild<QToolBar*>()->actions()) hasZoom |= a->text().contains("Zoom in");
      if (auto* save = preview->findChild<QAction*>(QStringLiteral("SaveAsPdf"))) save->trigger();
      preview->reject();
      return int(QDialog::Rejected);
    };
    // Save as PDF starts where the rule for PDF files says.
    const QString pdfFolder = app::StartFolder(app::FileKind::Pdf, QString());
    m_frame->Action(cmd::kPrintPreview)->trigger();
    QCOMPARE(pages, 3);
    QVERIFY(hasZoom);
    QVERIFY(zoomedIn);
    // A new document's PDF is proposed under its proposed file name.
    QCOMPARE(QFileInfo(m_proposed).fileName(), QStringLiteral("Radio.pdf"));
    QCOMPARE(QFileInfo(m_proposed).absolutePath(), QFileInfo(pdfFolder).absoluteFilePath());
    const QString pdf = Dir() + "preview.pdf";
    QCOMPARE(PdfPages(pdf), 3);
    QCOMPARE(qRound(PdfPageWidth(pdf)), 612);
    QVERIFY(PdfText(pdf).contains(QStringLiteral("Page 3 of 3")));
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));

    // A PDF that cannot be written is reported; nothing is left behind.
    m_saveName = Dir() + "no/such/folder/x.pdf";
    m_frame->Action(cmd::kPrintPreview)->trigger();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].contains(QStringLiteral("x.pdf")));
  }

  // Chinese labels come out as text in the PDF, with the Chinese footer owner.
  void chineseReport() {
    app::TheSession().language = "Chinese";
    vl614::ChannelTable table;
    table.at(2, vl614::kColRx) = "150.00000";
    m_frame->ActiveDocument()->SetTable(table);
    const QString pdf = Dir() + "zh.pdf";
    m_onDialog = [&](QDialog& dialog) {
      PrintToPdf(*qobject_cast<QPrintDialog*>(&dialog)->printer(), pdf);
      return int(QDialog::Accepted);
    };
    m_frame->Action(cmd::kPrint)->trigger();
    const QString text = PdfText(pdf);
    for (const char* want : {"可选功能", "超时定时器:", "信道2:", "接收频率:", "广州顶峰", "Page 2 of 2"})
      QVERIFY2(text.contains(QString::fromUtf8(want)), want);
    // The Chinese glyphs come from a font of their own, not as boxes of the
    // Latin face.
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {pdf});
    QVERIFY(fonts.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 4, qPrintable(lines.join('\n')));  // two header lines, two fonts
  }

  // Fonts are asked for as "Times New Roman" at the requested height, and
  // stretched to the requested average width. Where the face is Liberation
  // Serif (metrics of Times New Roman, whose classic average width is
  // 821/2048 of the em) the stretch is the one Times New Roman would need.
  void deviceFonts() {
    QPdfWriter writer(Dir() + "m.pdf");
    writer.setResolution(1200);
    const vl614::print::FontRequest request{"Times New Roman", 358, 169, 400, 48};
    const QFont font = report::DeviceFont(request, writer);
    QCOMPARE(font.pixelSize(), qRound(358 * 1200 / 1440.0));
    QCOMPARE(font.weight(), QFont::Normal);
    const QString family = QFontInfo(font).family();
    if (family != QStringLiteral("Liberation Serif")) QSKIP(qPrintable("no Liberation Serif; face is " + family));
    const double expected = 100.0 * 169 / (358 * 821.0 / 2048);
    QVERIFY2(qAbs(font.stretch() - expected) <= 2, qPrintable(QString::number(font.stretch())));
    // Line heights follow the font: about 1.15 of the height.
    const vl614::print::LineHeights lines = report::MeasureLines({11000, 16110}, writer);
    QVERIFY2(qAbs(lines.header - 1.15 * 358) < 10, qPrintable(QString::number(lines.header)));
    QVERIFY2(qAbs(lines.body - 1.15 * 286) < 10, qPrintable(QString::number(lines.body)));
  }

  void commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("printer");
    using L = CProgramApp::CommandLine;
    QTest::newRow("nothing") << QStringList{} << int(L::FileNew) << "" << "";
    QTest::newRow("file") << QStringList{"a.dat"} << int(L::FileOpen) << "a.dat" << "";
    QTest::newRow("absolute path") << QStringList{"/home/u/a.dat"} << int(L::FileOpen) << "/home/u/a.dat" << "";
    QTest::newRow("/p") << QStringList{"/p", "a.dat"} << int(L::FilePrint) << "a.dat" << "";
    QTest::newRow("-p") << QStringList{"-p", "a.dat"} << int(L::FilePrint) << "a.dat" << "";
    QTest::newRow("/P after the file") << QStringList{"a.dat", "/P"} << int(L::FilePrint) << "a.dat" << "";
    QTest::newRow("/pt") << QStringList{"/pt", "a.dat", "Laser", "drv", "port"} << int(L::FilePrintTo) << "a.dat"
                         << "Laser";
    QTest::newRow("-pt") << QStringList{"-pt", "/tmp/a.dat", "Office Printer"} << int(L::FilePrintTo)
                         << "/tmp/a.dat" << "Office Printer";
    QTest::newRow("other switches ignored") << QStringList{"-x", "--y", "a.dat", "b.dat"} << int(L::FileOpen)
                                            << "a.dat" << "";
  }
  void commandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, command);
    QFETCH(QString, file);
    QFETCH(QString, printer);
    const CProgramApp::CommandLine line = CProgramApp::ParseCommandLine(args);
    QCOMPARE(int(line.command), command);
    QCOMPARE(line.file, file);
    QCOMPARE(line.printer, printer);
  }

  // "VARNO /p FILE" prints the document and ends start-up (exit code 0);
  // a printer that is not there, or no file, is reported and ends it too.
  void startupPrintSwitches() {
    m_frame.reset();
    const QString appDir = qEnvironmentVariable("VL614_APP_DIR");
    QVERIFY(QFile::copy(appDir + "/English.qm", Dir() + "English.qm"));
    m_services.answerLogin = [](CLoginDlg& dlg) {
      dlg.accept();
      return dlg.result();
    };
    QByteArray image(1024, char(0xFF));
    const QString dat = Dir() + "radio.dat";
    {
      QFile f(dat);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(image);
    }
    const QString pdf = Dir() + "direct.pdf";
    QString asked = "<none>";
    m_services.choosePrinter = [&](QPrinter& printer, const QString& name) {
      asked = name;
      if (name == QStringLiteral("Missing")) return false;
      PrintToPdf(printer, pdf);
      return true;
    };
    {
      CProgramApp app;
      QVERIFY(!app.InitInstance({"/p", dat}, Dir()));
      app.ExitInstance();
      QCOMPARE(app.StartupExitCode(), 0);
      QCOMPARE(asked, QString());
      QVERIFY(PdfText(pdf).contains(QStringLiteral("Page 1 of 1")));
      QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    }
    {
      CProgramApp app;
      QVERIFY(!app.InitInstance({"/pt", dat, "Missing"}, Dir()));
      app.ExitInstance();
      QCOMPARE(app.StartupExitCode(), 1);
      QCOMPARE(asked, QStringLiteral("Missing"));
      QCOMPARE(m_messages, QStringList{"There is no printer named \"Missing\"."});
    }
    m_messages.clear();
    {
      CProgramApp app;
      QVERIFY(!app.InitInstance({"-p"}, Dir()));
      app.ExitInstance();
      QCOMPARE(app.StartupExitCode(), 1);
      QCOMPARE(m_messages.size(), 1);
    }
    m_services.choosePrinter = {};
    m_services.answerLogin = {};
  }

  // File > Print Channel Card: one page, the open cell edit taken first;
  // its preview shows that page and saves it as a PDF.
  void channelCardPrintsAndPreviews() {
    QVERIFY(m_frame->Action(cmd::kPrintCard)->isEnabled());
    TypeRx(3, QStringLiteral("146.525"));
    const QString pdf = Dir() + "card.pdf";
    int maxPage = 0;
    QString title;
    m_onDialog = [&](QDialog& dialog) {
      auto* print = qobject_cast<QPrintDialog*>(&dialog);
      if (!print) return int(QDialog::Rejected);
      maxPage = print->maxPage();
      title = print->windowTitle();
      PrintToPdf(*print->printer(), pdf);
      return int(QDialog::Accepted);
    };
    m_frame->Action(cmd::kPrintCard)->trigger();
    QCOMPARE(m_dialogsSeen, QStringList{"QPrintDialog"});
    QCOMPARE(maxPage, 1);
    QCOMPARE(title, QStringLiteral("Print Channel Card"));
    QCOMPARE(PdfPages(pdf), 1);
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Channel Card")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Document: ")));
    QVERIFY(QRegularExpression(QStringLiteral("\\n\\s*3\\s+146\\.52500\\s+146\\.52500\\s+None\\s+None\\s+High\\s+Wide"))
                .match(text)
                .hasMatch());
    QCOMPARE(text.count(QStringLiteral("(empty)")), 15);

    m_saveName = Dir() + "card-preview";  // ".pdf" is added
    int pages = -1;
    m_onDialog = [&](QDialog& dialog) {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
      if (!preview) return int(QDialog::Rejected);
      title = preview->windowTitle();
      preview->show();
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      if (!widget) return int(QDialog::Rejected);
      widget->updatePreview();
      pages = widget->pageCount();
      if (auto* save = preview->findChild<QAction*>(QStringLiteral("SaveAsPdf"))) save->trigger();
      return int(QDialog::Rejected);
    };
    m_frame->Action(cmd::kCardPreview)->trigger();
    QCOMPARE(title, QStringLiteral("Channel Card Preview"));
    QCOMPARE(pages, 1);
    QVERIFY2(m_proposed.endsWith(QStringLiteral("-card.pdf")), qPrintable(m_proposed));
    QCOMPARE(PdfPages(Dir() + "card-preview.pdf"), 1);
    QVERIFY(PdfText(Dir() + "card-preview.pdf").contains(QStringLiteral("146.52500")));
    QVERIFY(m_messages.isEmpty());
  }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
