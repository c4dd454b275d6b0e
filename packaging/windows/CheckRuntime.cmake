cmake_minimum_required(VERSION 3.25)
# The install tree holds every DLL its programs and plugins import that Windows does
# not have itself, and no DLL that nothing imports:
#   cmake -DSTAGE=DIR -DOBJDUMP=x86_64-w64-mingw32-objdump -P CheckRuntime.cmake
set(system_dlls
  advapi32 authz comctl32 comdlg32 d3d9 d3d11 d3d12 dwmapi dwrite dxgi gdi32 imm32 kernel32
  mpr msvcrt netapi32 ntdll ole32 oleaut32 setupapi shcore shell32 shlwapi uiautomationcore
  user32 userenv uxtheme version winmm ws2_32 wtsapi32)
file(GLOB_RECURSE binaries LIST_DIRECTORIES false ${STAGE}/*.exe ${STAGE}/*.dll)
file(GLOB shipped RELATIVE ${STAGE} ${STAGE}/*.dll)
string(TOLOWER "${shipped}" shipped)
set(imported "")
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${OBJDUMP} -p ${binary} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${binary}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" names "${headers}")
  foreach(name IN LISTS names)
    string(REGEX REPLACE "DLL Name: " "" dll "${name}")
    string(TOLOWER "${dll}" dll)
    string(REGEX REPLACE "\\.dll$" "" base "${dll}")
    if(dll IN_LIST shipped)
      list(APPEND imported ${dll})
    elseif(NOT base IN_LIST system_dlls AND NOT base MATCHES "^api-ms-win-")
      message(FATAL_ERROR "${binary} imports ${dll}, which the install tree does not hold")
    endif()
  endforeach()
endforeach()
foreach(dll IN LISTS shipped)
  if(NOT dll IN_LIST imported)
    message(FATAL_ERROR "the install tree holds ${dll}, which nothing imports")
  endif()
endforeach()
