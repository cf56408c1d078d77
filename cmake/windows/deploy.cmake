# Lays the Windows Qt, SQLite and the MinGW runtime beside an installed
# program, the way it must be on a Windows PC that has none of them: every
# DLL the program's files import (followed through the DLLs they bring), the
# Qt plugins the program loads, qt.conf and Qt's Arabic labels.
# Run by `cmake --install` with these set:
#   TIKO_DEPLOY_DIR     the installed program's folder
#   TIKO_DLL_FOLDERS    where DLLs are looked for, in order
#   TIKO_QT_PLUGINS     the Windows Qt's plugins folder
#   TIKO_QT_TRANSLATIONS  folder with qtbase_ar.qm and qtmultimedia_ar.qm
#   TIKO_OBJDUMP        MinGW's objdump
cmake_minimum_required(VERSION 3.25)

# What the program loads at run time. The test engine of speech stays out:
# installed, it could become the default voice.
set(plugins
  platforms/qwindows.dll
  styles/qwindowsvistastyle.dll
  imageformats/qico.dll imageformats/qjpeg.dll imageformats/qgif.dll imageformats/qsvg.dll
  iconengines/qsvgicon.dll
  multimedia/windowsmediaplugin.dll
  texttospeech/qtexttospeech_sapi.dll)
foreach(plugin IN LISTS plugins)
  if(NOT EXISTS "${TIKO_QT_PLUGINS}/${plugin}")
    message(FATAL_ERROR "Qt plugin missing from the Windows Qt: ${plugin}")
  endif()
  get_filename_component(kind "${plugin}" DIRECTORY)
  file(COPY "${TIKO_QT_PLUGINS}/${plugin}" DESTINATION "${TIKO_DEPLOY_DIR}/plugins/${kind}")
endforeach()

file(WRITE "${TIKO_DEPLOY_DIR}/qt.conf" "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")
foreach(catalogue qtbase_ar.qm qtmultimedia_ar.qm)
  if(NOT EXISTS "${TIKO_QT_TRANSLATIONS}/${catalogue}")
    message(FATAL_ERROR "Qt's Arabic labels missing: ${TIKO_QT_TRANSLATIONS}/${catalogue}")
  endif()
  file(COPY "${TIKO_QT_TRANSLATIONS}/${catalogue}" DESTINATION "${TIKO_DEPLOY_DIR}/translations")
endforeach()

# Imports that Windows itself provides are not found in any folder and are
# left alone; the rest is copied until nothing new is imported.
function(tiko_imports file out)
  execute_process(COMMAND "${TIKO_OBJDUMP}" -p "${file}" OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Cannot read the imports of ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "DLL Name: " "" name "${line}")
    list(APPEND names "${name}")
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE pending "${TIKO_DEPLOY_DIR}/*.exe" "${TIKO_DEPLOY_DIR}/*.dll")
set(seen)
while(pending)
  list(POP_FRONT pending file)
  tiko_imports("${file}" names)
  foreach(name IN LISTS names)
    string(TOLOWER "${name}" key)
    if(key IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${key}")
    if(EXISTS "${TIKO_DEPLOY_DIR}/${name}")
      continue()
    endif()
    foreach(folder IN LISTS TIKO_DLL_FOLDERS)
      if(EXISTS "${folder}/${name}")
        file(COPY "${folder}/${name}" DESTINATION "${TIKO_DEPLOY_DIR}")
        list(APPEND pending "${TIKO_DEPLOY_DIR}/${name}")
        break()
      endif()
    endforeach()
  endforeach()
endwhile()
