# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread
# model: std::thread and std::mutex need it). ICU and Qt built for Windows
# are found through CMAKE_PREFIX_PATH, set by scripts/windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SERVOLOOM_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SERVOLOOM_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SERVOLOOM_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${SERVOLOOM_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${SERVOLOOM_MINGW})
# Tools run on the build machine; libraries, headers and packages are the
# Windows ones (CMAKE_PREFIX_PATH entries outside the root are searched too).
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
