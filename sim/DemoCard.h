#pragma once
// The card of the demo program: a folder laid out like a GP32 SmartMedia card.

#include <filesystem>

// Makes the card folder and fills it with sample folders and files the first time;
// a folder that exists already is left as the user left it. False when it could not
// be made or filled.
bool SeedDemoCard(const std::filesystem::path& card);
