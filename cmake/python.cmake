# Python: the interpreter of the Python tests (the report schema, the module)
# and, for the module, its development files. The Debian interpreter comes
# first unless another is named: the install script installs the modules the
# tests use (pytest, jsonschema) for it.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3)
endif()
set(tw_python_components Interpreter)
if(TW_BUILD_PYTHON)
  list(APPEND tw_python_components Development.Module)
endif()
find_package(Python3 REQUIRED COMPONENTS ${tw_python_components})
