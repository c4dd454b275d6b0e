#pragma once
// View and Edit of card files: each file is downloaded through the engine's queue
// into a folder of its own inside a private temporary folder of the program, then
// opened with the desktop's default program for its type. An edited copy is watched,
// and each time it changes on disk the user is asked whether it goes back to the
// card folder it came from. The private folder goes with this object.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class TransferEngine;

// Opens a PC file with the desktop's default program for its type; false when none
// could be started.
bool OpenOnDesktop(const QString& path);

// What the copies need of the window.
struct CardCopyHooks {
  // A run, a listing or a copy's planning is under way: a question waits for its end.
  std::function<bool()> Busy;
  // Whether the changed copy of `name` goes back into `cardFolder`.
  std::function<bool(const std::string& name, const std::string& cardFolder)> UploadChanged;
  // The link's gate, with its own boxes: false sends nothing.
  std::function<bool()> MayUseLink;
  // A downloaded copy that no program could be opened for.
  std::function<void(const QString& path)> NotOpened;
};

class CardCopies : public QObject {
  Q_OBJECT

 public:
  CardCopies(TransferEngine& engine, CardCopyHooks hooks);
  ~CardCopies() override;

  // Queues the download of the card file `cardFolder` + `name`; once it has ended
  // well the copy is opened, and with `edit` watched for changes.
  void Open(const std::string& cardFolder, const std::string& name, std::uint32_t size, bool edit);

 private:
  struct CardFileCopy {
    std::string CardFolder;
    std::string Name;
    // The copy's own folder and the copy in it.
    QString Folder;
    QString Path;
    // The content last downloaded or asked about.
    QByteArray Digest;
    bool Asking = false;
  };

  QString MakeCopyFolder(int id);
  void Downloaded(int id, bool edit);
  void Watch(const CardFileCopy& copy);
  void SawChange(const QString& path);
  void CheckChanged();
  // False while the copy cannot be looked at yet: the question waits.
  bool CheckCopy(CardFileCopy& copy);

  TransferEngine& Engine;
  CardCopyHooks Hooks;
  // Made on first use, 0700 like every folder QTemporaryDir makes.
  std::unique_ptr<QTemporaryDir> Private;
  int LastId = 0;
  std::map<int, CardFileCopy> Copies;
  QFileSystemWatcher Watcher;
  // Editors write a file in several steps: a change is looked at once they are done.
  QTimer Settle;
  std::set<int> Changed;
};
