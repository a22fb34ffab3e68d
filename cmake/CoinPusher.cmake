# Helpers shared by the source, test and benchmark folders.

# Every .cpp under the given folders (relative to src/), picked up on each build.
function(coinpusher_glob_sources out)
    set(result)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
        list(APPEND result ${found})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# One GoogleTest executable from the *_test.cpp files of the calling folder.
# Extra libraries may follow LIBS.
function(coinpusher_add_test_folder name)
    cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    if(NOT found)
        return()
    endif()
    add_executable(${name} ${found} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE coinpusher_app testsupport GTest::gtest GTest::gmock GTest::gtest_main
                          ${ARG_LIBS})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endfunction()
