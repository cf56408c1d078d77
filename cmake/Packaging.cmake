# Installation and packages. One layout on every system: the program with the
# application library beside it, and the assets in data/assets, which is
# where the program looks for them.
#
#   cmake --install build --prefix DIR     lays the program out in DIR
#   cpack --config build/CPackConfig.cmake  makes the packages (.tar.gz and
#                                          .deb here; .zip, and an installer
#                                          when NSIS is there, on Windows)

if(NOT WIN32 AND NOT APPLE)
  # The library is found beside the program wherever the folder is put.
  set_target_properties(VaredWithTiko PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

install(TARGETS VaredWithTiko app
  RUNTIME DESTINATION . COMPONENT program
  LIBRARY DESTINATION . COMPONENT program
  # The import library on Windows serves no one who runs the program.
  ARCHIVE DESTINATION lib COMPONENT development EXCLUDE_FROM_ALL)
install(DIRECTORY ${TIKO_ASSETS_SOURCE}/ DESTINATION data/assets COMPONENT program)

if(WIN32)
  # Libraries CMake knows of, then Qt with its plugins and translations,
  # copied beside the installed program.
  install(FILES $<TARGET_RUNTIME_DLLS:VaredWithTiko> DESTINATION . COMPONENT program)
  if(TIKO_WINDOWS_DEPS)
    # Cross-built: our own walk of the imports, as there is no windeployqt.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                    OUTPUT_VARIABLE _tiko_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(_tiko_gcc_dlls "${_tiko_libstdcxx}" DIRECTORY)
    set(_tiko_dll_folders "${TIKO_WINDOWS_DEPS}/qt6-win/bin;${TIKO_WINDOWS_DEPS}/sqlite-win/bin;${_tiko_gcc_dlls};/usr/x86_64-w64-mingw32/lib")
    set(TIKO_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "Folder with Qt's qtbase_ar.qm and qtmultimedia_ar.qm")
    install(CODE "
      set(TIKO_DEPLOY_DIR \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
      set(TIKO_DLL_FOLDERS \"${_tiko_dll_folders}\")
      set(TIKO_QT_PLUGINS \"${TIKO_WINDOWS_DEPS}/qt6-win/plugins\")
      set(TIKO_QT_TRANSLATIONS \"${TIKO_QT_TRANSLATIONS}\")
      set(TIKO_OBJDUMP \"${CMAKE_OBJDUMP}\")
      include(\"${CMAKE_CURRENT_LIST_DIR}/windows/deploy.cmake\")"
      COMPONENT program)
    # The licences of what ships beside the program; the typeface's and the
    # emoji set's travel with the assets.
    install(FILES ${PROJECT_SOURCE_DIR}/host/windows/licences/README.txt DESTINATION licences COMPONENT program)
    foreach(pair "/usr/share/common-licenses/LGPL-3|LGPL-3.txt" "/usr/share/common-licenses/GPL-3|GPL-3.txt"
                 "/usr/share/doc/gcc-mingw-w64-base/copyright|GCC-runtime.txt"
                 "/usr/share/doc/mingw-w64-common/copyright|MinGW-w64-runtime.txt")
      string(REPLACE "|" ";" pair "${pair}")
      list(GET pair 0 from)
      list(GET pair 1 to)
      install(FILES ${from} DESTINATION licences RENAME ${to} COMPONENT program)
    endforeach()
  else()
    find_program(TIKO_WINDEPLOYQT windeployqt HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
    if(TIKO_WINDEPLOYQT)
      install(CODE "
        set(_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
        execute_process(COMMAND \"${TIKO_WINDEPLOYQT}\" --dir \"\${_dir}\"
                                \"\${_dir}/VaredWithTiko.exe\" \"\${_dir}/$<TARGET_FILE_NAME:app>\"
                        RESULT_VARIABLE _result)
        if(NOT _result EQUAL 0)
          message(FATAL_ERROR \"windeployqt failed: \${_result}\")
        endif()"
        COMPONENT program)
    else()
      message(WARNING "windeployqt not found: the installed program will lack Qt")
    endif()
  endif()
endif()

set(CPACK_PACKAGE_NAME "vared-with-tiko")
set(CPACK_PACKAGE_VENDOR "Tiko World")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Vorad Dade Tiko: a bilingual (Egyptian Arabic / English) learning game for grades 1 to 3")
set(CPACK_PACKAGE_VERSION "${TIKO_PRODUCT_VERSION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Vorad Dade Tiko")
set(CPACK_PACKAGE_EXECUTABLES "VaredWithTiko" "Vorad Dade Tiko")
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  find_program(TIKO_MAKENSIS makensis)
  if(TIKO_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
    set(CPACK_NSIS_DISPLAY_NAME "Vorad Dade Tiko")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "VaredWithTiko.exe")
  endif()
else()
  set(CPACK_GENERATOR TGZ)
  find_program(TIKO_DPKG_DEB dpkg-deb)
  if(TIKO_DPKG_DEB)
    list(APPEND CPACK_GENERATOR DEB)
  endif()
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_RELEASE "${TIKO_BUILD_NUMBER}")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tiko World")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  # What the libraries do not name: the window system, speech, sound and
  # emoji come as plugins and fonts.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-speech-speechd-plugin | qt6-speech-flite-plugin")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", gstreamer1.0-plugins-good, fonts-noto-color-emoji")
  find_program(TIKO_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(TIKO_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
           ", libqt6widgets6, libqt6multimedia6, libqt6texttospeech6, libqt6network6, libsqlite3-0")
  endif()
  set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackagingGenerators.cmake")
endif()

include(CPack)
