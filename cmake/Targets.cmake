# One folder is one target, made of every source in and below it.

function(pictureboard_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

get_target_property(moc_program Qt6::moc LOCATION)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quick-moc.in ${PROJECT_BINARY_DIR}/quick-moc @ONLY)

# CMake does not run moc again when a new file joins a target; forgetting its last run makes it.
function(pictureboard_automoc target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/quick-moc)
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# pictureboard_library(<folder> <libraries it uses>... QT <Qt modules its files may include>...)
# Every folder links all of Qt through common; the modules are named for scripts/check-layers.
function(pictureboard_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" QT)
    pictureboard_sources(sources ${folder})
    add_library(${folder} STATIC ${sources})
    pictureboard_automoc(${folder})
    target_link_libraries(${folder} PUBLIC common ${layer_UNPARSED_ARGUMENTS})
    target_precompile_headers(${folder} REUSE_FROM common)
endfunction()

# pictureboard_tests(<folder> <libraries it tests>...): the program <folder>-tests, labelled <folder>.
function(pictureboard_tests folder)
    pictureboard_sources(sources ${folder})
    add_executable(${folder}-tests ${sources})
    target_link_libraries(${folder}-tests PRIVATE test-main ${ARGN})
    target_precompile_headers(${folder}-tests REUSE_FROM test-main)
    gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${folder})
endfunction()

# pictureboard_edition(<program> <locale> <title>): an executable with its desktop entry, built and installed.
function(pictureboard_edition program locale edition_title)
    add_executable(${program} main.cpp)
    target_compile_definitions(${program} PRIVATE
        PICTUREBOARD_EDITION="${locale}" PICTUREBOARD_VERSION="${PROJECT_VERSION}")
    target_link_libraries(${program} PRIVATE app)
    add_dependencies(${program} content)

    configure_file(${PROJECT_SOURCE_DIR}/cmake/pictureboard.desktop.in ${program}.desktop @ONLY)
    install(TARGETS ${program})
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endfunction()
