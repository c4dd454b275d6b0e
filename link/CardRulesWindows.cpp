/*
 * Makes this PC's answer the Windows rule, unchanged.
 */
#include "CardRules.h"

bool PcRefusesName(std::string_view name) { return WindowsRefusesName(name); }
