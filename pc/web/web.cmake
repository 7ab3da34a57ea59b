# The browser edition: tarnek.js and tarnek.wasm with the page beside them in web/ of the
# build folder. The game's waits yield to the browser through Asyncify; the game folder is
# kept in IndexedDB; the discs are fetched from the server as the game opens their files.
target_link_options(tarnek PRIVATE
  -sASYNCIFY=1
  -sASYNCIFY_STACK_SIZE=1048576
  -sTOTAL_STACK=4194304
  -sINITIAL_MEMORY=134217728
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1
  -sEXIT_RUNTIME=1
  -sEXPORTED_RUNTIME_METHODS=FS,callMain
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -lidbfs.js)
set_target_properties(tarnek PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web)

file(GLOB TARNEK_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/pc/web/page/*)
foreach(f ${TARNEK_PAGE_FILES})
  get_filename_component(n ${f} NAME)
  configure_file(${f} ${CMAKE_BINARY_DIR}/web/${n} COPYONLY)
endforeach()
