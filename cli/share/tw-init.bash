# bash completion for tw-init: the subcommands, each one's options, report
# files (*.json) for REPORT arguments, and the formats of -T.
_tw_init() {
  local cur prev words cword
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD-1]}
  local subcommands="run stage-value show diff graph report table"

  if [ "$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=($(compgen -W "$subcommands -h --help --version" -- "$cur"))
    return 0
  fi

  local options
  case ${COMP_WORDS[1]} in
    run) options="-o --output --out-dir --tower --flash --block --kind -v --verbose --strict
                  --status-trail --force -h --help" ;;
    stage-value) options="-h --help" ;;
    show) options="--json -h --help" ;;
    diff) options="-h --help" ;;
    graph) options="-T --format -o --output -h --help" ;;
    report) options="-o --output -h --help" ;;
    table) options="--csv --tsv -o --output -h --help" ;;
    *) return 0 ;;
  esac

  case $prev in
    -o|--output) COMPREPLY=($(compgen -f -- "$cur")); return 0 ;;
    --out-dir) COMPREPLY=($(compgen -d -- "$cur")); return 0 ;;
    -T|--format) COMPREPLY=($(compgen -W "dot svg png pdf" -- "$cur")); return 0 ;;
    --tower|--flash|--block|--kind) return 0 ;;
  esac

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  else
    COMPREPLY=($(compgen -f -X '!*.json' -- "$cur") $(compgen -d -- "$cur"))
  fi
  return 0
}
complete -o filenames -F _tw_init tw-init
