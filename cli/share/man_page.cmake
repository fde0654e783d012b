# Writes the man page of tw-init with help2man: the program's --help and
# --version, and a SUBCOMMANDS section from each subcommand's --help.
# Called at build time with -DPROGRAM=... -DOUTPUT=... -DHELP2MAN=...
set(include_file "${OUTPUT}.include")
set(text "[SUBCOMMANDS]\n")
foreach(sub run stage-value show diff graph)
  execute_process(COMMAND ${PROGRAM} ${sub} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${sub} --help failed")
  endif()
  # Lines that begin with a dot or a quote would be read as roff requests.
  string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" help "${help}")
  string(APPEND text ".SS ${sub}\n.nf\n${help}.fi\n")
endforeach()
file(WRITE ${include_file} "${text}")
execute_process(COMMAND ${HELP2MAN} --no-info --no-discard-stderr
                        "--name=preprocess process-simulator reports for plant cost estimation"
                        --include=${include_file} --output=${OUTPUT} ${PROGRAM}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help2man failed")
endif()
