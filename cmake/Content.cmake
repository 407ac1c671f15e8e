# The app archive, bin/orvane.zip: content/ with its art and sounds converted, the fonts, and what programs generate.

set(ORVANE_CONVERTED_CONTENT ${PROJECT_BINARY_DIR}/content/converted)
set(ORVANE_GENERATED_CONTENT ${PROJECT_BINARY_DIR}/content/generated)

# Runs the target `program` with an empty folder as its one argument, and packs what it writes there at the root of
# the archive. It runs again when the program or one of the files that follow has changed.
function(orvane_generate_content program)
    set(folder ${ORVANE_GENERATED_CONTENT}/${program})
    add_custom_command(OUTPUT ${folder}.stamp
                       COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${program} ${folder}
                       COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
                       DEPENDS ${program} ${ARGN}
                       COMMENT "Generating content with ${program}")
    add_custom_target(${program}_content DEPENDS ${folder}.stamp)
    add_dependencies(orvane_archive ${program}_content)
    set_property(TARGET orvane_archive APPEND PROPERTY GENERATED_FOLDERS ${folder})
    set_property(TARGET orvane_archive APPEND PROPERTY GENERATED_STAMPS ${folder}.stamp)
endfunction()

# Sets `result` to the file that stands for `source` in the archive, and `name`, in place, to its name there.
function(orvane_convert_content source name result)
    if(source MATCHES "\\.svg$")
        cmake_path(REPLACE_EXTENSION ${name} LAST_ONLY png)
        set(converter ${RSVG_CONVERT} ${source} --output)
    elseif(source MATCHES "\\.score$")
        cmake_path(REPLACE_EXTENSION ${name} LAST_ONLY wav)
        set(converter orvane-synth ${source})
    else()
        set(${result} ${source} PARENT_SCOPE)
        return()
    endif()
    set(converted ${ORVANE_CONVERTED_CONTENT}/${${name}})
    list(GET converter 0 program)
    add_custom_command(OUTPUT ${converted}
                       COMMAND ${converter} ${converted}
                       DEPENDS ${program} ${source}
                       COMMENT "Making ${${name}}")
    set(${name} ${${name}} PARENT_SCOPE)
    set(${result} ${converted} PARENT_SCOPE)
endfunction()

# Makes the target `orvane_archive`. Each file is converted by a rule of its own, so an edit costs only that file.
function(orvane_add_archive content)
    find_program(RSVG_CONVERT rsvg-convert REQUIRED)
    find_path(QUICKSAND_FOLDER Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)

    file(GLOB_RECURSE entry_names CONFIGURE_DEPENDS RELATIVE ${content} ${content}/*)
    foreach(entry_name IN LISTS entry_names)
        orvane_convert_content(${content}/${entry_name} entry_name file)
        list(APPEND files ${file})
        string(APPEND entries "${entry_name}\t${file}\n")
    endforeach()
    foreach(font Quicksand-Medium.ttf Quicksand-Bold.ttf)
        list(APPEND files ${QUICKSAND_FOLDER}/${font})
        string(APPEND entries "Resources/Fonts/${font}\t${QUICKSAND_FOLDER}/${font}\n")
    endforeach()

    set(packing_list ${PROJECT_BINARY_DIR}/content/PackingList.txt)
    file(CONFIGURE OUTPUT ${packing_list} CONTENT "${entries}" @ONLY)

    set(archive ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/orvane.zip)
    add_custom_command(OUTPUT ${archive}
                       COMMAND orvane-pack ${archive} ${packing_list} $<TARGET_PROPERTY:orvane_archive,GENERATED_FOLDERS>
                       DEPENDS orvane-pack ${packing_list} ${files} $<TARGET_PROPERTY:orvane_archive,GENERATED_STAMPS>
                       COMMENT "Packing the app archive"
                       COMMAND_EXPAND_LISTS)
    add_custom_target(orvane_archive ALL DEPENDS ${archive})
endfunction()
