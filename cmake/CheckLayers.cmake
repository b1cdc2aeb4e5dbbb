# Fails when a file of game/ includes a folder it must not know (run by the build before the game's
# libraries compile, and again whenever one of their files changes).
#
# LAYERS names the layers, lowest first, joined by "|"; a layer is its folders joined by commas,
# lowest first. A file may include its own folder, the folders before its own in its layer and every
# folder of a lower layer, so the folders form no cycle and every layer links only downward.
# FORBIDDEN names, joined by commas, the folders outside game/ that only the top layer includes.
# Usage: cmake -DROOT=<source dir> -DLAYERS="state,util|ui,core|app" -DFORBIDDEN="sdk/ads,sdk/analytics"
#        -DSTAMP=<file written on success> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.20)

string(REPLACE "|" ";" layers "${LAYERS}")
string(REPLACE "," ";" forbidden_folders "${FORBIDDEN}")
list(LENGTH layers layer_count)
math(EXPR top_layer "${layer_count} - 1")
set(rank 0)
set(index 0)
foreach(layer ${layers})
  string(REPLACE "," ";" folders "${layer}")
  foreach(folder ${folders})
    set(rank_${folder} ${rank})
    set(layer_${folder} ${index})
    math(EXPR rank "${rank} + 1")
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/game/*.h ${ROOT}/game/*.cpp)
foreach(source ${sources})
  if(NOT source MATCHES "^game/([^/]+)/")
    continue()  # the program's entry point sits above every layer
  endif()
  set(folder ${CMAKE_MATCH_1})
  if(NOT DEFINED rank_${folder})
    string(APPEND faults "\n  ${source}: folder game/${folder} belongs to no layer")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    if(included MATCHES "^game/([^/]+)/")
      set(target ${CMAKE_MATCH_1})
      if(target STREQUAL folder)
        continue()
      endif()
      if(NOT DEFINED rank_${target})
        string(APPEND faults "\n  ${source}: includes ${included}, of a folder in no layer")
      elseif(NOT rank_${target} LESS rank_${folder})
        string(APPEND faults "\n  ${source}: includes ${included}; game/${folder} sits below game/${target}")
      endif()
    elseif(NOT layer_${folder} EQUAL top_layer)
      foreach(forbidden ${forbidden_folders})
        if(included MATCHES "^${forbidden}/")
          string(APPEND faults "\n  ${source}: includes ${included}; only the top layer talks to ${forbidden}")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "game/ includes that break its layers:${faults}")
endif()
file(WRITE ${STAMP} "")
