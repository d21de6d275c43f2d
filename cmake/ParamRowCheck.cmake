# Checks that the engine reads parameter rows by their declared names through the
# row accessors, never by a bare number, and that the pipeline and the model,
# which build records for the kernels they call, fill them by the same names.
# Usage: cmake -DSRC_DIR=<source tree> -P ParamRowCheck.cmake
#
# A row number may stand only in the declarations (MP_paramrows.def, the
# accessors of MP_paramrows.h, the kernel table MP_kernels.def). Everywhere else
# below engine/, pipeline/ and model/ of SRC_DIR a line (comments removed) fails
# when it
#   - reaches the record's rows without MP_row or MP_value: params->p[2][0],
#     q.p[Rows::Mask] (so a number cannot hide behind the member either)
#   - hands a number to a row accessor:               MP_value(params, 0), MP_row(p, 4)
#   - hands a number as the row of a row helper:      MP_needsFullWorker(&p, 6),
#     MP_readLayerCombo(p, 3), MP_calcPrepareGeometry(W, H, 7, p),
#     MP_splineTableFromRow(a, b, t, p, 5)
#   - sets a row variable to a number other than 0:  constexpr int kSplineRow = 2
# (0 stays allowed for a row variable: it is the cleared default of the value
# records, which every host overwrites with a named row.)

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)

if(NOT SRC_DIR OR NOT IS_DIRECTORY "${SRC_DIR}")
  message(FATAL_ERROR "ParamRowCheck: SRC_DIR must name the source tree (got '${SRC_DIR}')")
endif()
get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)

set(DECLARATIONS MP_paramrows.def MP_paramrows.h MP_kernels.def)
# The interface's folders count list and grid rows, which are no parameter rows.
set(CHECKED_DIRS engine pipeline model)
set(N "[ \t]*[0-9]+[ \t]*")
set(ARG "[^,()]+")
set(RULES
  "the record's rows reached without MP_row or MP_value|(\\.|->)p\\[[^]]"
  "a row accessor given a number|MP_(row|value)\\(${ARG},${N}\\)"
  "a row helper given a number|MP_(needsFullWorker|readLayerCombo)\\(${ARG},${N}\\)"
  "a row helper given a number|MP_calcPrepareGeometry\\(${ARG},${ARG},${N},"
  "a row helper given a number|MP_splineTableFromRow\\(${ARG},${ARG},${ARG},${ARG},${N}\\)"
  "a row variable set to a number|[A-Za-z_]*[Rr]ow[ \t]*(=|\\{)[ \t]*[1-9][0-9]*[^0-9.A-Za-z_]"
)

set(files "")
foreach(dir IN LISTS CHECKED_DIRS)
  file(GLOB_RECURSE found RELATIVE "${SRC_DIR}" "${SRC_DIR}/${dir}/*.h" "${SRC_DIR}/${dir}/*.cpp"
       "${SRC_DIR}/${dir}/*.inl" "${SRC_DIR}/${dir}/*.def")
  list(APPEND files ${found})
endforeach()
list(SORT files)
set(problems 0)
foreach(rel IN LISTS files)
  get_filename_component(name "${rel}" NAME)
  if(name IN_LIST DECLARATIONS)
    continue()
  endif()
  noctaro_source_lines("${SRC_DIR}/${rel}" lines)
  set(number 0)
  foreach(item IN LISTS lines)
    math(EXPR number "${number} + 1")
    noctaro_source_line("${item}" line)
    string(REGEX REPLACE "//.*$" "" code "${line}")
    foreach(rule IN LISTS RULES)
      string(REPLACE "|" ";" parts "${rule}")
      list(GET parts 0 what)
      list(SUBLIST parts 1 -1 pattern)
      string(REPLACE ";" "|" pattern "${pattern}")
      if(code MATCHES "${pattern}")
        string(STRIP "${line}" shown)
        message("${rel}:${number}: ${what}: ${shown}")
        math(EXPR problems "${problems} + 1")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "ParamRowCheck: no engine, pipeline or model file below ${SRC_DIR}")
endif()
if(problems GREATER 0)
  message(FATAL_ERROR "ParamRowCheck: ${problems} bare parameter row number(s) in ${count} files below ${SRC_DIR}; "
                      "read the rows by the names of engine/MP_paramrows.def")
endif()
message("ParamRowCheck: ${count} files below ${SRC_DIR} read parameter rows by name")
