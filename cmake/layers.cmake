function(sources_in folder result)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# add_layer(NAME [BELOW]) makes a library of src/NAME that stands on the layer BELOW. Its include path holds a link to
# its own folder and nothing else of src/, so an include of a later layer does not compile.
function(add_layer name)
    sources_in(src/${name} sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set(include ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${include})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${include}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
