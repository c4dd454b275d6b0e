#pragma once
// Sends a PC entry to the desktop's trash; false when there is no trash to take it.
// Windows' shell moves it into the Recycle Bin (PcTrashWindows.cpp); elsewhere Qt keeps
// the desktop's trash folders, and may miss them (PcTrashPosix.cpp).

#include <string>

bool MoveToTrash(const std::string& path);
