#pragma once
// The main window on a simulated handheld whose card is a temporary folder, with the
// PC pane in another temporary folder, and the means to act on it as a user does.

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CardFolder.h"
#include "FindControl.h"
#include "MainWindow.h"
#include "PcFolder.h"
#include "PcPaths.h"
#include "Session.h"
#include "SimulatedHandheld.h"

namespace fs = std::filesystem;

// The gate's boxes, word for word.
inline const QString NoConnectionText = QStringLiteral(
    "There is currently no available connection to use. Ensure the lead is firmly plugged in and "
    "that the drivers are installed.");
inline const QString TransferRunningText =
    QStringLiteral("A transfer is already taking place. Please wait until the transfer is completed. ");

// What the tests may see of the window beyond its controls.
struct MainWindowTestAccess {
  static PcFolder& PcPaneFolder(MainWindow& window) { return window.PcFiles(); }
  static CardFolder& CardPaneFolder(MainWindow& window) { return window.CardFiles(); }
  static bool CardActive(const MainWindow& window) { return window.CardActive(); }
  static const TransferProgressDialog* ProgressDialog(const MainWindow& window) { return window.Run->Dialog(); }
};

// Acts on each modal window while it is up, from whatever event loop runs at the
// time, the modal loops the program opens included.
class ModalWatch {
 public:
  using Action = std::function<void(QWidget*)>;

  explicit ModalWatch(Action act) : Act(std::move(act)) {
    QObject::connect(&Timer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal->isVisible()) Act(modal);
    });
    Timer.start(2);
  }

 private:
  Action Act;
  QTimer Timer;
};

// Message boxes that came up, each answered with its OK button.
struct SeenBox {
  QMessageBox::Icon Icon;
  QString Text;
};

inline bool AnswerMessageBox(QWidget* modal, QList<SeenBox>& seen) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box == nullptr) return false;
  seen.append({box->icon(), box->text()});
  box->button(QMessageBox::Ok)->click();
  return true;
}

// A question box answered with the button of the given caption; the box's title, text
// and captions are kept for the test to look at.
struct SeenQuestion {
  QString Title;
  QString Text;
  QStringList Buttons;
};

inline bool AnswerQuestion(QWidget* modal, const QString& answer, QList<SeenQuestion>& seen) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box == nullptr) return false;
  QStringList captions;
  QAbstractButton* chosen = nullptr;
  for (QAbstractButton* button : box->buttons()) {
    captions << button->text();
    if (button->text() == answer) chosen = button;
  }
  seen.append({box->windowTitle(), box->text(), captions});
  if (chosen != nullptr) chosen->click();
  return true;
}

// Paced like a real USB link, so that a run lasts long enough to act during it.
inline SimulatedHandheldOptions Paced() {
  SimulatedHandheldOptions options;
  options.Paced = true;
  return options;
}

inline void WriteFile(const fs::path& path, std::size_t size, char seed = 'a') {
  std::ofstream out(path, std::ios::binary);
  for (std::size_t i = 0; i < size; ++i) out.put(static_cast<char>(seed + (i * 7 + i / 251) % 23));
}

// Read by the path's own bytes: a card name's Latin-1 byte is no UTF-8 a QString keeps.
inline QByteArray FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file || fs::is_directory(path)) return QByteArray("<missing>");
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return QByteArray::fromStdString(bytes);
}

class WindowFixture {
 public:
  // Each window starts with nothing remembered from another test.
  explicit WindowFixture(SimulatedHandheldOptions options = {}) : Options(options) {
    // Without an organisation Windows' registry keeps no settings at all.
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QSettings().clear();
    // The trash F8 sends PC files to is the fixture's own.
    qputenv("XDG_DATA_HOME", Data.path().toLocal8Bit());
    Start();
  }

  // The window closed, as the user closes it, and started again on the same card.
  void Restart() {
    Window->close();
    Window.reset();
    Start();
  }

  fs::path CardPath() const { return Card.path().toStdString(); }
  fs::path PcPath() const { return Pc.path().toStdString(); }
  // A PC folder as the PC pane writes it: in the system's own form ("C:\\...\\" on
  // Windows), ending in the separator.
  static std::string PaneFolderText(const fs::path& folder) {
    return PcFolderText(QString::fromStdString(folder.string()));
  }
  QString Panel(int index) const { return Window->StatusPanel(index)->text(); }

  // The window up, active, connected with the card pane's first listing done, and the
  // PC pane in its temporary folder.
  bool Ready() {
    if (!QTest::qWaitForWindowActive(Window.get())) return false;
    if (!QTest::qWaitFor([this] { return Panel(1) == QLatin1String("Connected"); })) return false;
    if (!QTest::qWaitFor([this] { return !MainWindowTestAccess::CardPaneFolder(*Window).Busy(); })) return false;
    ShowPcFolder(PcPath().string());
    return true;
  }

  void ShowPcFolder(const std::string& path) {
    MainWindowTestAccess::PcPaneFolder(*Window).ChangeDir(PaneFolderText(path).c_str());
    MainWindowTestAccess::PcPaneFolder(*Window).Refresh();
  }

  // Lists a folder of the card in the left pane, as the user's F2 there would.
  bool ListCard(const std::string& folder = "gp:\\") {
    MainWindowTestAccess::CardPaneFolder(*Window).ChangeDir(folder.c_str());
    MainWindowTestAccess::CardPaneFolder(*Window).Refresh();
    return QTest::qWaitFor([this] { return !MainWindowTestAccess::CardPaneFolder(*Window).Busy(); });
  }

