#pragma once
// A finding: the message goes to stderr and the fuzzer stops on the abort.

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void Finding(const std::string& what) {
  std::fprintf(stderr, "finding: %s\n", what.c_str());
  std::abort();
}

inline void Require(bool holds, const std::string& what) {
  if (!holds) Finding(what);
}
