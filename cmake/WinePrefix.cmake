# Makes the Wine prefix the Windows build's suites run in, once: cmake -DPREFIX=DIR -P WinePrefix.cmake
# Wine keeps variables whose names begin with QT_ from the program; ones set in the
# prefix's own registry reach it. QtTest, Qt's messages with it, then write to the
# console output even though Wine gives the program no console window; without that
# they would go to the debugger alone.
if(EXISTS ${PREFIX}/quillmere-ready)
  return()
endif()
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
execute_process(COMMAND wine reg add "HKCU\\Environment" /v QT_FORCE_STDERR_LOGGING /d 1 /f
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
# Later suites start faster with the prefix's server already gone.
execute_process(COMMAND wineserver -w)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not make the Wine prefix ${PREFIX}")
endif()
file(TOUCH ${PREFIX}/quillmere-ready)
