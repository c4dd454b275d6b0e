#pragma once
// What each destination path of one copy meets: what the destination held before the
// copy, and what the copy's own earlier entries write there. Paths match with upper and
// lower case taken as one, as the card takes them.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class DestinationNames {
 public:
  // What writing a path meets; the copy's own earlier entries count before what was there.
  enum Verdict {
    Free,             // nothing: the path is written
    IntoFolder,       // a folder to be made there is copied into the folder there
    FileInTheWay,     // a folder would be made where a file stands
    FolderInTheWay,   // a file would be written where a folder stands
    ReplacesEarlier,  // an earlier file of this copy writes the same name
    ReplacesExisting  // a file that was there would be replaced
  };
  // An entry the destination held before the copy, its path as the destination spells it.
  struct Existing {
    std::string Path;
    bool Folder = false;
    std::uint64_t Size = 0;
  };
  // The step of the copy that writes a path, and whether a folder is made (or copied
  // into) there.
  struct Writer {
    std::size_t Step;
    bool Folder;
  };

  DestinationNames();

  void Clear();
  // What the destination held, where it is a card folder listed before the copy.
  void AddExisting(Existing entry);
  const Existing* ExistingAt(const std::string& path) const;
  // Against the copy's earlier entries, then against `there`: what stood at the path.
  Verdict Judge(const std::string& path, bool folder, const Existing* there) const;
  // From now on the step writes the path, for the first time or in place of an earlier one.
  void Claim(const std::string& path, Writer writer);
  // The step that writes the path, if one does.
  const Writer* WriterOf(const std::string& path) const;

 private:
  using NameOrder = bool (*)(const std::string&, const std::string&);

  std::map<std::string, Existing, NameOrder> Before;
  std::map<std::string, Writer, NameOrder> Claimed;
};
