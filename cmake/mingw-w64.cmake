# Cross-building Quillmere for 64-bit Windows on Debian: mingw-w64 with POSIX threads,
# Qt and libusb built for Windows (../shared/windows, unpacked under /opt), and Wine to
# run what was built, so that ctest runs each test program under Wine.
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# Qt's own toolchain file is chained at the end: it adds Qt's prefix and its platform
# modules, and loads this file back for the compilers, which it then finds already set.
# scripts/windows-toolchain builds Qt itself with -DQUILLMERE_TOOLCHAIN_ONLY=ON: no Qt yet.
if(QUILLMERE_TOOLCHAIN_LOADING_QT)
  return()
endif()

set(QUILLMERE_WINDOWS_QT /opt/qt6-mingw64 CACHE PATH "Qt 6 built for Windows x86_64")
set(QUILLMERE_WINDOWS_LIBUSB /opt/libusb-mingw64 CACHE PATH "libusb built for Windows x86_64")
# try_compile projects read this file too and must see the same places.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILLMERE_WINDOWS_QT QUILLMERE_WINDOWS_LIBUSB QUILLMERE_TOOLCHAIN_ONLY)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QUILLMERE_MINGW_TRIPLE x86_64-w64-mingw32)
# The POSIX-thread variant: std::thread and std::mutex, which the USB event thread uses.
set(CMAKE_C_COMPILER ${QUILLMERE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILLMERE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUILLMERE_MINGW_TRIPLE}-windres)
set(CMAKE_AR /usr/bin/${QUILLMERE_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${QUILLMERE_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUILLMERE_MINGW_TRIPLE} ${QUILLMERE_WINDOWS_LIBUSB})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)  # host programs: moc, rcc, uic, makensis, wine
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Where the programs find the DLLs they load when run here, in Wine's PATH form.
set(QUILLMERE_MINGW_RUNTIME /usr/lib/gcc/${QUILLMERE_MINGW_TRIPLE}/12-posix /usr/${QUILLMERE_MINGW_TRIPLE}/lib)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

if(NOT QUILLMERE_TOOLCHAIN_ONLY)
  set(QUILLMERE_TOOLCHAIN_LOADING_QT ON)
  set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_FILE})
  include(${QUILLMERE_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake)
  unset(QUILLMERE_TOOLCHAIN_LOADING_QT)
endif()
