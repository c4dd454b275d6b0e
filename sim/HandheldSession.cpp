#include "HandheldSession.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <utility>

#include "CardFiles.h"
#include "CardRules.h"

namespace fs = std::filesystem;

namespace {
// Longer than a card name, so a listing never shows an upload in progress.
constexpr std::string_view PartialUploadName = ".upload-in-progress";
constexpr std::size_t FileBufferSize = 64 * 1024;
// Filler for the bytes sent past a file's end when told to send too much.
constexpr std::uint8_t ExtraDataByte = 0xA5;

constexpr HandheldId DefaultUnitId = {0x47, 0x50, 0x33, 0x32, 0x2D, 0x53, 0x49, 0x4D,
                                      0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};
constexpr HandheldId DefaultCardId = {0x53, 0x4D, 0x43, 0x2D, 0x36, 0x34, 0x4D, 0x42,
                                      0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};

bool IsPathCommand(std::uint8_t opcode) {
  switch (opcode) {
    case gpListFolder:
    case gpDownloadFile:
    case gpMakeFolder:
    case gpDeleteFolder:
    case gpDeleteFile:
    case gpUploadFile:
      return true;
    default:
      return false;
  }
}
}  // namespace

HandheldSession::HandheldSession(HandheldCard& card, std::uint32_t downloadBlock)
    : Card(card), DownloadBlock(downloadBlock), UnitId(DefaultUnitId), CardId(DefaultCardId) {}

HandheldSession::~HandheldSession() { Reset(); }

void HandheldSession::Reset() {
  File.reset();
  if (!UploadPartial.empty()) {
    std::error_code error;
    fs::remove(UploadPartial, error);
    UploadPartial.clear();
  }
  Listing.clear();
  Current = Stage::Idle;
}

std::optional<Packet> HandheldSession::Receive(const std::uint8_t* packet) {
  switch (Current) {
    case Stage::Idle:
      return Command(packet);
    case Stage::AwaitPath:
      return PathGiven(packet);
    case Stage::Listing:
      if (ReadOpcode(packet) == gpNext) return NextListingAnswer();
      // A new request abandons the listing, as when the PC refreshes during one.
      Reset();
      return Command(packet);
    case Stage::Download:
      return DownloadStep(packet);
    case Stage::UploadName:
      return UploadNameGiven(packet);
    case Stage::UploadSize:
      return UploadSizeGiven(packet);
    case Stage::UploadBlockSize:
      return UploadBlockSizeGiven(packet);
    case Stage::UploadBlock:
      return UploadDataGiven(packet);
  }
  return std::nullopt;
}

std::optional<Packet> HandheldSession::Command(const std::uint8_t* packet) {
  const std::uint8_t opcode = ReadOpcode(packet);
  if (IsPathCommand(opcode)) {
    PathOpcode = opcode;
    Current = Stage::AwaitPath;
    return std::nullopt;
  }
  switch (opcode) {
    case gpGetFreeSpace:
      return MakeFreeSpacePacket({Card.TotalBytes(), Card.FreeBytes()});
    case gpGetPduId:
      return MakeIdReplyPacket(UnitId, ReadKeyedRequestPacket(packet).Key);
    case gpGetSmcId:
      return MakeIdReplyPacket(CardId, ReadKeyedRequestPacket(packet).Key);
    case gpGetBiosVersion:
      return MakeBiosVersionPacket(Version);
    default:
      // Anything else outside an exchange means nothing to the handheld.
      return std::nullopt;
  }
}

