# quillon_library(NAME [DEPS ...]): one library per subsystem folder.
# The target is quillon_NAME; includes are rooted at src/ so that a header is
# named by its folder ("panel/value_table.h"). A folder that holds only
# headers so far becomes an interface library.
function(quillon_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(quillon_${name} STATIC ${sources})
    target_include_directories(quillon_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(quillon_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(quillon_${name} INTERFACE)
    target_include_directories(quillon_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(quillon_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# quillon_test(NAME [OWN_MAIN] [SOUND] DEPS...): one GoogleTest executable per
# test folder. OWN_MAIN: the folder brings its main() (one that sets up Qt).
# SOUND: its tests open sound devices or run the capture and playback
# threads; they carry the label "sound", the tests the tsan preset runs.
function(quillon_test name)
  cmake_parse_arguments(ARG "OWN_MAIN;SOUND" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(test_${name} PRIVATE GTest::gtest_main)
  endif()
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_SOUND)
    list(APPEND properties LABELS sound)
  endif()
  gtest_discover_tests(test_${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

# quillon_automoc(TARGET): moc for a Qt target. Under Ninja the moc step
# reruns only for the files it already knows, so a QObject class added to a
# globbed folder would never get its moc. Every configure (which a new file
# triggers) therefore drops the step's stamp; moc itself then redoes only
# what changed.
function(quillon_automoc target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
endfunction()
