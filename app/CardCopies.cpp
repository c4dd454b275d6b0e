#include "CardCopies.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "PcPaths.h"
#include "TransferEngine.h"

namespace {
// Long enough for an editor's save (write, rename, change of mode) to be over.
constexpr int SettleMs = 300;

// What the file holds, read in pieces; empty while it cannot be read, as in the middle
// of a save by rename.
QByteArray Digest(const QString& path) {
  QFile file(path);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return {};
  return hash.result();
}

// The copy's name is the one a download of the card file takes.
QString CopyName(const std::string& cardName) { return PcPathToQt(PcNameOf(cardName)); }
}  // namespace

bool OpenOnDesktop(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

CardCopies::CardCopies(TransferEngine& engine, CardCopyHooks hooks) : Engine(engine), Hooks(std::move(hooks)) {
  Settle.setSingleShot(true);
  Settle.setInterval(SettleMs);
  connect(&Settle, &QTimer::timeout, this, &CardCopies::CheckChanged);
  connect(&Watcher, &QFileSystemWatcher::fileChanged, this, &CardCopies::SawChange);
  connect(&Watcher, &QFileSystemWatcher::directoryChanged, this, &CardCopies::SawChange);
}

CardCopies::~CardCopies() = default;

// Each copy has a folder of its own, so that two card files of one name never meet
// and the copy keeps the name, and so the type, it has on the card. Empty when none
// could be made.
QString CardCopies::MakeCopyFolder(int id) {
  if (!Private) {
    Private = std::make_unique<QTemporaryDir>();
    if (!Private->isValid()) {
      Private.reset();
      return {};
    }
  }
  const QString folder = Private->filePath(QString::number(id));
  return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ? folder : QString();
}

void CardCopies::Open(const std::string& cardFolder, const std::string& name, std::uint32_t size, bool edit) {
  const int id = ++LastId;
  const QString folder = MakeCopyFolder(id);
  TransferEntry entry(cardFolder, PcFolderText(folder), name, EntryKind::Download, size);
  // Without a folder to put it in, the download fails in its turn like any other.
  if (folder.isEmpty()) entry.KnownFailure = EntryState::OpenFailed;
  Copies[id] = {cardFolder, name, folder, folder + QLatin1Char('/') + CopyName(name), {}, false};
  // Called from inside the engine: the copy is opened from the event loop.
  entry.Ended = [this, id, edit](const EntryOutcome& outcome) {
    if (outcome.Result == EntryOutcome::Done) {
      QMetaObject::invokeMethod(
          this, [this, id, edit] { Downloaded(id, edit); }, Qt::QueuedConnection);
    } else {
      Copies.erase(id);
    }
  };
  Engine.AddEntry(std::move(entry));
}

void CardCopies::Downloaded(int id, bool edit) {
  CardFileCopy& copy = Copies.at(id);
  if (edit) {
    copy.Digest = Digest(copy.Path);
    Watch(copy);
  }
  const QString path = copy.Path;
  if (!edit) Copies.erase(id);
  if (!OpenOnDesktop(path)) Hooks.NotOpened(path);
}

// An editor that saves by writing a new file and renaming it over the old one leaves
// the watch on a file that is gone: the folder's watch sees the new one come.
void CardCopies::Watch(const CardFileCopy& copy) {
  Watcher.addPath(copy.Folder);
  Watcher.addPath(copy.Path);
}

void CardCopies::SawChange(const QString& path) {
  for (auto& [id, copy] : Copies) {
    if (copy.Digest.isEmpty() || (path != copy.Path && path != copy.Folder)) continue;
    if (!Watcher.files().contains(copy.Path) && QFileInfo::exists(copy.Path)) Watcher.addPath(copy.Path);
    Changed.insert(id);
  }
  Settle.start();
}

// A question opens a loop of its own in which more changes come: each copy is looked
// at again until it could be.
void CardCopies::CheckChanged() {
  const std::set<int> changed = std::exchange(Changed, {});
  for (const int id : changed) {
    const auto copy = Copies.find(id);
    if (copy != Copies.end() && !CheckCopy(copy->second)) Changed.insert(id);
  }
  if (!Changed.empty()) Settle.start();
}

bool CardCopies::CheckCopy(CardFileCopy& copy) {
  if (copy.Asking || Hooks.Busy()) return false;
  const QByteArray now = Digest(copy.Path);
  if (now.isEmpty() || now == copy.Digest) return true;
  copy.Digest = now;
  copy.Asking = true;
  const bool upload = Hooks.UploadChanged(copy.Name, copy.CardFolder) && Hooks.MayUseLink();
  copy.Asking = false;
  if (upload) {
    const auto size = static_cast<std::uint32_t>(QFileInfo(copy.Path).size());
    // The PC's spelling of the name, which the upload turns back into the card's.
    Engine.AddEntry(
        TransferEntry(PcFolderText(copy.Folder), copy.CardFolder, PcNameOf(copy.Name), EntryKind::Upload, size));
  }
  return true;
}
