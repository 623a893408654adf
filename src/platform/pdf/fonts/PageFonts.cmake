# The page's fonts: Arimo (fonts-croscore, SIL Open Font License 1.1, Arial's
# metrics) without its hinting, renamed Tesselo Sans, built from the system's
# copy; included by the platform library, which holds them as a resource.
set(TESSELO_ARIMO_DIR /usr/share/fonts/truetype/croscore CACHE PATH
    "Folder holding Arimo-Regular.ttf and its bold and italic faces (Debian: fonts-croscore)")
foreach(face Regular Bold Italic BoldItalic)
    if(NOT EXISTS ${TESSELO_ARIMO_DIR}/Arimo-${face}.ttf)
        message(FATAL_ERROR "${TESSELO_ARIMO_DIR}/Arimo-${face}.ttf not found: install fonts-croscore")
    endif()
endforeach()

# Debian's fonttools belongs to the system's Python, which may not be the
# first python3 on the PATH.
find_program(TESSELO_FONTTOOLS_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT TESSELO_FONTTOOLS_PYTHON)
    find_program(TESSELO_FONTTOOLS_PYTHON NAMES python3 REQUIRED)
endif()
execute_process(COMMAND ${TESSELO_FONTTOOLS_PYTHON} -c "import fontTools"
                RESULT_VARIABLE fonttools_missing OUTPUT_QUIET ERROR_QUIET)
if(fonttools_missing)
    message(FATAL_ERROR "${TESSELO_FONTTOOLS_PYTHON} cannot import fontTools: install python3-fonttools")
endif()

set(page_fonts)
foreach(face Regular Bold Italic BoldItalic)
    if(face STREQUAL "BoldItalic")
        set(style "Bold Italic")
    else()
        set(style ${face})
    endif()
    set(output ${CMAKE_CURRENT_BINARY_DIR}/fonts/TesseloSans-${face}.ttf)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
        COMMAND ${TESSELO_FONTTOOLS_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/unhint-font.py
                ${TESSELO_ARIMO_DIR}/Arimo-${face}.ttf ${output} "Tesselo Sans" "${style}"
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/unhint-font.py ${TESSELO_ARIMO_DIR}/Arimo-${face}.ttf
        COMMENT "Tesselo Sans ${style}: Arimo without hinting"
        VERBATIM)
    list(APPEND page_fonts ${output})
endforeach()
set(TESSELO_PAGE_FONTS ${page_fonts})
