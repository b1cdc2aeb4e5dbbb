# Finds the system packages the build uses; every one is a Debian package that ./run installs.
find_package(Threads REQUIRED)

if(TINDALO_WEB)
  # The web toolchain must not see the host's /usr/include (its libc would clash), so the
  # header-only Debian packages are reached through a folder of links to just their directories.
  set(web_headers ${CMAKE_BINARY_DIR}/web-headers)
  file(MAKE_DIRECTORY ${web_headers})
  foreach(pkg nlohmann rapidxml stb)
    if(NOT EXISTS ${web_headers}/${pkg})
      file(CREATE_LINK /usr/include/${pkg} ${web_headers}/${pkg} SYMBOLIC)
    endif()
  endforeach()
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web_headers})
  set(STB_INCLUDE_DIR ${web_headers})
  set(RAPIDXML_INCLUDE_DIR ${web_headers})
else()
  find_package(nlohmann_json 3 REQUIRED)
  find_package(CLI11 CONFIG QUIET)
  # Header-only packages installed under /usr/include.
  find_path(STB_INCLUDE_DIR stb/stb_image.h PATHS /usr/include REQUIRED)
  find_path(RAPIDXML_INCLUDE_DIR rapidxml/rapidxml.hpp PATHS /usr/include REQUIRED)
endif()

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

# What the program is made of (engine, sdk, solver, game and the program) builds with warnings as
# errors; tests, benchmarks, tools and fuzz targets only show theirs. TINDALO_WERROR=OFF lets a
# newer compiler's new warnings through while they are mended.
option(TINDALO_WERROR "Production code builds with warnings as errors" ON)
function(tindalo_strict target)
  if(TINDALO_WERROR AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# One helper so every module folder declares its library the same way.
function(tindalo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(where MATCHES "^(engine|sdk|solver|game)(/|$)")
    tindalo_strict(${name})
  endif()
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

# The Debian packages that assets/Credits/credits.json credits for `build` (desktop or web): the
# ones whose licences ship with that build.
function(tindalo_credited_packages build out)
  file(READ ${CMAKE_SOURCE_DIR}/assets/Credits/credits.json credits)
  string(JSON count LENGTH "${credits}" credits)
  math(EXPR last "${count} - 1")
  set(packages "")
  foreach(i RANGE ${last})
    string(JSON package GET "${credits}" credits ${i} package)
    string(JSON builds GET "${credits}" credits ${i} builds)
    if(builds MATCHES "\"${build}\"")
      list(APPEND packages ${package})
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Credits/credits.json)
  set(${out} ${packages} PARENT_SCOPE)
endfunction()
