# Installs the starter script and the menu entry that runs it, worked out from the prefix
# given at install time (cmake --install --prefix ...) and the install's directory layout:
#   LUMIETTA_BINDIR      where the starter goes
#   LUMIETTA_LIBEXECDIR  the programs' directory (the game's is lumietta/lumietta in it)
#   LUMIETTA_DATADIR     the pictures', maps' and music's folder
#   LUMIETTA_APPSDIR     the menu entries' folder
#   LUMIETTA_SOURCE_DIR  the source tree (dist/ holds the templates)
#   LUMIETTA_WORK        a folder to write the finished files in before installing them
# Each directory is relative to the prefix or absolute. Run by the install step.
function(full_path dir out)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

# A shell word for a folder seen from the starter: relative to the starter's own folder when
# both lie under the prefix (so that the prefix can move), else the absolute path.
function(shell_path dir out)
  full_path("${dir}" full)
  if(IS_ABSOLUTE "${dir}" OR IS_ABSOLUTE "${LUMIETTA_BINDIR}")
    set(word "${full}")
    set(lead "")
  else()
    full_path("${LUMIETTA_BINDIR}" bindir)
    file(RELATIVE_PATH word "${bindir}" "${full}")
    set(lead "\"$here\"/")
  endif()
  string(REPLACE "'" "'\\''" word "${word}")
  set(${out} "${lead}'${word}'" PARENT_SCOPE)
endfunction()

full_path("${LUMIETTA_BINDIR}" bindir)
full_path("${LUMIETTA_APPSDIR}" appsdir)
string(RANDOM LENGTH 10 run)  # two installs at once do not share their work files
set(work "${LUMIETTA_WORK}-${run}")

# --- the starter ---
shell_path("${LUMIETTA_LIBEXECDIR}/lumietta/lumietta" PROGRAM)
shell_path("${LUMIETTA_DATADIR}" DATA)
configure_file("${LUMIETTA_SOURCE_DIR}/dist/lumietta.sh.in" "${work}/lumietta" @ONLY)
file(INSTALL DESTINATION "${bindir}" TYPE PROGRAM FILES "${work}/lumietta")

# --- the menu entry: the starter by its full path, so that a prefix whose bin is not on the
# PATH (a home folder, /opt) still starts from the menu ---
set(exec "${bindir}/lumietta")
# A path with blanks or other special characters goes in double quotes; inside them the entry
# format wants " ` $ and \ escaped by a backslash, and the file itself doubles backslashes.
if(exec MATCHES "[^A-Za-z0-9/._+-]")
  string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\\\"" exec "${exec}")
  string(REPLACE "`" "\\\\`" exec "${exec}")
  string(REPLACE "$" "\\\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
set(entry_source "${LUMIETTA_SOURCE_DIR}/dist/io.github.lumietta.Lumietta.desktop")
file(READ "${entry_source}" entry)
string(FIND "${entry}" "\nExec=lumietta\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${entry_source} has no line Exec=lumietta to complete")
endif()
string(REPLACE "\nExec=lumietta\n" "\nExec=${exec}\n" entry "${entry}")
file(WRITE "${work}/io.github.lumietta.Lumietta.desktop" "${entry}")
file(INSTALL DESTINATION "${appsdir}" TYPE FILE FILES "${work}/io.github.lumietta.Lumietta.desktop")
file(REMOVE_RECURSE "${work}")
