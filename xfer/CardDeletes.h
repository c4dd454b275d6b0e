#pragma once
// Deleting a card folder with everything inside it: the card removes only empty
// folders, so each folder goes deepest first, from what a walk of it found.

#include <string>
#include <vector>

#include "CardWalk.h"
#include "TransferEngine.h"

// Whether the walk listed the folder `top` (ending in "\") and everything below it: a
// folder not listed in full would not be empty when its turn came.
bool WalkedWhole(const CardWalk& walk, const std::string& top);

// The entries that delete the folder `name` of the card folder `folder`: the files in
// it and below, the folders below from the deepest up, then the folder itself.
std::vector<TransferEntry> FolderDeletes(const CardWalk& walk, const std::string& folder, const std::string& name);

// The entries that delete one selected entry of the card folder `folder`: a file at
// once, a folder as FolderDeletes has it when the walk listed it whole, and otherwise
// one entry that fails as not listed, so that nothing in it goes.
std::vector<TransferEntry> SelectedDeletes(const CardWalk& walk, const std::string& folder, const std::string& name,
                                           bool isFolder);
