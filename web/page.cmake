# The game as a page: forno.js/wasm with the content and the fonts packed into forno.data,
# the persistent storage for the preferences (web/storage.js), and the page (web/index.html,
# with its loading bar) beside them. The page is ours rather than emcc's generated one:
# Debian's Emscripten 3.1.6 fails while minifying a generated page (it passes htmlmin its
# options as a nested list).
set_target_properties(forno PROPERTIES SUFFIX ".js")
set(forno_font /usr/share/fonts/truetype/comfortaa/Comfortaa)
target_link_options(
  forno PRIVATE
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/storage.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  # The fonts the desktop finds installed, at the same paths.
  "SHELL:--preload-file ${forno_font}-Regular.ttf@${forno_font}-Regular.ttf"
  "SHELL:--preload-file ${forno_font}-Bold.ttf@${forno_font}-Bold.ttf"
  -sALLOW_MEMORY_GROWTH=1
  -Wno-pthreads-mem-growth  # growing memory shared with threads is slower for JavaScript only
  -sINITIAL_MEMORY=134217728
  # Threads start at once only from a pool made before main: the art workers, the save
  # writer, the watchdog and the service stand-ins.
  -sPTHREAD_POOL_SIZE=12
  -sEXPORTED_RUNTIME_METHODS=['addRunDependency','removeRunDependency','ccall']
  # The picture downloader asks the browser's fetch (emscripten_fetch) from its worker thread.
  -sFETCH=1
  -sENVIRONMENT=web,worker)
set_property(TARGET forno APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/storage.js)
add_custom_command(TARGET forno POST_BUILD COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html
                                                   ${CMAKE_BINARY_DIR}/index.html)