  static int RowOf(const QTreeView& list, const QString& name) {
    const QAbstractItemModel* model = list.model();
    for (int row = 0; row < model->rowCount(); ++row)
      if (model->index(row, 0).data().toString() == name) return row;
    return -1;
  }

  static QStringList Names(const QTreeView& list) {
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(); ++row) names << list.model()->index(row, 0).data().toString();
    return names;
  }

  // Ctrl-clicks each named row, as a user picks several rows; the list gets the focus.
  static void SelectRows(QTreeView& list, const QStringList& names) {
    list.clearSelection();
    for (const QString& name : names) {
      const QModelIndex index = list.model()->index(RowOf(list, name), 0);
      list.scrollTo(index);
      QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, list.visualRect(index).center());
    }
  }

  static void DoubleClickRow(QTreeView& list, const QString& name) {
    const QModelIndex index = list.model()->index(RowOf(list, name), 0);
    const QPoint at = list.visualRect(index).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  }

  // Sizes the window by its outer size, frame included, as the layout reads it.
  void ResizeOuter(const QSize& outer) { Window->resize(outer - (Window->frameGeometry().size() - Window->size())); }

  // A key as the user presses it: to whatever has the focus.
  static void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // The packets the handheld received, read as string packets, that are wanted.
  QStringList StringsSent(const std::function<bool(const QString&)>& wanted) const {
    QStringList texts;
    for (const Packet& packet : Handheld->RecordedPackets()) {
      const std::optional<std::string> read = ReadStringPacket(packet.data());
      if (!read) continue;
      const QString text = QString::fromLatin1(*read);
      if (wanted(text)) texts << text;
    }
    return texts;
  }

  // The first bytes of the packets the handheld received from the first listing request
  // on: a listing that came in the middle of an exchange leaves more behind it.
  std::vector<std::uint8_t> OpcodesFromListing() const {
    std::vector<std::uint8_t> opcodes;
    for (const Packet& packet : Handheld->RecordedPackets())
      if (!opcodes.empty() || ReadOpcode(packet.data()) == gpListFolder) opcodes.push_back(ReadOpcode(packet.data()));
    return opcodes;
  }

  // The whole request is over: planned, queued, carried out and shown.
  bool RunOver() const {
    Session& session = Window->LinkSession();
    return session.Engine().QueueLength() == 0 && session.Engine().Snapshots().Empty() && !Window->LinkBusy() &&
           Panel(0).startsWith(QLatin1String("Done"));
  }

  // Nothing under way: no run, planning, listing or information exchange, nothing
  // queued or left to show, and no box up.
  bool Idle() const {
    Session& session = Window->LinkSession();
    return session.Engine().QueueLength() == 0 && session.Engine().Snapshots().Empty() && !Window->LinkBusy() &&
           QApplication::activeModalWidget() == nullptr;
  }

  // Waits until the window is idle over a few turns of the event loop, so that work the
  // last command posted has begun and, begun, is waited for: what the command leaves
  // behind shows by then.
  bool Settle() const {
    constexpr int IdleTurns = 3;
    int idle = 0;
    return QTest::qWaitFor(
        [this, &idle] {
          idle = Idle() ? idle + 1 : 0;
          return idle == IdleTurns;
        },
        10000);
  }

  // Whether the PC sent a packet of this opcode since the handheld began recording.
  bool Sent(std::uint8_t opcode) const {
    for (const Packet& packet : Handheld->RecordedPackets())
      if (packet[0] == opcode) return true;
    return false;
  }

  // Waits for the run's closing line in panel 0.
  bool RunEnded() {
    return QTest::qWaitFor([this] { return Panel(0).startsWith(QLatin1String("Done.")) && !Window->LinkBusy(); },
                           10000);
  }

  void Start() {
    auto handheld = std::make_unique<SimulatedHandheld>(CardPath(), Options);
    Handheld = handheld.get();
    Window = std::make_unique<MainWindow>(std::move(handheld));
    Window->show();
    Window->activateWindow();
  }

  SimulatedHandheldOptions Options;
  QTemporaryDir Card;
  QTemporaryDir Pc;
  QTemporaryDir Data;
  SimulatedHandheld* Handheld = nullptr;  // owned by the window's link
  std::unique_ptr<MainWindow> Window;
};

// Every text panel 0 showed, sampled from whatever event loop runs, modal ones included:
// a line may give way to a newer one before the test looks.
class PanelRecorder {
 public:
  explicit PanelRecorder(const WindowFixture& fixture) : Fixture(fixture) {
    QObject::connect(&Timer, &QTimer::timeout, [this] { Sample(); });
    Timer.start(1);
  }
  void Sample() {
    const QString text = Fixture.Panel(0);
    if (Texts.isEmpty() || Texts.back() != text) Texts << text;
  }
  // The texts shown from the first link failure line on.
  QStringList FromFailureLine() const {
    for (qsizetype i = 0; i < Texts.size(); ++i)
      if (Texts[i].startsWith(QLatin1String("GP32: ERROR: "))) return Texts.mid(i);
    return {};
  }
  bool Showed(const QString& part) {
    Sample();
    return std::any_of(Texts.begin(), Texts.end(), [&part](const QString& text) { return text.contains(part); });
  }
  QString All() const { return Texts.join(QLatin1String(" | ")); }

 private:
  const WindowFixture& Fixture;
  QTimer Timer;
  QStringList Texts;
};
