// The progress dialog on real runs of the transfer engine against the simulated
// handheld: Abort, and the failed entries named in plain words.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "Fileprogress.h"
#include "FindControl.h"
#include "SimulatedLink.h"
#include "TransferFailure.h"

namespace {
void WriteFile(const std::filesystem::path& path, std::size_t size) {
  std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}
}  // namespace

class ProgressRunTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SimulatedLink> Link;
  std::unique_ptr<TGPXFer> XFer;
  std::unique_ptr<QTemporaryDir> PcDir;

  std::string PcFolder() const { return PcDir->path().toStdString() + "/"; }

  bool RunUntilIdle(const std::function<void(const sXFerStatus&)>& take) {
    return Link->PumpUntil(
        [&](const std::uint8_t* packet) {
          const bool taken = XFer->HandlePacket(packet);
          while (!XFer->StatusQueue.empty()) {
            take(*XFer->StatusQueue.front());
            XFer->StatusQueue.pop_front();
          }
          return taken;
        },
        [&] { return XFer->QueueLength() == 0 && XFer->StatusQueue.empty(); });
  }

 private slots:
  void init() {
    Link = std::make_unique<SimulatedLink>();
    QVERIFY(Link->Connect());
    XFer = std::make_unique<TGPXFer>(&Link->Comm);
    PcDir = std::make_unique<QTemporaryDir>();
  }

  void cleanup() {
    XFer.reset();
    Link.reset();
    PcDir.reset();
  }

  // Abort lets the running file finish, drops the waiting ones, and the dialog stays
  // up until the engine reports the end of the run.
  void abortLetsTheRunningEntryFinish() {
    for (const char* name : {"A.BIN", "B.BIN", "C.BIN"}) {
      WriteFile(Link->CardPath() / name, 20000);
      XFer->AddTransfer("gp:\\", PcFolder(), name, xkDownload, 20000);
    }
    TProgressShared shared;
    TFileOpProgress dialog(nullptr, XFer.get(), shared);
    dialog.show();
    Find<QPushButton>(dialog, "AbortBtn")->click();
    QVERIFY(dialog.isVisible());

    QList<int> statuses;
    QVERIFY(RunUntilIdle([&](const sXFerStatus& status) {
      statuses << status.Status;
      if (dialog.isVisible()) dialog.UpdateProgress(status);
    }));
    QCOMPARE(statuses.count(xsStarted), 1);
    QCOMPARE(statuses.last(), int(xsQueueDone));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), TFileOpProgress::BackgroundResult);
    QCOMPARE(QDir(PcDir->path()).entryList(QDir::Files), QStringList{"A.BIN"});
  }

  void failedEntriesInPlainWords() {
    WriteFile(PcFolder() + "REFUSED.BIN", 3000);
    WriteFile(PcFolder() + "GOOD.BIN", 3000);
    WriteFile(Link->CardPath() / "SAVE.DAT", 3000);
    Link->Handheld->RefuseNextUpload();
    XFer->AddTransfer(PcFolder(), "gp:\\", "MISSING.BIN", xkUpload, 3000);
    XFer->AddTransfer(PcFolder(), "gp:\\", "REFUSED.BIN", xkUpload, 3000);
    XFer->AddTransfer(PcFolder(), "gp:\\", "GOOD.BIN", xkUpload, 3000);
    XFer->AddTransfer("gp:\\", PcFolder() + "gone/", "SAVE.DAT", xkDownload, 3000);

    QStringList failures;
    QVERIFY(RunUntilIdle([&](const sXFerStatus& status) {
      if (EndsEntryInFailure(status)) failures << FailureText(status);
    }));
    QCOMPARE(failures, (QStringList{"'MISSING.BIN' could not be opened on the PC",
                                    "'REFUSED.BIN' was refused by the handheld",
                                    "'SAVE.DAT' could not be created on the PC"}));
    QVERIFY(std::filesystem::exists(Link->CardPath() / "GOOD.BIN"));
  }
};

QTEST_MAIN(ProgressRunTest)
#include "test_dialogs_progressrun.moc"
