# Compiler settings, and the functions that every folder declares its targets with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # When it optimises, GCC 12 sees overruns inside std::string that are not there. The sanitizers watch for real ones.
    string(APPEND CMAKE_CXX_FLAGS_RELEASE " -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread")
endif()

# The programs look for their resources here, as ../resources beside their own folder.
set(BRIVANTA_RESOURCES "${PROJECT_BINARY_DIR}/resources")

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The game's float arithmetic must round as written, hence no contraction.
add_compile_options(-Wall -Wextra -Wformat=2 -Wno-missing-field-initializers -Werror -ffp-contract=off
    -fno-semantic-interposition)

# brivanta_target(<target> [HOT] [UNSANITIZED] [PCH <header>...])
#   HOT          optimised even in the test build, because tests spend their time in it
#   UNSANITIZED  a build tool, which is never instrumented
#   PCH          headers to precompile beside the standard library's
function(brivanta_target target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT;UNSANITIZED" "" "PCH")
    get_target_property(type ${target} TYPE)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
    if(arg_HOT)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
    if(BRIVANTA_SANITIZE AND NOT arg_UNSANITIZED)
        set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
        target_compile_options(${target} PRIVATE ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
        target_link_options(${target} PRIVATE ${sanitizers})
        if(type STREQUAL "EXECUTABLE")
            target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests/LeakChecks.cpp")
        endif()
    endif()
    if(arg_PCH OR NOT type STREQUAL "EXECUTABLE")
        target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <cstdint> <filesystem> <functional>
            <map> <memory> <optional> <span> <string> <string_view> <unordered_map> <variant> <vector> ${arg_PCH})
    endif()
endfunction()

# brivanta_sources(<variable> [<folder>...]): every source below the folders (default: this one) but main.cpp.
function(brivanta_sources variable)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders .)
    endif()
    list(TRANSFORM folders APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    # The glob keeps the "./" of the folder, which a path named in full would never match.
    list(TRANSFORM sources REPLACE "/\\./" "/")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# brivanta_tests(<program> FOLDERS <folder>... LINK <library>... [EXCLUDE <regex>]): a GoogleTest program, one CTest
# test per case.
function(brivanta_tests program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "FOLDERS;LINK")
    brivanta_sources(sources ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    add_executable(${program} ${sources})
    brivanta_target(${program} PCH <gtest/gtest.h>)
    target_link_libraries(${program} PRIVATE ${arg_LINK} GTest::gtest_main)
    gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
