# bash completion for tw-init: the subcommands, each one's options, report
# files (*.json) for REPORT arguments, the formats of -T, the block kinds of
# --kind, and the names in the REPORT already on the command line: its
# blocks for --tower, --flash and --block and the BLOCKs of table, its
# objects for the OBJECT of show and stage-value and the BLOCK of graph
# (read with `tw-init show REPORT --blocks` or `--names`).

# The names `tw-init show REPORT $2` lists that begin with the word being
# completed, one reply each (names may hold spaces).
_tw_init_names() {
  local report=$1 list=$2 word=$3 name
  [ -n "$report" ] && [ "$report" != - ] && [ -r "$report" ] || return 0
  # The word as typed may carry a backslash or an opening quote.
  word=${word//\\/}
  word=${word#[\"\']}
  while IFS= read -r name; do
    [[ $name == "$word"* ]] && COMPREPLY+=("$name")
  done < <("${COMP_WORDS[0]}" show "$report" "$list" 2>/dev/null)
  return 0
}

_tw_init() {
  local cur prev
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD-1]}
  local subcommands="run stage-value show diff graph report table"
  COMPREPLY=()

  if [ "$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=($(compgen -W "$subcommands -h --help --version" -- "$cur"))
    return 0
  fi

  local options valued
  case ${COMP_WORDS[1]} in
    run) options="-o --output --out-dir --tower --flash --block --kind -v --verbose -q --quiet
                  --strict --status-trail --force -h --help"
         valued="-o --output --out-dir --tower --flash --block --kind" ;;
    stage-value) options="-h --help" ;;
    show) options="--json --names --blocks -h --help" ;;
    diff) options="-h --help" ;;
    graph) options="-T --format -o --output -h --help"
           valued="-T --format -o --output" ;;
    report) options="-o --output -h --help"
            valued="-o --output" ;;
    table) options="--csv --tsv -o --output -h --help"
           valued="-o --output" ;;
    *) return 0 ;;
  esac

  # The words before this one that are no option nor an option's value:
  # REPORT first, then OBJECT or BLOCK.
  local positional=() i word
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if [[ $word == -?* ]]; then
      [[ " $valued " == *" $word "* ]] && ((i++))
    else
      positional+=("$word")
    fi
  done
  local report=${positional[0]}

  case $prev in
    -o|--output) COMPREPLY=($(compgen -f -- "$cur")); return 0 ;;
    --out-dir) COMPREPLY=($(compgen -d -- "$cur")); return 0 ;;
    -T|--format) COMPREPLY=($(compgen -W "dot svg png pdf" -- "$cur")); return 0 ;;
    --kind) COMPREPLY=($(compgen -W "tower flash" -- "$cur")); return 0 ;;
    --tower|--flash|--block) _tw_init_names "$report" --blocks "$cur"; return 0 ;;
  esac

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  elif [ "${#positional[@]}" -eq 1 ] && [[ " show stage-value graph " == *" ${COMP_WORDS[1]} "* ]]; then
    _tw_init_names "$report" --names "$cur"
  elif [ "${#positional[@]}" -ge 1 ] && [ "${COMP_WORDS[1]}" = table ]; then
    _tw_init_names "$report" --blocks "$cur"
  elif [ "${#positional[@]}" -eq 0 ] || [[ " run diff " == *" ${COMP_WORDS[1]} "* ]]; then
    COMPREPLY=($(compgen -f -X '!*.json' -- "$cur") $(compgen -d -- "$cur"))
  fi
  return 0
}
complete -o filenames -F _tw_init tw-init
