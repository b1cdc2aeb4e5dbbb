# Finds the system packages the build uses; every one is a Debian package that ./run installs.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 CONFIG QUIET)

# Header-only packages installed under /usr/include.
find_path(STB_INCLUDE_DIR stb/stb_image.h PATHS /usr/include REQUIRED)
find_path(RAPIDXML_INCLUDE_DIR rapidxml/rapidxml.hpp PATHS /usr/include REQUIRED)

if(NOT TINDALO_WEB)
  find_package(CURL REQUIRED)
  find_package(glfw3 3.3 QUIET)
  find_package(OpenAL QUIET)
  find_library(GLESV2_LIBRARY GLESv2)
  if(TINDALO_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    enable_testing()
  endif()
  if(TINDALO_BENCH)
    find_package(benchmark REQUIRED)
  endif()
endif()

# One helper so every module folder declares its library the same way.
function(tindalo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# A GoogleTest executable registered with CTest.
function(tindalo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

function(tindalo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY TINDALO_BENCHES ${name})
endfunction()
