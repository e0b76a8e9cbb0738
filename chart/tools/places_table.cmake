# Writes the birthplaces of refdata/places/places.tsv as a C++ include: one
# {province, place, longitude} row each, the texts in UTF-8. Refuses a row that is
# not three fields with a longitude.
#
#   cmake -DTSV=places.tsv -DOUT=places_table.inc -P places_table.cmake
file(STRINGS "${TSV}" lines ENCODING UTF-8)
set(body "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line MATCHES "^province\t")
    continue()
  endif()
  if(NOT line MATCHES "^([^\t\"\\\\]+)\t([^\t\"\\\\]+)\t(-?[0-9]+\\.[0-9]+)$")
    message(FATAL_ERROR "${TSV}: not a place row: ${line}")
  endif()
  string(APPEND body "{\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\", ${CMAKE_MATCH_3}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${TSV}: no places")
endif()
set(text "// Generated from refdata/places/places.tsv by chart/tools/places_table.cmake; do not edit.\n")
string(APPEND text "constexpr PlaceRow kPlaceRows[] = {\n${body}};\n")
# Written only on a change, so that a rebuild of the databases recompiles nothing.
file(CONFIGURE OUTPUT "${OUT}" CONTENT "${text}" @ONLY)
