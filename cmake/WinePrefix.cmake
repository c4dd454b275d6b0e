# Makes the Wine prefix the Windows build's suites run in, once: cmake -DPREFIX=DIR -P WinePrefix.cmake
# Wine keeps variables whose names begin with QT_ from the program; ones set in the
# prefix's own registry reach it:
# - QT_FORCE_STDERR_LOGGING: QtTest, and Qt's messages with it, write to the console
#   output even though Wine gives the program no console window; else they would go to
#   the debugger alone;
# - QT_QPA_FONTDIR: the offscreen platform reads fonts from a folder, and Wine brings none:
#   DejaVu, as the Linux suites measure their text with.
set(settings "QT_FORCE_STDERR_LOGGING=1" "QT_QPA_FONTDIR=Z:\\usr\\share\\fonts\\truetype\\dejavu")
if(EXISTS ${PREFIX}/quillmere-ready)
  file(READ ${PREFIX}/quillmere-ready made)
  if(made STREQUAL "${settings}")
    return()
  endif()
endif()
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
set(status 0)
foreach(setting IN LISTS settings)
  string(REGEX MATCH "^[^=]*" name "${setting}")
  string(REGEX REPLACE "^[^=]*=" "" value "${setting}")
  execute_process(COMMAND wine reg add "HKCU\\Environment" /v ${name} /d ${value} /f
                  RESULT_VARIABLE added OUTPUT_QUIET ERROR_QUIET)
  if(NOT added EQUAL 0)
    set(status ${added})
  endif()
endforeach()
# Later suites start faster with the prefix's server already gone.
execute_process(COMMAND wineserver -w)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not make the Wine prefix ${PREFIX}")
endif()
file(WRITE ${PREFIX}/quillmere-ready "${settings}")
