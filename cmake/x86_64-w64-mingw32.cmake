# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds for 64-bit Windows (cmake/MinGW-w64.cmake); the programs run in a 64-bit Wine
# prefix.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELLORIN_WINEARCH win64)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64.cmake)
