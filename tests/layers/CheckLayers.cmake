# Fails when a source under src/ includes a header of a layer above its own,
# or of a sibling layer. Run as: cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.22)

# The layers, lowest first; layers of the same rank do not include each
# other (kinds and motion, cli and ui).
set(layer_rank_core 0)
set(layer_rank_formats 1)
set(layer_rank_kinds 2)
set(layer_rank_motion 2)
set(layer_rank_plot 3)
set(layer_rank_cli 4)
set(layer_rank_ui 4)
set(layer_rank_app 5)

# Includes let through for now, each with its reason: "file|included folder".
set(allowed)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h.in)
set(faults "")
set(checked 0)
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" own "${source}")
  if(NOT DEFINED layer_rank_${own})
    list(APPEND faults "${source}: in no layer (add its folder to tests/layers/CheckLayers.cmake)")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" target "${line}")
    if(NOT DEFINED layer_rank_${target} OR target STREQUAL own)
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    if("${source}|${target}" IN_LIST allowed)
      continue()
    endif()
    if(NOT layer_rank_${target} LESS layer_rank_${own})
      string(STRIP "${line}" line)
      list(APPEND faults "${source}: ${line} reaches from ${own} up or across to ${target}")
    endif()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no include between layers was found under ${SOURCE_DIR}")
endif()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "includes against the layer order:\n${text}")
endif()
message(STATUS "${checked} includes between layers, all downward")