std::optional<Packet> HandheldSession::PathGiven(const std::uint8_t* packet) {
  Current = Stage::Idle;
  const std::optional<std::string> read = ReadStringPacket(packet);
  const std::string path = read.value_or(std::string());
  switch (PathOpcode) {
    case gpListFolder:
      return ListFolder(path);
    case gpDownloadFile:
      return StartDownload(path);
    case gpUploadFile:
      return StartUpload(path);
    case gpMakeFolder:
      if (read) Card.MakeFolder(path);
      return MakeCommandPacket(gpMakeFolderDone);
    case gpDeleteFolder:
      if (read) Card.DeleteFolder(path);
      return MakeCommandPacket(gpDeleteFolderDone);
    case gpDeleteFile:
      if (read) Card.DeleteFile(path);
      return MakeCommandPacket(gpDeleteFileDone);
    default:
      return std::nullopt;
  }
}

// An unknown folder lists as empty: the listing has no way to say it failed.
std::optional<Packet> HandheldSession::ListFolder(std::string_view path) {
  Listing = Card.List(path).value_or(std::vector<CardEntry>());
  NextEntry = 0;
  Current = Stage::Listing;
  return NextListingAnswer();
}

std::optional<Packet> HandheldSession::NextListingAnswer() {
  if (NextEntry < Listing.size()) {
    const CardEntry& entry = Listing[NextEntry++];
    return MakeListingEntryPacket({entry.Name, entry.IsFolder, entry.Size});
  }
  Reset();
  return MakeCommandPacket(gpFolderEnd);
}

