# Reads a source file into a CMake list of exactly one item per line, for the
# source checks. file(STRINGS) cannot do that: its list takes an unmatched '['
# (a half-open interval "[y0, y1)" in a comment) as the start of a bracket that
# swallows the following lines into one item, and it splits at every ';' and
# joins a line ending in '\' with the next. Here those characters travel as
# stand-ins inside the list; noctaro_source_line gives a line back as written.

string(ASCII 1 NOCTARO_LINES_SEMI)
string(ASCII 2 NOCTARO_LINES_OPEN)
string(ASCII 3 NOCTARO_LINES_CLOSE)
string(ASCII 4 NOCTARO_LINES_BACKSLASH)

# Sets `out` to the lines of `path` (the last one empty when the file ends in a newline).
function(noctaro_source_lines path out)
  file(READ "${path}" content)
  string(REPLACE "\r" "" content "${content}")
  string(REPLACE "\\" "${NOCTARO_LINES_BACKSLASH}" content "${content}")
  string(REPLACE ";" "${NOCTARO_LINES_SEMI}" content "${content}")
  string(REPLACE "[" "${NOCTARO_LINES_OPEN}" content "${content}")
  string(REPLACE "]" "${NOCTARO_LINES_CLOSE}" content "${content}")
  string(REPLACE "\n" ";" content "${content}")
  set(${out} "${content}" PARENT_SCOPE)
endfunction()

# Sets `out` to one item of noctaro_source_lines as the file has it.
function(noctaro_source_line item out)
  string(REPLACE "${NOCTARO_LINES_BACKSLASH}" "\\" item "${item}")
  string(REPLACE "${NOCTARO_LINES_SEMI}" ";" item "${item}")
  string(REPLACE "${NOCTARO_LINES_OPEN}" "[" item "${item}")
  string(REPLACE "${NOCTARO_LINES_CLOSE}" "]" item "${item}")
  set(${out} "${item}" PARENT_SCOPE)
endfunction()
