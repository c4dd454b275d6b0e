#pragma once
// The card's rules, and the names a PC cannot take, each written here once for the
// window, quillmere-cli and the simulated handheld alike. The card spells its names
// in 8-bit Latin-1; the PC's spelling of them is entries/PcPaths.h's.

#include <cstddef>
#include <optional>
#include <string_view>

#include "Packet.h"

// The card's file system keeps names of at most 12 characters; a listing packet
// carries no more.
inline constexpr std::size_t MaxCardNameLength = 12;
// Every path of a transfer or a listing, on the card and on the PC, goes out in one
// string packet.
inline constexpr std::size_t MaxPathLength = MaxStringLength;
// Characters the card refuses in a name, beside the control characters.
inline constexpr std::string_view CardRefusedCharacters = "\\/:*?\"<>|";

// Every card path starts at the card's root.
inline constexpr char CardRoot[] = "gp:\\";
// The root's drive, "gp:", which a path typed by the user may leave out: the root
// without its separator and closing zero.
inline constexpr std::string_view CardDrive(CardRoot, sizeof(CardRoot) - 2);
// The separator the card writes; a path from the PC or the user may separate with "/" too.
inline constexpr char CardSeparator = CardRoot[CardDrive.size()];
bool IsCardSeparator(char c);
// Whether the path starts with the card's drive, in either case ("gp:", "GP:").
bool StartsWithCardDrive(std::string_view path);

bool FitsPath(std::string_view path);

// Why the card cannot hold a name in its own spelling, if it cannot.
enum class CardNameFault { TooLong, RefusedCharacter };
std::optional<CardNameFault> CardRefusesName(std::string_view cardName);
// A name the card's file system can hold as one entry of a folder: one it does not
// refuse, neither empty, "." nor "..". The simulated handheld takes and shows only these.
bool IsCardName(std::string_view name);

// A name from the handheld may only ever stand for one entry of the folder it was
// listed in, on the card and on the PC alike: never ".", "..", a path or empty.
bool IsSingleEntryName(std::string_view name);

// Windows reserves device names (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with
// any extension) and drops dots and spaces at a name's end: such a name would open a
// device or write the file under another name, so it is refused instead.
// Whether Windows refuses the name, whatever system this runs on.
bool WindowsRefusesName(std::string_view name);
// Whether this PC refuses it: Windows as above; Linux and macOS take every card name.
bool PcRefusesName(std::string_view name);
