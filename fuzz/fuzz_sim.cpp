// The simulated handheld under any packets from the PC: whatever it is sent, it
// touches nothing outside its card folder. A canary file and a canary folder lie
// beside the card, and a link in the card points at the canary folder.

#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "FuzzLink.h"
#include "HandheldCard.h"
#include "HandheldSession.h"

namespace fs = std::filesystem;

namespace {
const std::string CanaryBytes = "outside the card: never to be touched";

// Everything under the folder, but the card, with its bytes.
std::vector<std::string> Outside(const fs::path& root) {
  std::vector<std::string> seen;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->path() == root / "card") {
      it.disable_recursion_pending();
      continue;
    }
    seen.push_back(it->path().string() + (it->is_regular_file() ? "=" + ReadWhole(it->path()) : ""));
  }
  std::sort(seen.begin(), seen.end());
  return seen;
}

void MakeCard(const fs::path& root) {
  fs::create_directories(root / "card" / "GPMM");
  WriteWhole(root / "card" / "GPMM" / "SONG.MP3", "song");
  WriteWhole(root / "card" / "GAME.GXB", "game");
  fs::create_directories(root / "canary");
  WriteWhole(root / "canary" / "KEEP.TXT", CanaryBytes);
  WriteWhole(root / "CANARY.TXT", CanaryBytes);
  fs::create_directory_symlink(root / "canary", root / "card" / "LINK");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder;
  folder.Fresh();
  MakeCard(folder.Root);
  const std::vector<std::string> before = Outside(folder.Root);
  {
    HandheldCard card(folder.Root / "card", std::uint64_t{16} << 20);
    HandheldSession session(card);
    for (const Packet& packet : SplitPackets(data, size)) session.Receive(packet.data());
  }
  Require(Outside(folder.Root) == before, "a file outside the card was made, changed or removed");
  return 0;
}
