# Tests that play and record through the one PulseAudio server of
# scripts/with-pulseaudio would hear each other if ctest ran them side by
# side (ctest -j): every test of such a target takes the same resource lock.
function(quillon_lock_sound_server target)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_sound_server_lock.cmake")
  file(WRITE "${script}"
       "if(${target}_TESTS)\n"
       "  set_tests_properties(\${${target}_TESTS} PROPERTIES RESOURCE_LOCK sound_server)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
