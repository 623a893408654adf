# cmake -P ReadmeLayerTable.cmake -DREADME=... -DTABLE=... [-DUPDATE=ON]:
# compares the layer table in README between its two markers with TABLE,
# the one the configure step wrote from the layer list; fails when they
# differ. With UPDATE, puts TABLE between the markers instead.
set(begin_marker "<!-- The layer table, written from cmake/TesseloLayerList.cmake -->\n")
set(end_marker "<!-- End of the layer table -->")

# Says why on lines of its own (an error's text is wrapped), then fails.
function(fail text)
    message("${text}")
    message(FATAL_ERROR "The README's layer table is not the layer list's")
endfunction()

file(READ ${README} text)
file(READ ${TABLE} table)
string(FIND "${text}" "${begin_marker}" begin)
string(FIND "${text}" "${end_marker}" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
    fail("${README} has no layer table between the markers\n${begin_marker}and ${end_marker}")
endif()
string(LENGTH "${begin_marker}" length)
math(EXPR first "${begin} + ${length}")
math(EXPR length "${end} - ${first}")
string(SUBSTRING "${text}" ${first} ${length} written)

if(UPDATE)
    string(SUBSTRING "${text}" 0 ${first} before)
    string(SUBSTRING "${text}" ${end} -1 after)
    file(WRITE ${README} "${before}${table}${after}")
    message("The layer table in ${README} is the layer list's now")
elseif(written STREQUAL table)
    message("The layer table in ${README} matches the layer list")
else()
    fail("The layer table in ${README} differs from the layer list; "
         "`cmake --build build --target update_readme_layers` writes it. The list's table:\n"
         "${table}")
endif()
