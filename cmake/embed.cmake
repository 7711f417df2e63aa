# Turns binary files into one C++ source that the program looks up by name
# (file name without extension), so the form data travels inside the executable.
function(embed_files out files)
  set(script ${CMAKE_BINARY_DIR}/embed_run.cmake)
  file(WRITE ${script} [=[
string(REPLACE "|" ";" FILES "${FILES}")
set(body "// Generated from app/form_data: do not edit.\n#include \"media/form_data.h\"\n#include <cstring>\nnamespace {\n")
set(table "")
set(i 0)
foreach(f IN LISTS FILES)
  get_filename_component(name ${f} NAME_WE)
  file(READ ${f} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR n "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  string(APPEND body "const unsigned char blob${i}[] = {${hex}0};\n")
  string(APPEND table "  {\"${name}\", blob${i}, ${n}},\n")
  math(EXPR i "${i} + 1")
endforeach()
string(APPEND body "struct Entry { const char* name; const unsigned char* data; unsigned long size; };\nconst Entry entries[] = {\n${table}  {nullptr, nullptr, 0}\n};\n}\n")
string(APPEND body "std::span<const unsigned char> form_data(std::string_view name) {\n  for (const Entry* e = entries; e->name; ++e)\n    if (name == e->name) return {e->data, e->size};\n  return {};\n}\n")
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
]=])
  string(REPLACE ";" "|" joined "${files}")
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${joined}" -DOUT=${out} -P ${script}
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/embed.cmake
    COMMENT "Embedding the form data" VERBATIM)
endfunction()
