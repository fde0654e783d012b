# Writes the man page of tw-init with help2man: the program's --help and
# --version, a SUBCOMMANDS section from each subcommand's --help, and the
# sections EXAMPLES, EXIT STATUS, FILES and SEE ALSO below.
# Called at build time with -DPROGRAM=... -DOUTPUT=... -DHELP2MAN=...
set(include_file "${OUTPUT}.include")
set(text "[SUBCOMMANDS]\n")
foreach(sub run stage-value show diff graph report table)
  execute_process(COMMAND ${PROGRAM} ${sub} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${sub} --help failed")
  endif()
  # Lines that begin with a dot or a quote would be read as roff requests.
  string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" help "${help}")
  string(APPEND text ".SS ${sub}\n.nf\n${help}.fi\n")
endforeach()
string(APPEND text [=[
[EXAMPLES]
.TP
.B tw-init run case1.json
Preprocess the blocks that case1.json lists and write case1.out.json beside it.
.TP
.B tw-init run case1.json \-\-tower T\-101 \-\-flash V\-210 \-o out.json \-\-strict
Preprocess two named blocks; exit 1 when either gives a message or warning.
.TP
.B tw-init run a.json b.json \-\-out\-dir out/ \-q
Preprocess two reports into out/a.out.json and out/b.out.json, printing only warnings and errors.
.TP
.B tw-init stage-value case1.json T\-101 \(dqSTAGE PRESSURE\(dq 12
Print the pressure of stage 12 of T\-101 with its units.
.TP
.B tw-init diff case1.json case1.out.json
Show the slots the run added, changed and removed.
.TP
.B tw-init graph case1.out.json T\-101 \-T svg \-o T\-101.svg
Draw the preprocessed column (with Graphviz's dot).
.TP
.B tw-init report case1.out.json
Write case1.out.html, the page of the run: each block's summary, picture, streams and profiles.
.TP
.B tw-init table case1.out.json T\-101 \-\-csv \-o T\-101.csv
Write the streams the run created for T\-101 as a table for a spreadsheet.
[EXIT STATUS]
.TP
.B 0
Done; for run also with messages and warnings, unless \-\-strict.
.TP
.B 1
A finding: run \-\-strict and a block was not preprocessed or gave a message or warning; diff and the reports differ; stage-value and the value is not in the report (nothing is printed).
.TP
.B 2
Bad usage (an unknown subcommand, an output that is one of the inputs), a named block that is not in the report, or a report that cannot be read or is empty.
.TP
.B 3
The output, or standard output, could not be written, or it is read-only and \-\-force is not given.
.TP
.B 129, 130, 143
run ended by SIGHUP, SIGINT or SIGTERM; the output being written is left as it was.
[FILES]
.TP
.I REPORT.out.json
The output of run beside REPORT.json, unless \-o or \-\-out\-dir says otherwise.
.TP
.I .OUT.tmp\-PID\-XXXXXX
The temporary file in the folder of OUT that run writes and renames into place when it is complete; a later run removes one that kill \-9 left.
.TP
.I share/bash\-completion/completions/tw\-init
The bash completion of the subcommands, options, report files and the names in a report.
[SEE ALSO]
.BR dot (1)
for the formats of graph \-T. The guide to the command line and the report format: docs/cli.md and docs/report-format.md in the tw_init sources.
]=])
file(WRITE ${include_file} "${text}")
execute_process(COMMAND ${HELP2MAN} --no-info --no-discard-stderr
                        "--name=preprocess process-simulator reports for plant cost estimation"
                        --include=${include_file} --output=${OUTPUT} ${PROGRAM}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help2man failed")
endif()
