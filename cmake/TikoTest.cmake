# tiko_add_test(NAME name SOURCES a.cpp ... [LIBS lib ...] [LABELS label ...])
#
# One Qt Test executable per area, registered with CTest. Tests run on the
# offscreen platform with a private HOME, so they never touch a user's folders,
# and with a speech-dispatcher address that leads nowhere, so nothing under
# test can use (or hang on) the system's speech service. Where none answers,
# the speech library would start a server of its own: the command it starts
# is one that fails at once.
find_program(TIKO_FAILING_COMMAND NAMES false)

# QtTest and the Qt headers the tests use, precompiled once for the tests of
# the logic library and once for those of `app`: a precompiled header is only
# taken by a compile with the same flags and Qt modules as the one that made
# it, so each kind has a small program of its own that makes it.
function(tiko_test_headers)
  cmake_parse_arguments(H "" "" "LIBS" ${ARGN})
  if(NOT TIKO_PRECOMPILE_HEADERS)
    return()
  endif()
  set(name tiko_test_headers_${H_LIBS})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "int main() { return 0; }\n")
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE Qt6::Test tiko_test_support ${H_LIBS})
  set(headers <QtTest> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QTemporaryDir> <functional> <memory>
              <optional>)
  if(H_LIBS STREQUAL "app")
    list(APPEND headers <QAbstractButton> <QApplication> <QLabel> <QPainter> <QWidget>)
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()
function(tiko_add_test)
  # RUN_WITH: a command that runs the test program (given as its last
  # arguments), e.g. on a display of its own.
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;RUN_WITH" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test tiko_test_support ${T_LIBS})
  # Qt names each test's build folder in its flags: only the tests built
  # beside the header's maker can take it.
  foreach(kind app tiko_logic)
    if(TARGET tiko_test_headers_${kind} AND T_LIBS STREQUAL kind)
      get_target_property(maker_dir tiko_test_headers_${kind} BINARY_DIR)
      if(maker_dir STREQUAL CMAKE_CURRENT_BINARY_DIR)
        target_precompile_headers(${T_NAME} REUSE_FROM tiko_test_headers_${kind})
      endif()
    endif()
  endforeach()
  add_dependencies(${T_NAME} tiko_assets)
  if(T_RUN_WITH)
    add_test(NAME ${T_NAME} COMMAND ${T_RUN_WITH} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(home ${CMAKE_BINARY_DIR}/test-home/${T_NAME})
  file(MAKE_DIRECTORY ${home})
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    LABELS "${T_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;HOME=${home};SPEECHD_ADDRESS=unix_socket:${CMAKE_BINARY_DIR}/test-home/no-speech-service.sock;SPEECHD_CMD=${TIKO_FAILING_COMMAND}")
  tiko_private_profile(${T_NAME} ${home})
endfunction()

# Under Wine the private HOME does not move Documents: the runner lays a
# private user folder over the Wine user's for the test.
function(tiko_private_profile test home)
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "TIKO_PRIVATE_PROFILE=${home}")
  endif()
endfunction()

# The cross-built Qt brings no catalogues: Qt's Arabic labels go beside the
# test programs, where the installed program has them too.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(TIKO_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "Folder with Qt's qtbase_ar.qm and qtmultimedia_ar.qm")
  foreach(catalogue qtbase_ar.qm qtmultimedia_ar.qm)
    if(EXISTS ${TIKO_QT_TRANSLATIONS}/${catalogue})
      file(COPY ${TIKO_QT_TRANSLATIONS}/${catalogue} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations)
    endif()
  endforeach()
endif()
