# The libraries' layers, as the build sees them.

# tesselo_headers(TARGET FOLDER): the target's headers are included as
# "FOLDER/Name.h" (FOLDER relative to src, e.g. "pdf" or "platform/pdf").
# Each library gets an include folder of its own in the build tree that holds
# only a link to its source folder, so a target reaches the headers of the
# libraries it links and of no others.
function(tesselo_headers target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# tesselo_check_not_linked(TARGET PATTERN): fails the configuration when
# target links, however indirectly, a library whose name matches the regular
# expression PATTERN.
function(tesselo_check_not_linked target pattern)
    set(seen "")
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(NOT current STREQUAL target AND current MATCHES "${pattern}")
            message(FATAL_ERROR "${target} must not link ${current}")
        endif()
        if(TARGET ${current})
            get_target_property(imported ${current} IMPORTED)
            get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
            if(interface)
                list(APPEND queue ${interface})
            endif()
            if(NOT imported)
                get_target_property(direct ${current} LINK_LIBRARIES)
                if(direct)
                    list(APPEND queue ${direct})
                endif()
            endif()
        endif()
    endwhile()
endfunction()
