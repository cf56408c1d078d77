# tiko_add_test(NAME name SOURCES a.cpp ... [LIBS lib ...] [LABELS label ...])
#
# One Qt Test executable per area, registered with CTest. Tests run on the
# offscreen platform with a private HOME, so they never touch a user's folders.
function(tiko_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test tiko_test_support ${T_LIBS})
  add_dependencies(${T_NAME} tiko_assets)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    LABELS "${T_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()
