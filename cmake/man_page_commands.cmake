# cmake -DPROGRAM=... -DOUTPUT=... -P man_page_commands.cmake: a help2man include file with a
# COMMANDS section that holds the --help of each command that the program's --help lists, word
# for word.
execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE overview RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()
string(REGEX REPLACE ".*\nSubcommands:\n" "" listed "${overview}")
string(REGEX MATCHALL "(^|\n)  [^ \n]+" commands "${listed}")
set(text "[COMMANDS]\n")
foreach(command IN LISTS commands)
  string(STRIP "${command}" command)
  execute_process(COMMAND "${PROGRAM}" ${command} --help
                  OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${command} --help failed: ${status}")
  endif()
  # roff takes a backslash as an escape and a line that starts with a dot as a request.
  string(REPLACE "\\" "\\e" help "${help}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
  string(APPEND text ".SS ${command}\n.nf\n${help}.fi\n")
endforeach()
if(commands STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help lists no command")
endif()
file(WRITE "${OUTPUT}" "${text}")
