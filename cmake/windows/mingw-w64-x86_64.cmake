# Cross-building the Windows program on Debian with MinGW-w64 (the posix
# thread model, which Qt's threads need).
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/windows/mingw-w64-x86_64.cmake \
#         -DTIKO_WINDOWS_DEPS=<folder holding qt6-win/ and sqlite-win/>
#
# Qt's build tools (moc, rcc) come from the host's Qt of the same version.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compilers.cmake)

set(TIKO_WINDOWS_DEPS "$ENV{TIKO_WINDOWS_DEPS}" CACHE PATH "Folder with the Windows Qt (qt6-win) and SQLite (sqlite-win)")
if(NOT TIKO_WINDOWS_DEPS OR NOT EXISTS "${TIKO_WINDOWS_DEPS}/qt6-win/lib/cmake/Qt6")
  message(FATAL_ERROR "TIKO_WINDOWS_DEPS must name a folder with qt6-win/ and sqlite-win/ (tools/dev.sh windows unpacks them)")
endif()
# Try-compiles run in fresh projects: they need the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TIKO_WINDOWS_DEPS)

list(APPEND CMAKE_FIND_ROOT_PATH ${TIKO_WINDOWS_DEPS}/qt6-win ${TIKO_WINDOWS_DEPS}/sqlite-win)
set(CMAKE_PREFIX_PATH ${TIKO_WINDOWS_DEPS}/qt6-win ${TIKO_WINDOWS_DEPS}/sqlite-win)

set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
set(SQLite3_INCLUDE_DIR ${TIKO_WINDOWS_DEPS}/sqlite-win/include CACHE PATH "")
set(SQLite3_LIBRARY ${TIKO_WINDOWS_DEPS}/sqlite-win/lib/libsqlite3.dll.a CACHE FILEPATH "")

# Programs built here run under Wine: tests, and the tools the build runs.
get_filename_component(_tiko_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR env TIKO_WINDOWS_DEPS=${TIKO_WINDOWS_DEPS} ${_tiko_root}/tools/wine-run
    CACHE STRING "")
