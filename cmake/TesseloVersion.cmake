# The version text of the version record set at the top of CMakeLists.txt,
# formed as the program forms it ("1.00.00", a beta "1.00.00.02"): the package
# and the AppStream release carry the same text the program shows.

function(tesselo_two_digits number out)
    if(number LESS 10)
        set(${out} "0${number}" PARENT_SCOPE)
    else()
        set(${out} "${number}" PARENT_SCOPE)
    endif()
endfunction()

tesselo_two_digits(${PROJECT_VERSION_MINOR} _minor)
tesselo_two_digits(${PROJECT_VERSION_PATCH} _revision)
set(TESSELO_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${_minor}.${_revision}")
if(TESSELO_VERSION_STAGE EQUAL 2)
    tesselo_two_digits(${TESSELO_VERSION_NONRELEASE} _nonrelease)
    string(APPEND TESSELO_VERSION_TEXT ".${_nonrelease}")
endif()
unset(_minor)
unset(_revision)
unset(_nonrelease)
