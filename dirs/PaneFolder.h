#pragma once
// What both panes share: the folder path and its steps, the entries of one listing,
// their order, the number format, and the list view that asks for rows on demand.

#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CardRules.h"
#include "FolderEntry.h"

class QLabel;
class QLineEdit;
class QTreeView;
class FolderListModel;

// How a pane's paths are written and its names shown.
struct PathStyle {
  const char* SeparatorText;  // one character; as a step it goes to the root
  bool ColonMarksAbsolute;    // C:\ paths: a leading ":" is refused, a ":" elsewhere is absolute
  bool Latin1Names;           // names are shown byte for byte rather than in the locale's text
  char Separator() const { return SeparatorText[0]; }
};

// The handheld's paths: gp:\ and backslashes, names in 8-bit text of no known code page.
// The separator's text is the root's last character.
inline constexpr PathStyle HandheldPaths{CardRoot + CardDrive.size(), true, true};
// The PC's paths on Linux and macOS: / and slashes, names in the locale's text.
inline constexpr PathStyle PosixPaths{"/", false, false};
// The PC's paths on Windows: drive letters and backslashes, names in the ANSI code page's text.
inline constexpr PathStyle WindowsPaths{"\\", true, false};

// Cuts the path just after its first separator; a path without one stays as it is.
void CutToRoot(std::string& path, const PathStyle& style);
// Appends the separator when the path is empty or lacks it, if that keeps it within
// the limit: a path of exactly 255 characters stays without one.
void EnsureTrailingSeparator(std::string& path, const PathStyle& style);
// One path step, as ChangeDir takes it; a step that does not fit changes nothing.
void ApplyPathStep(std::string& path, const char* name, const PathStyle& style);

class PaneFolder {
 public:
  PaneFolder(QTreeView* listView, QLineEdit* pathEdit, QLabel* freeLabel, const PathStyle& style, std::string root);
  virtual ~PaneFolder();
  PaneFolder(const PaneFolder&) = delete;
  PaneFolder& operator=(const PaneFolder&) = delete;

  // Re-lists the pane's folder.
  virtual bool Refresh() = 0;

  // One path step: a name, ".", "..", the separator alone (see RootStep), or an
  // absolute path. Never re-lists.
  void ChangeDir(const char* name);
  // The step that takes the pane to its root.
  const char* RootStep() const { return Style.SeparatorText; }
  // The pane's folder; the text changes with the next ChangeDir.
  const std::string& GetPath() const { return Path; }
  // The entry behind a list row, or null past the end. Valid until the next Refresh.
  const FolderEntry* GetEntry(std::size_t index) const;
  std::size_t EntryCount() const { return Entries.size(); }

  // Outside text (names from the handheld or the disk) as it may be shown: control
  // characters become the replacement character.
  QString DisplayText(std::string_view text) const;

  void ClearEntries();
  // Folders go to the front, files to the back, as they arrive.
  void AddEntry(std::unique_ptr<FolderEntry> entry);
  // Sorts the entries in the pane's order.
  void SortEntries();
  // A new order, kept for the listings that follow; gives the row each entry went to.
  std::vector<std::size_t> SortBy(const EntryOrder& order);
  const EntryOrder& SortOrder() const { return Order; }

 protected:
  // The list view's question for one cell; rows past the entries stay blank.
  virtual QVariant ListViewData(int row, int column, int role);
  // The list view shows as many rows as there are entries now.
  void ShowEntryCount();

  std::string Path;
  FolderEntries Entries;
  QTreeView* ListView;
  QLineEdit* PathEdit;
  QLabel* FreeLabel;

 private:
  PathStyle Style;
  EntryOrder Order;
  std::unique_ptr<FolderListModel> ListModel;
};
