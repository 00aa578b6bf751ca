# Qt 6 Widgets for the windows: Debian's on Linux; in the Windows cross build the static Qt that
# scripts/build-qt-windows builds, named by PLUMORA_QT_WINDOWS (a cache variable, or the
# environment's) or else asked of that script, which knows its cache.
if(CMAKE_CROSSCOMPILING AND WIN32)
  if(NOT PLUMORA_QT_WINDOWS AND NOT "$ENV{PLUMORA_QT_WINDOWS}" STREQUAL "")
    set(PLUMORA_QT_WINDOWS "$ENV{PLUMORA_QT_WINDOWS}" CACHE PATH "Qt built for Windows" FORCE)
  endif()
  if(NOT PLUMORA_QT_WINDOWS)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-qt-windows --cached
      OUTPUT_VARIABLE cached_qt OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_VARIABLE cached_qt_error ERROR_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE cached_qt_result)
    if(NOT cached_qt_result EQUAL 0)
      message(FATAL_ERROR "The Windows build's windows need Qt built for Windows "
        "(${cached_qt_error}). Build it once with scripts/build-qt-windows (see the README's "
        "Windows build section), or configure with -DWITH_GUI=OFF for the command lines alone.")
    endif()
    set(PLUMORA_QT_WINDOWS "${cached_qt}" CACHE PATH "Qt built for Windows")
  endif()
  # The toolchain lets packages be found only under its roots.
  list(APPEND CMAKE_FIND_ROOT_PATH ${PLUMORA_QT_WINDOWS})
endif()

find_package(Qt6 REQUIRED COMPONENTS Widgets)
