# The fuzz targets, shared by the libFuzzer build (fuzz/CMakeLists.txt) and
# the corpus replay of the tests (tests/robustness). Each entry is
# NAME:SOURCE:KIND, KIND being the script conversion kind or "-".
set(SERVOLOOM_FUZZ_TARGETS
  text:TextFuzzer.cpp:-
  shiftjis:ShiftJisFuzzer.cpp:-
  rs2ps:ScriptConvertFuzzer.cpp:0
  ps2rs:ScriptConvertFuzzer.cpp:1
  ps2bas:ScriptConvertFuzzer.cpp:2
  values:ScriptConvertFuzzer.cpp:6
  planning:PlanningFuzzer.cpp:-
)
if(EXISTS ${PROJECT_SOURCE_DIR}/src/formats/srm/SimRobotMotionClass.h)
  list(APPEND SERVOLOOM_FUZZ_TARGETS
    srm:SrmFuzzer.cpp:-
    clip:ClipFuzzer.cpp:-
    srm_roundtrip:SrmRoundTripFuzzer.cpp:-
  )
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/src/motion/MotionReport.h)
  list(APPEND SERVOLOOM_FUZZ_TARGETS motion:MotionFuzzer.cpp:- profile:ProfileFuzzer.cpp:-
    edits:EditsFuzzer.cpp:- export:ExportFuzzer.cpp:-)
endif()
set(SERVOLOOM_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

# Adds executable `target` built from the fuzz entry point of `entry` plus
# the extra sources given after it.
function(servoloom_add_fuzz_entry target entry)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 1 source)
  list(GET parts 2 kind)
  add_executable(${target} ${SERVOLOOM_FUZZ_DIR}/${source} ${ARGN})
  target_include_directories(${target} PRIVATE ${SERVOLOOM_FUZZ_DIR})
  target_link_libraries(${target} PRIVATE servoloom_kinds servoloom_motion servoloom_warnings)
  if(NOT kind STREQUAL "-")
    target_compile_definitions(${target} PRIVATE SERVOLOOM_FUZZ_KIND=${kind})
  endif()
endfunction()
