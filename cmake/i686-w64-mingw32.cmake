# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds for 32-bit Windows (cmake/MinGW-w64.cmake); the programs run in a 32-bit Wine
# prefix (WINEARCH=win32), which is a 32-bit Windows.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VELLORIN_WINEARCH win32)
# Floating point in SSE2 registers, as on x86-64, never on the x87: there every intermediate
# result would be kept in 80 bits and rounded again when stored (FLT_EVAL_METHOD 2), and the
# digits printed would differ from the other builds'. The program needs a processor with SSE2
# (Pentium 4, Athlon 64 and later). scripts/build-windows.sh builds GMP and MPFR with the same
# flags.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64.cmake)
