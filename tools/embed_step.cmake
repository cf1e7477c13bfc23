# Runs an embedding build step (tool OUTPUT NAME=FILE...): it checks the files and writes the
# source that embeds them, rebuilt whenever one of the files changes. The steps share their
# argument convention and their C++ side (tools/embed_support.h).
include_guard(GLOBAL)

function(lexaro_embed_step tool output comment)
  set(files "")
  foreach(pair ${ARGN})
    string(REGEX REPLACE "^[^=]*=" "" file "${pair}")
    list(APPEND files "${file}")
  endforeach()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${tool} "${output}" ${ARGN}
    DEPENDS ${tool} ${files}
    COMMENT "${comment}"
    VERBATIM)
  set_source_files_properties("${output}" PROPERTIES OBJECT_DEPENDS "${files}")
endfunction()
