# tiko_add_test(NAME name SOURCES a.cpp ... [LIBS lib ...] [LABELS label ...])
#
# One Qt Test executable per area, registered with CTest. Tests run on the
# offscreen platform with a private HOME, so they never touch a user's folders,
# and with a speech-dispatcher address that leads nowhere, so nothing under
# test can use (or hang on) the system's speech service. Where none answers,
# the speech library would start a server of its own: the command it starts
# is one that fails at once.
find_program(TIKO_FAILING_COMMAND NAMES false)
function(tiko_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test tiko_test_support ${T_LIBS})
  add_dependencies(${T_NAME} tiko_assets)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(home ${CMAKE_BINARY_DIR}/test-home/${T_NAME})
  file(MAKE_DIRECTORY ${home})
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    LABELS "${T_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;HOME=${home};SPEECHD_ADDRESS=unix_socket:${CMAKE_BINARY_DIR}/test-home/no-speech-service.sock;SPEECHD_CMD=${TIKO_FAILING_COMMAND}")
endfunction()
