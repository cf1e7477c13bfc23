# Fails when an include runs the wrong way between the layers (see CONTRIBUTING.md):
#   core folders and cli -> no Qt, no ui/, no reader/
#   program/ (the program's data, over every core folder) -> no Qt, no ui/, no reader/; only the
#                           windows that take the data (reader/, readings/) and cli/ include it
#   subsystem folders    -> no reader/
#   ui/                  -> no subsystem but the text core and the storage's safe file functions
#                           (storage/file_io.h), through which every file the program writes goes
#   a subsystem's windows -> no other subsystem's windows (a header of theirs that includes Qt),
#                           but those named in the sibling rules below
# Run as: cmake -DSOURCE_DIR=<repository> -P layering_check.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
set(rules
  "text|<Q|\"ui/|\"reader/|\"program/"
  "navigation|<Q|\"ui/|\"reader/|\"program/"
  "lectionary|<Q|\"ui/|\"reader/|\"program/"
  "study|<Q|\"ui/|\"reader/|\"program/"
  "program|<Q|\"ui/|\"reader/"
  "cli|<Q|\"ui/|\"reader/"
  "sword|<Q|\"ui/|\"reader/|\"program/"
  "storage|\"reader/|\"program/"
  "search|\"reader/|\"program/"
  "goto|\"reader/|\"program/"
  "parallel|\"reader/|\"program/"
  "commentary|\"reader/|\"program/"
  "platform|\"reader/|\"program/"
  "preferences|\"reader/|\"program/"
  "readings|\"reader/"
  "print|\"reader/|\"program/"
  "texts|\"reader/|\"program/"
  "marks|\"reader/|\"program/"
  "modules|\"reader/|\"program/"
  "ui|\"reader/|\"program/|\"sword/|\"study/|\"search/|\"goto/|\"parallel/|\"storage/|\"commentary/|\"platform/|\"navigation/|\"modules/|\"lectionary/|\"preferences/|\"readings/|\"print/|\"marks/|\"texts/")
set(failures "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts folder)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      foreach(forbidden IN LISTS parts)
        string(FIND "${line}" "${forbidden}" at)
        if(folder STREQUAL "ui" AND line MATCHES "\"storage/file_io\\.h\"")
          set(at -1)
        endif()
        if(at GREATER -1)
          file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
          list(APPEND failures "${name}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
# Between the subsystems' window libraries, which link side by side: only these calls may cross.
set(widget_folders goto search commentary platform preferences readings print marks texts)
set(allowed_siblings
  "readings|print"  # the readings window prints and saves its readings through the print windows
  "marks|print")    # the study panel prints its list through the print windows
foreach(folder IN LISTS widget_folders)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      string(REGEX REPLACE "/.*$" "" sibling "${included}")
      set(pair "${folder}|${sibling}")
      if(sibling STREQUAL folder OR NOT sibling IN_LIST widget_folders OR pair IN_LIST allowed_siblings)
        continue()
      endif()
      if(EXISTS "${SOURCE_DIR}/${included}")
        file(STRINGS "${SOURCE_DIR}/${included}" qt REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
        if(qt)
          file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
          list(APPEND failures "${name}: ${line} (another subsystem's window)")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "Includes that run against the layers:\n  ${report}")
endif()
