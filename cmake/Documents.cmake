# How the documents that the project keeps as XML sources become packages.

# qz_pack_document(TARGET FOLDER [ALL]): packs the parts below FOLDER into ${PROJECT_BINARY_DIR}/TARGET.docx, anew
# whenever one of them changes.
function(qz_pack_document target folder)
    set(output ${PROJECT_BINARY_DIR}/${target}.docx)
    file(GLOB_RECURSE parts CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    list(TRANSFORM parts PREPEND ${folder}/ OUTPUT_VARIABLE part_paths)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E tar cf ${output} --format=zip -- ${parts}
        DEPENDS ${part_paths}
        WORKING_DIRECTORY ${folder}
        VERBATIM)
    add_custom_target(${target} ${ARGN} DEPENDS ${output})
endfunction()
