# Wiring an interactor to a contestant written as shell code, for the tests'
# scripts (sourced): the contestant on the interactor's standard input and
# output, or on CMS's two FIFOs. Each sets $status to the interactor's exit
# status and leaves its standard output and error in $work/stdout and
# $work/stderr ($work is the caller's).

# A contestant of the guess-number game that finds the number by halving.
read -r -d '' guessNumberSearch <<'SH' || true
read -r n q
low=1 high=$n
while :; do
  middle=$(((low + high) / 2))
  echo "? $middle"
  read -r reply
  case $reply in
    "=") echo "! $middle"; exit 0 ;;
    "<") high=$((middle - 1)) ;;
    *) low=$((middle + 1)) ;;
  esac
done
SH

# interact <contestant code> <interactor> <args>...: through two FIFOs, each
# opened in the same order on both sides, so that neither open waits for
# the other's second one.
interact() {
  local code=$1 pipes=$work/pipes
  shift
  rm -rf "$pipes"
  mkdir "$pipes"
  mkfifo "$pipes/replies" "$pipes/queries"
  bash -c "$code" >"$pipes/replies" <"$pipes/queries" &
  local contestantPid=$!
  status=0
  "$@" <"$pipes/replies" >"$pipes/queries" 2>"$work/stderr" || status=$?
  wait "$contestantPid" 2>/dev/null || true
}

# interactCms <contestant code> <input> <manager>: CMS's wiring, the manager
# given the FIFOs from and to the contestant and the input on standard input;
# the contestant opens the second for reading first, as CMS's does.
interactCms() {
  local code=$1 input=$2 manager=$3 fifos=$work/fifos
  rm -rf "$fifos"
  mkdir "$fifos"
  mkfifo "$fifos/from" "$fifos/to"
  bash -c "exec <'$fifos/to' >'$fifos/from'; $code" &
  local contestantPid=$!
  status=0
  "$manager" "$fifos/from" "$fifos/to" <"$input" >"$work/stdout" 2>"$work/stderr" || status=$?
  wait "$contestantPid" 2>/dev/null || true
}
