find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# The libraries that are everyone's. Their headers and the engine's basics are compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(orvane_common STATIC ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(orvane_common PUBLIC fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(orvane_common PUBLIC GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
set(ORVANE_COMMON_HEADERS
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    ${PROJECT_SOURCE_DIR}/src/engine/Engine.h)
target_include_directories(orvane_common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_precompile_headers(orvane_common PRIVATE ${ORVANE_COMMON_HEADERS})

# Gives `target` the common libraries and their precompiled headers.
function(orvane_use_common target)
    target_link_libraries(${target} PUBLIC orvane_common)
    target_precompile_headers(${target} REUSE_FROM orvane_common)
    # The headers were compiled as a library's, and a program's flags must match them.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC)
endfunction()

# A static library of every source below `folder`, standing on the libraries that follow.
function(orvane_add_library target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${target} STATIC ${sources})
    orvane_use_common(${target})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# A program of one source, standing on the libraries that follow.
function(orvane_add_program target source)
    add_executable(${target} ${source})
    orvane_use_common(${target})
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
