# Part of the install step of the Python package (python/CMakeLists.txt):
# sets tw_python_site, the package's folder relative to the install prefix,
# for the prefix the install is made under. Given: tw_python (the
# interpreter), tw_site_dir (the configured folder; empty: ask the
# interpreter), tw_libdir and tw_lib_from_package (the libraries' folder as
# the module's run path reaches it).
if(tw_site_dir)
  set(tw_python_site ${tw_site_dir})
  return()
endif()
execute_process(COMMAND ${tw_python} ${CMAKE_CURRENT_LIST_DIR}/site_dir.py ${CMAKE_INSTALL_PREFIX}
  OUTPUT_VARIABLE answer RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed)
  message(FATAL_ERROR "python/site_dir.py failed for ${tw_python}")
endif()
string(REGEX REPLACE "\n.*" "" tw_python_site "${answer}")
file(RELATIVE_PATH from_package ${CMAKE_INSTALL_PREFIX}/${tw_python_site}/tw_init
     ${CMAKE_INSTALL_PREFIX}/${tw_libdir})
if(NOT from_package STREQUAL tw_lib_from_package)
  message(FATAL_ERROR "The Python package would go to ${tw_python_site} under "
    "${CMAKE_INSTALL_PREFIX}, where its run path ($ORIGIN/${tw_lib_from_package}) misses "
    "the libraries: configure with -DCMAKE_INSTALL_PREFIX=${CMAKE_INSTALL_PREFIX}")
endif()
if(answer MATCHES "\nnot searched$")
  message(STATUS "Note: ${tw_python} does not search ${CMAKE_INSTALL_PREFIX}/${tw_python_site}; "
    "add it to PYTHONPATH")
endif()
