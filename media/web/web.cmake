# The game as a web page (emcmake cmake, from tools/web/build.sh): the same sources as the
# desktop's, with the page's platform in place of SDL's window, the bundled face in place of
# fontconfig, CP932 from tables and FluidSynth from the page's synthesiser module.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(JPEG REQUIRED)

set(LUMIETTA_WEB_TABLES "" CACHE PATH "Folder with cp932_decode.bin and cp932_encode.bin")
include(cmake/embed.cmake)
file(GLOB FORM_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/form_data/*.sdib ${CMAKE_SOURCE_DIR}/app/form_data/*.wav)
list(APPEND FORM_DATA ${LUMIETTA_WEB_TABLES}/cp932_decode.bin ${LUMIETTA_WEB_TABLES}/cp932_encode.bin)
embed_files(${CMAKE_BINARY_DIR}/form_data.cpp "${FORM_DATA}")

# The page keeps SDL's sound device and the desktop's pad dead zone from media/sdl/; it has
# its own SoundFont.
file(GLOB GAME_SOURCES CONFIGURE_DEPENDS media/*.cpp app/*.cpp maze/*.cpp story/*.cpp battle/*.cpp sound/*.cpp
  media/web/*.cpp media/sdl/sdl_audio.cpp media/sdl/sdl_platform_pad.cpp)
# What the page does its own way: fontconfig, iconv; and the desktop's entry.
list(FILTER GAME_SOURCES EXCLUDE REGEX ".*/(app/main|media/font_file|media/cp932_iconv)\\.cpp$")

add_executable(lumietta ${GAME_SOURCES} ${CMAKE_BINARY_DIR}/form_data.cpp)
target_include_directories(lumietta PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/media/web/include)
target_compile_options(lumietta PRIVATE -Wall -Wextra)
target_compile_definitions(lumietta PRIVATE LUMIETTA_VERSION="${PROJECT_VERSION}")
target_link_libraries(lumietta PRIVATE SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static
  JPEG::JPEG)
set_target_properties(lumietta PROPERTIES SUFFIX ".js")
# SDL's sound in the page calls these library functions of emscripten's; named in a file,
# since a build tool would take their "$" for its own.
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
# ASYNCIFY lets the game's waits block as they do on the desktop while the browser gets its
# turns; MODULARIZE keeps the game's module apart from the synthesiser's, which takes the
# global name Module.
target_link_options(lumietta PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sMODULARIZE -sEXPORT_NAME=LumiettaGame
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,lengthBytesUTF8
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json
  --preload-file ${LUMIETTA_WEB_DATA}@/)
