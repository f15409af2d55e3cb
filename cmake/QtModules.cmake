# The Qt modules Servoloom uses, named in this one place. The CMake files
# find Qt with these lists, and scripts/windows builds its Windows Qt from
# them (`cmake -P cmake/QtModules.cmake` prints them), so the Windows Qt
# cannot lack a module the program links with. A target that links a Qt
# module missing here stops the configure step.

# The desktop program needs every one of these.
set(SERVOLOOM_QT_MODULES Core Gui Widgets Concurrent)
# Used when the Qt has them: without Qt Svg the pictures are PNGs drawn
# beforehand by a build that has it (the Windows build does this).
set(SERVOLOOM_QT_OPTIONAL_MODULES Svg)
# The window's tests.
set(SERVOLOOM_QT_TEST_MODULES Test)
# Run on the build machine only; a cross build takes them from the host's Qt.
set(SERVOLOOM_QT_HOST_TOOLS LinguistTools)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  # One line per module: its use (required, optional, test or tool) and name.
  foreach(use required optional test tool)
    set(list_required SERVOLOOM_QT_MODULES)
    set(list_optional SERVOLOOM_QT_OPTIONAL_MODULES)
    set(list_test SERVOLOOM_QT_TEST_MODULES)
    set(list_tool SERVOLOOM_QT_HOST_TOOLS)
    foreach(module IN LISTS ${list_${use}})
      execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${use} ${module}")
    endforeach()
  endforeach()
  return()
endif()

include_guard(GLOBAL)

# Collects the targets defined in DIRECTORY and below it into OUT.
function(servoloom_targets_below directory out)
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    servoloom_targets_below("${subdirectory}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Stops the configure step when a target links a Qt module the lists above
# leave out: the Windows Qt would not hold it, and only the Windows build
# would find out, an hour later.
function(servoloom_check_qt_modules)
  set(listed ${SERVOLOOM_QT_MODULES} ${SERVOLOOM_QT_OPTIONAL_MODULES} ${SERVOLOOM_QT_TEST_MODULES})
  servoloom_targets_below("${CMAKE_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    string(REGEX MATCHALL "Qt6?::[A-Za-z0-9]+" used "${links};${interface_links}")
    foreach(qt_target IN LISTS used)
      string(REGEX REPLACE "^Qt6?::" "" module "${qt_target}")
      string(REGEX REPLACE "Private$" "" module "${module}")
      # Qt's own helper targets (Qt6::Platform and the like) are no modules:
      # a module has a package of its own beside Qt6's.
      if(NOT EXISTS "${Qt6_DIR}/../Qt6${module}/Qt6${module}Config.cmake")
        continue()
      endif()
      if(NOT module IN_LIST listed)
        message(FATAL_ERROR "${target} links ${qt_target}, but Qt ${module} is not listed in "
          "cmake/QtModules.cmake; add it there so that the Windows Qt is built with it")
      endif()
    endforeach()
  endforeach()
endfunction()

# Runs once every target is defined: at the end of the top directory.
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL servoloom_check_qt_modules)
