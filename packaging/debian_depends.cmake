# Run by cpack -G DEB once the package's files are staged (CPACK_PRE_BUILD_SCRIPTS): computes the
# shared libraries' packages with dpkg-shlibdeps and adds them to CPACK_DEBIAN_PACKAGE_DEPENDS.
#
# CPack's own step (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) takes every shared object under /usr/lib for a
# system library and adds a postinst and a postrm that run ldconfig. The modules in /usr/lib/lexaro
# are the programs' private plug-ins, loaded by path and never through the linker's cache, so the
# package needs no maintainer script at all.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(LEXARO_SHLIBDEPS dpkg-shlibdeps REQUIRED)

set(root "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
set(elf_files "")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${root}/${file}")
    continue()
  endif()
  file(READ "${root}/${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    list(APPEND elf_files "./${file}")  # from the staging root, where DEBIAN/ marks the package
  endif()
endforeach()
if(NOT elf_files)
  message(FATAL_ERROR "debian_depends: no program found in ${root}")
endif()

# dpkg-shlibdeps reads the package's name from debian/control and places $ORIGIN by DEBIAN/.
file(WRITE "${root}/debian/control" "")
file(MAKE_DIRECTORY "${root}/DEBIAN")
execute_process(COMMAND "${LEXARO_SHLIBDEPS}" -O ${elf_files}
                WORKING_DIRECTORY "${root}"
                OUTPUT_VARIABLE shlibdeps_output
                ERROR_VARIABLE shlibdeps_errors
                RESULT_VARIABLE shlibdeps_status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${root}/debian" "${root}/DEBIAN")
if(NOT shlibdeps_status EQUAL 0 OR NOT shlibdeps_output MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps failed (${shlibdeps_status}): ${shlibdeps_errors}")
endif()
if(shlibdeps_errors)
  message(WARNING "dpkg-shlibdeps: ${shlibdeps_errors}")
endif()
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS} "${CMAKE_MATCH_1}")
