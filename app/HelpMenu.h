#pragma once
// The Help menu: "Record Link Log…" (checked while a link log is written; choosing it
// again stops it), "Copy Problem Report" (to the clipboard, and saved to a file if the
// user wants) and "About Quillmere".

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class MainWindow;

class HelpMenu : public QObject {
  Q_OBJECT

 public:
  explicit HelpMenu(MainWindow& window);

  // The report as "Copy Problem Report" gives it.
  QString ProblemReport() const;

 private:
  void ToggleLinkLog();
  void CopyProblemReport();
  void ShowAbout();
  void SaveProblemReport(const QString& report);
  void ShowLogState(bool on);

  MainWindow& Window;
  QMenu* Menu;
  QAction* RecordLinkLog;
};
