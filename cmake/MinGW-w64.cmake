# SPDX-License-Identifier: GPL-3.0-or-later

# Included by the toolchain files of the Windows cross builds (x86_64-w64-mingw32.cmake,
# i686-w64-mingw32.cmake), which set CMAKE_SYSTEM_PROCESSOR and VELLORIN_WINEARCH first: Debian's
# MinGW-w64 for that processor (the -posix compilers: GoogleTest needs std::thread and
# std::mutex). The libraries the build links with are looked up only in MinGW-w64's own tree and
# in VELLORIN_WINDOWS_DEPS, where scripts/build-windows.sh installs GMP, MPFR and GoogleTest
# built for Windows. The programs run under Wine, through cmake/wine-run.sh with a Wine prefix
# of the build's own, of the kind VELLORIN_WINEARCH names (win64 or win32).
set(CMAKE_SYSTEM_NAME Windows)
set(host ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
set(CMAKE_C_COMPILER ${host}-gcc-posix)
set(CMAKE_CXX_COMPILER ${host}-g++-posix)
set(CMAKE_RC_COMPILER ${host}-windres)

set(VELLORIN_WINDOWS_DEPS "" CACHE PATH "Prefix of the libraries built for Windows")
# try_compile projects read this file again: they need the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELLORIN_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${host} ${VELLORIN_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${VELLORIN_WINEARCH}
                                  ${CMAKE_BINARY_DIR}/wineprefix)