// A file that cannot be read gets no answer at all: an announced size of 0 would
// leave an empty file on the PC that looks like a finished copy.
std::optional<Packet> HandheldSession::StartDownload(std::string_view path) {
  const std::optional<fs::path> file = Card.ResolveEntry(path);
  std::error_code error;
  if (!file || !fs::is_regular_file(*file, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(*file, error);
  if (error || size > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  File.reset(OpenCardFileForReading(*file));
  if (!File) return std::nullopt;
  std::setvbuf(File.get(), nullptr, _IOFBF, FileBufferSize);
  Remaining = static_cast<std::uint32_t>(size);
  ExtraLeft = std::exchange(ExtraDownloadBytes, 0);
  BlockLeft = 0;
  Current = Stage::Download;
  return MakeValuePacket(Remaining);
}

std::optional<Packet> HandheldSession::DownloadStep(const std::uint8_t* packet) {
  switch (ReadOpcode(packet)) {
    case gpDownloadNextBlock: {
      const std::uint64_t toSend = std::uint64_t{Remaining} + ExtraLeft;
      BlockLeft = static_cast<std::uint32_t>(std::min<std::uint64_t>(toSend, DownloadBlock));
      return MakeValuePacket(BlockLeft);
    }
    case gpDownloadBlockData:
      return NextDataPacket();
    case gpNext:
      if (BlockLeft == 0) return std::nullopt;
      return NextDataPacket();
    case gpDownloadDone:
      Reset();
      return std::nullopt;
    default:
      Reset();
      return Command(packet);
  }
}

// Up to 256 bytes of the block, the file's bytes first and then any extra filler.
std::optional<Packet> HandheldSession::NextDataPacket() {
  Packet data{};
  const std::uint32_t length = std::min<std::uint32_t>(BlockLeft, PacketSize);
  const std::uint32_t fromFile = std::min(length, Remaining);
  if (fromFile > 0 && std::fread(data.data(), fromFile, 1, File.get()) != 1) {
    // The file changed under the card: silence rather than bytes that are not the file's.
    Reset();
    return std::nullopt;
  }
  std::fill(data.begin() + fromFile, data.begin() + length, ExtraDataByte);
  Remaining -= fromFile;
  ExtraLeft -= length - fromFile;
  BlockLeft -= length;
  return data;
}

std::optional<Packet> HandheldSession::StartUpload(std::string_view folder) {
  const std::optional<fs::path> place = Card.ResolveFolder(folder);
  std::error_code error;
  if (std::exchange(RefuseUpload, false) || !place || !fs::is_directory(*place, error)) {
    return MakeCommandPacket(gpUploadRefused);
  }
  UploadFolder = *place;
  UploadWriteFailed = std::exchange(FailUpload, false);
  UploadAsksForMore = std::exchange(AskForMoreUpload, false);
  Current = Stage::UploadName;
  return MakeCommandPacket(gpUploadWantName);
}

std::optional<Packet> HandheldSession::UploadNameGiven(const std::uint8_t* packet) {
  const std::optional<std::string> name = ReadStringPacket(packet);
  if (!name || !IsCardName(*name)) return EndUpload(gpUploadRefused);
  UploadTarget = UploadFolder / *name;
  std::error_code error;
  const fs::file_type existing = fs::symlink_status(UploadTarget, error).type();
  if (existing != fs::file_type::not_found && existing != fs::file_type::regular) {
    return EndUpload(gpUploadRefused);
  }
  Current = Stage::UploadSize;
  return MakeCommandPacket(gpUploadWantSize);
}

// The file must fit beside everything else on the card; a file it replaces frees its space.
std::optional<Packet> HandheldSession::UploadSizeGiven(const std::uint8_t* packet) {
  Remaining = ReadValuePacket(packet);
  std::error_code error;
  const std::uintmax_t replaced = fs::is_regular_file(UploadTarget, error) ? fs::file_size(UploadTarget, error) : 0;
  if (Remaining > std::uint64_t{Card.FreeBytes()} + (error ? 0 : replaced)) return EndUpload(gpUploadRefused);
  // Written beside the target and renamed at the end, so a failed upload leaves the
  // file it would have replaced untouched.
  UploadPartial = UploadFolder / PartialUploadName;
  File = CreatePartialFile(UploadPartial);
  if (!File) return EndUpload(gpUploadFailed);
  std::setvbuf(File.get(), nullptr, _IOFBF, FileBufferSize);
  if (Remaining == 0) return FinishUpload();
  Current = Stage::UploadBlockSize;
  return MakeCommandPacket(gpUploadWantBlockSize);
}

// A block of 0 bytes would never end the file, and one past the file's end would be
// followed by data that belongs to no file: both end the upload before any data comes.
std::optional<Packet> HandheldSession::UploadBlockSizeGiven(const std::uint8_t* packet) {
  BlockLeft = ReadValuePacket(packet);
  if (BlockLeft == 0 || BlockLeft > Remaining) return EndUpload(gpUploadFailed);
  Current = Stage::UploadBlock;
  return MakeCommandPacket(gpUploadWantBlock);
}

// The whole block is taken in even after a failed write, so that none of its packets
// is mistaken for a request.
std::optional<Packet> HandheldSession::UploadDataGiven(const std::uint8_t* packet) {
  const std::uint32_t length = std::min<std::uint32_t>(BlockLeft, PacketSize);
  if (!UploadWriteFailed && std::fwrite(packet, length, 1, File.get()) != 1) UploadWriteFailed = true;
  BlockLeft -= length;
  Remaining -= length;
  if (BlockLeft > 0) return std::nullopt;
  if (UploadWriteFailed) return EndUpload(gpUploadFailed);
  if (Remaining == 0 && !std::exchange(UploadAsksForMore, false)) return FinishUpload();
  Current = Stage::UploadBlockSize;
  return MakeCommandPacket(gpUploadWantBlockSize);
}

std::optional<Packet> HandheldSession::FinishUpload() {
  const bool written = !UploadWriteFailed && std::fflush(File.get()) == 0;
  File.reset();
  std::error_code error;
  if (written) fs::rename(UploadPartial, UploadTarget, error);
  if (!written || error) return EndUpload(gpUploadFailed);
  UploadPartial.clear();
  return EndUpload(gpUploadDone);
}

// A fresh file, never one already there: whatever stands at the name (a partial file
// a killed session left, or a link planted to lead the upload off the card) is removed,
// and the file is made anew without following a link put there meanwhile.
HandheldSession::FilePtr HandheldSession::CreatePartialFile(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  return FilePtr(CreateNewCardFile(path));
}

Packet HandheldSession::EndUpload(std::uint8_t answer) {
  Reset();
  return MakeCommandPacket(answer);
}
