#pragma once
// The software on the simulated handheld: it takes the PC's packets one at a time and
// answers each with at most one packet, as the handheld does in every exchange.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HandheldCard.h"
#include "Packet.h"

// Bytes the handheld sends in a download block unless the PC asks for fewer.
inline constexpr std::uint32_t DownloadBlockLength = 8192;

class HandheldSession {
 public:
  explicit HandheldSession(HandheldCard& card, std::uint32_t downloadBlock = DownloadBlockLength);
  ~HandheldSession();
  HandheldSession(const HandheldSession&) = delete;
  HandheldSession& operator=(const HandheldSession&) = delete;

  // The answer to one packet from the PC, if the exchange calls for one.
  std::optional<Packet> Receive(const std::uint8_t* packet);
  // Drops the exchange in progress, as when the PC closes the link.
  void Reset();

  void SetUnitId(const HandheldId& id) { UnitId = id; }
  void SetCardId(const HandheldId& id) { CardId = id; }
  void SetBiosVersion(const BiosVersion& version) { Version = version; }

  void RefuseNextUpload() { RefuseUpload = true; }
  void FailNextUpload() { FailUpload = true; }
  // The next download sends this many bytes more than the size it announces.
  void SendMoreDataThanAnnounced(std::uint32_t extraBytes) { ExtraDownloadBytes = extraBytes; }
  // The next upload, once it has every byte the PC announced, asks for another block
  // in place of ending.
  void AskForMoreDataThanAnnounced() { AskForMoreUpload = true; }

 private:
  enum class Stage { Idle, AwaitPath, Listing, Download, UploadName, UploadSize, UploadBlockSize, UploadBlock };

  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

  static FilePtr CreatePartialFile(const std::filesystem::path& path);

  std::optional<Packet> Command(const std::uint8_t* packet);
  std::optional<Packet> PathGiven(const std::uint8_t* packet);
  std::optional<Packet> ListFolder(std::string_view path);
  std::optional<Packet> NextListingAnswer();
  std::optional<Packet> StartDownload(std::string_view path);
  std::optional<Packet> DownloadStep(const std::uint8_t* packet);
  std::optional<Packet> NextDataPacket();
  std::optional<Packet> StartUpload(std::string_view folder);
  std::optional<Packet> UploadNameGiven(const std::uint8_t* packet);
  std::optional<Packet> UploadSizeGiven(const std::uint8_t* packet);
  std::optional<Packet> UploadBlockSizeGiven(const std::uint8_t* packet);
  std::optional<Packet> UploadDataGiven(const std::uint8_t* packet);
  std::optional<Packet> FinishUpload();
  Packet EndUpload(std::uint8_t answer);

  HandheldCard& Card;
  std::uint32_t DownloadBlock;
  Stage Current = Stage::Idle;
  std::uint8_t PathOpcode = 0;

  std::vector<CardEntry> Listing;
  std::size_t NextEntry = 0;

  FilePtr File;
  std::uint32_t Remaining = 0;  // bytes of the file still to move
  std::uint32_t BlockLeft = 0;  // bytes of the current block still to move
  std::uint32_t ExtraLeft = 0;  // bytes sent beyond the file's end, by fault

  std::filesystem::path UploadFolder;
  std::filesystem::path UploadTarget;
  std::filesystem::path UploadPartial;
  bool UploadWriteFailed = false;

  HandheldId UnitId{};
  HandheldId CardId{};
  BiosVersion Version{1, 0, 0};
  bool RefuseUpload = false;
  bool FailUpload = false;
  std::uint32_t ExtraDownloadBytes = 0;
  bool AskForMoreUpload = false;
  bool UploadAsksForMore = false;
};
