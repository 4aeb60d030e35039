# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds for arm64 with Debian's g++-aarch64-linux-gnu against the arm64 libraries that
# Debian's multiarch installs (libmpfr-dev:arm64, libgtest-dev:arm64, and with them the arm64 C
# and C++ runtime and loader); the programs run under qemu-user, which finds that loader.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
