#include "CardRules.h"

// Linux and macOS take every name the card can hold.
bool PcRefusesName(std::string_view) { return false; }
