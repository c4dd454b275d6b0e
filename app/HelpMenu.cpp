/*
 * Builds the Help menu and carries out its commands on the window's session. The link log item
 * mirrors the session: a click starts or stops the log, and the check mark follows the session's
 * LinkLogChanged signal. The problem report is put together from the session's facts and what the
 * window shows, goes to the clipboard first and then, if the user wants, to a file.
 */
#include "HelpMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

#include "MainWindow.h"
#include "PcPaths.h"
#include "ProblemReport.h"
#include "ProgramInfo.h"
#include "Session.h"

namespace {
QAction* AddItem(QMenu& menu, const char* objectName, const QString& text) {
  QAction* item = menu.addAction(text);
  item->setObjectName(QLatin1String(objectName));
  return item;
}

// Qt's own file dialog, the same on every desktop (and reachable by the tests).
QString ChooseFile(QWidget* parent, const QString& caption, const QString& suggested,
                   QFileDialog::Options options = {}) {
  // The dialog opens in the home folder with the suggested name filled in; an empty result means
  // the user cancelled.
  return QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggested), QString(), nullptr,
                                      options | QFileDialog::DontUseNativeDialog);
}
}  // namespace

// The window owns this object as its parent. Its session must exist before this runs, since the
// log's state is read from it here.
HelpMenu::HelpMenu(MainWindow& window) : QObject(&window), Window(window) {
  Menu = window.menuBar()->addMenu(tr("&Help"));
  Menu->setObjectName(QStringLiteral("HelpMenu"));
  RecordLinkLog = AddItem(*Menu, "RecordLinkLogItem", HelpMenu::tr("Record Link Log…"));
  RecordLinkLog->setCheckable(true);
  QAction* copyReport = AddItem(*Menu, "CopyProblemReportItem", HelpMenu::tr("Copy Problem Report"));
  Menu->addSeparator();
  QAction* about = AddItem(*Menu, "AboutItem", HelpMenu::tr("About Quillmere"));

  connect(RecordLinkLog, &QAction::triggered, this, &HelpMenu::ToggleLinkLog);
  connect(copyReport, &QAction::triggered, this, &HelpMenu::CopyProblemReport);
  connect(about, &QAction::triggered, this, &HelpMenu::ShowAbout);
  connect(&window.LinkSession(), &Session::LinkLogChanged, this, &HelpMenu::ShowLogState);
  // The signal tells only of later changes, so the state at the start is read once.
  ShowLogState(window.LinkSession().Log() != nullptr);
}

// setChecked does not emit triggered, so showing the state cannot call ToggleLinkLog again.
void HelpMenu::ShowLogState(bool on) { RecordLinkLog->setChecked(on); }

void HelpMenu::ToggleLinkLog() {
  Session& session = Window.LinkSession();
  // Qt has already flipped the check mark when triggered arrives, so the session's log, not the
  // item, tells whether to stop or start.
  if (session.Log() != nullptr) {
    session.StopLinkLog();
    return;
  }
  // The item shows the log's state, not the click's, until a file is chosen.
  ShowLogState(false);
  // A log is appended to, never replaced: nothing to confirm.
  const QString path = ChooseFile(&Window, HelpMenu::tr("Record Link Log"), QStringLiteral("quillmere-link.log"),
                                  QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return;
  if (const int error = session.StartLinkLog(PcPathFromQt(path), {}); error != 0)
    QMessageBox::warning(&Window, HelpMenu::tr("Record Link Log"), LinkLogRefusedText(path, error));
}

// Gathered afresh on each call, so the report describes the moment it is asked for.
QString HelpMenu::ProblemReport() const {
  ProblemFacts facts = SessionFacts(Window.LinkSession());
  facts.Folders = Window.ShownFolders();
  facts.Failures = Window.LastRunFailures();
  return ProblemReportText(facts);
}

void HelpMenu::CopyProblemReport() {
  const QString report = ProblemReport();
  // Copied before the box opens: closing the box without saving still leaves the report on the
  // clipboard.
  QApplication::clipboard()->setText(report);
  QMessageBox box(QMessageBox::Information, HelpMenu::tr("Copy Problem Report"),
                  HelpMenu::tr("The problem report is on the clipboard, ready to paste into a message. "
                               "It names no PC folder but those the panes show and holds no file contents.\n\n"
                               "Save it to a file as well?"),
                  QMessageBox::Save | QMessageBox::Close, &Window);
  box.setObjectName(QStringLiteral("ProblemReportBox"));
  box.setDetailedText(report);
  // Saves the very text that was copied, even if the link's state changed while the box was open.
  if (box.exec() == QMessageBox::Save) SaveProblemReport(report);
}

void HelpMenu::SaveProblemReport(const QString& report) {
  const QString path = ChooseFile(&Window, HelpMenu::tr("Save Problem Report"), QStringLiteral("quillmere-report.txt"));
  if (path.isEmpty()) return;
  QSaveFile file(path);
  // QSaveFile writes to a temporary file that takes the place of the chosen one only in commit(),
  // so a failed write leaves an existing report as it was. The steps stop at the first failure,
  // whose reason errorString() then gives.
  if (file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(report.toUtf8()) >= 0 && file.commit()) return;
  QMessageBox::warning(&Window, HelpMenu::tr("Save Problem Report"),
                       HelpMenu::tr("The report could not be saved to %1: %2").arg(path, file.errorString()));
}

// One arg() call fills in all three texts in a single pass, so a percent mark inside one of them
// is not taken for a placeholder.
void HelpMenu::ShowAbout() {
  QMessageBox box(QMessageBox::Information, HelpMenu::tr("About Quillmere"),
                  HelpMenu::tr("Quillmere: a file manager for the GP32 handheld.\n\n%1\n\n%2\n%3")
                      .arg(TranslatedVersionLines(Window.LinkSession().Link().Platform()).join(QLatin1Char('\n')),
                           CopyrightLine(), LicenceText()),
                  QMessageBox::Ok, &Window);
  box.setObjectName(QStringLiteral("AboutBox"));
  box.exec();
}
