/*
 * Keeps one pane's folder path and entries and answers the list view from them. Path steps are
 * worked out on the text alone, without asking the disk or the handheld, and a step that would
 * overrun the length limit leaves the path as it was. A listing runs through ClearEntries,
 * AddEntry, SortEntries and ShowEntryCount, in that order; the view then asks for cells through
 * the model's callbacks, which end in ListViewData. A header click goes to SortBy, and the order
 * it sets also serves later listings.
 */
#include "PaneFolder.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

#include <algorithm>
#include <cstring>

#include "DisplayText.h"
#include "FolderListModel.h"

namespace {
QString FolderSizeText() { return QCoreApplication::translate("PaneFolder", "< DIR >"); }

bool EndsInSeparator(const std::string& path, const PathStyle& style) {
  return !path.empty() && path.back() == style.Separator();
}

// "gp:\GAMES\" loses its last separator, is cut at the one before to "gp:", and gets a separator
// back: "gp:\". At the root there is nothing left to cut, so the path comes out unchanged.
void StepUp(std::string& path, const PathStyle& style) {
  if (EndsInSeparator(path, style)) path.pop_back();
  const std::size_t last = path.rfind(style.Separator());
  if (last != std::string::npos) path.erase(last);
  EnsureTrailingSeparator(path, style);
}

// The whole name replaces the path.
void TakeAbsolute(std::string& path, std::string_view name, const PathStyle& style) {
  // At most 254 characters pass, which leaves room for the separator added next.
  if (name.size() >= MaxPanePathLength) return;
  path = name;
  EnsureTrailingSeparator(path, style);
}

void Append(std::string& path, std::string_view name, const PathStyle& style) {
  // A sum of exactly 255 still fits but leaves no room for the separator; after that any further
  // name is refused, so two names cannot run together.
  if (path.size() + name.size() > MaxPanePathLength) return;
  path += name;
  EnsureTrailingSeparator(path, style);
}

// A name longer than the separator alone: on / paths an absolute path; on drive
// paths a folder below the current drive's root.
void StepFromRoot(std::string& path, std::string_view name, const PathStyle& style) {
  if (!style.ColonMarksAbsolute) {
    TakeAbsolute(path, name, style);
    return;
  }
  // Works on a copy, because the cut to the root must not stick when the name does not fit. With
  // "C:\A\" and "\B" the copy becomes "C:\", then "C:\B\"; only a copy that grew replaces the
  // path.
  std::string rooted = path;
  CutToRoot(rooted, style);
  const std::size_t before = rooted.size();
  Append(rooted, name.substr(1), style);
  if (rooted.size() != before) path = rooted;
}

}  // namespace

void CutToRoot(std::string& path, const PathStyle& style) {
  const std::size_t first = path.find(style.Separator());
  if (first != std::string::npos) path.erase(first + 1);
}

void EnsureTrailingSeparator(std::string& path, const PathStyle& style) {
  if (!EndsInSeparator(path, style) && path.size() < MaxPanePathLength) path += style.Separator();
}

void ApplyPathStep(std::string& path, const char* name, const PathStyle& style) {
  if (name == nullptr || *name == '\0') return;
  const std::string_view step(name);
  if (step.front() == style.Separator()) {
    if (step.size() == 1)
      CutToRoot(path, style);
    else
      StepFromRoot(path, step, style);
    return;
  }
  if (style.ColonMarksAbsolute && step.front() == ':') return;
  if (style.ColonMarksAbsolute && step.find(':') != std::string_view::npos) {
    TakeAbsolute(path, step, style);
    return;
  }
  if (step == ".") return;
  if (step == "..") {
    StepUp(path, style);
    return;
  }
  Append(path, step, style);
}

PaneFolder::PaneFolder(QTreeView* listView, QLineEdit* pathEdit, QLabel* freeLabel, const PathStyle& style,
                       std::string root)
    : Path(std::move(root)),
      ListView(listView),
      PathEdit(pathEdit),
      FreeLabel(freeLabel),
      Style(style),
      ListModel(std::make_unique<FolderListModel>(
          [this](int row, int column, int role) { return ListViewData(row, column, role); },
          [this](int column, Qt::SortOrder order) {
            return SortBy({column == 1 ? EntrySortKey::Size : EntrySortKey::Name, order == Qt::DescendingOrder});
          })) {
  ListView->setModel(ListModel.get());
  ListView->setRootIsDecorated(false);
  ListView->setUniformRowHeights(true);
  ListView->setItemsExpandable(false);
  ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView->setAllColumnsShowFocus(true);
  ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView->header()->setStretchLastSection(false);
  // A click on "Name" or "Size" sorts by it, a second one the other way.
  ListView->header()->setSortIndicator(0, Qt::AscendingOrder);
  // Turning sorting on makes Qt sort at once by the header's indicator, so the indicator has to be
  // set before this; column 0 ascending matches the default EntryOrder.
  ListView->setSortingEnabled(true);
}

// The model goes first, and with it the view's questions to this pane.
PaneFolder::~PaneFolder() = default;

void PaneFolder::ChangeDir(const char* name) { ApplyPathStep(Path, name, Style); }

const FolderEntry* PaneFolder::GetEntry(std::size_t index) const {
  return index < Entries.size() ? Entries[index].get() : nullptr;
}

QString PaneFolder::DisplayText(std::string_view text) const {
  return Style.Latin1Names ? HandheldText(text) : PcText(text);
}

void PaneFolder::ClearEntries() {
  while (!Entries.empty()) Entries.pop_front();
}

void PaneFolder::AddEntry(std::unique_ptr<FolderEntry> entry) { AddFolderEntry(Entries, std::move(entry)); }

void PaneFolder::SortEntries() { SortFolderEntries(Entries, Order); }

std::vector<std::size_t> PaneFolder::SortBy(const EntryOrder& order) {
  Order = order;
  return SortFolderEntries(Entries, Order);
}

QVariant PaneFolder::ListViewData(int row, int column, int role) {
  // A negative row turns into a huge index here, so GetEntry's bound check gives null for it too.
  const FolderEntry* entry = GetEntry(static_cast<std::size_t>(row));
  if (entry == nullptr || role != Qt::DisplayRole) return {};
  if (column == 0) return DisplayText(entry->Name);
  if (entry->IsDirectory()) return FolderSizeText();
  return GroupedNumber(entry->Size);
}

void PaneFolder::ShowEntryCount() {
  ListModel->SetItemCount(static_cast<int>(Entries.size()));
  // The repaint is asked for separately, since a new listing can have the same number of rows with
  // other contents.
  ListView->viewport()->update();
}
