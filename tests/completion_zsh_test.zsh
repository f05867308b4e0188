#!/usr/bin/env zsh
# Runs the zsh completion function with words and CURRENT set as the completion system sets
# them, compadd standing in to collect the candidates (the real one also filters them by the
# typed prefix). Usage: completion_zsh_test.zsh COMPLETION_SCRIPT VEXLO TYPE_WORDS, the last the
# program that gives the lists of the types from the tables.
script=${1:A}
vexlo=${2:A}
words=${3:A}
failures=0

compadd() {
  local arrays=0 name
  local -a out
  while (( $# )); do
    case $1 in
      --) shift; break ;;
      -a) arrays=1; shift ;;
      -S) shift 2 ;;
      *) break ;;
    esac
  done
  if (( arrays )); then for name in "$@"; do out+=("${(@P)name}"); done; else out=("$@"); fi
  print -rl -- $out
}

command_word=$vexlo
candidates() {
  local -a words
  words=($command_word "$@")
  local CURRENT=${#words}
  source $script
}

expect() {  # expected (space-separated), then the words after the command
  local expected=$1 got
  shift
  got=${(j: :)${(f)"$(candidates "$@")"}}
  if [[ $got != $expected ]]; then
    print -r -- "FAIL: vexlo $* <TAB>"$'\n'"  expected: $expected"$'\n'"  got:      $got"
    (( failures++ ))
  fi
}

expect "$($words)" ""
expect "" -lircd ""
# Every source's targets, as the table pairs them.
for source in ${=$($words)}; do
  targets=$($words $source) && expect "$targets" $source ""
done
expect "-" -raw -v2cmd ""
expect "" -commands ""
expect "0x" -v2hex -uirt ""
expect "" -uirt -pronto ""
got=$(candidates -v1cmd -v1hex "" | grep -c .)
[[ $got == 66 ]] || { print "FAIL: $got Sapien v1 names, expected 66"; (( failures++ )) }
got=$(candidates -v2cmd -v2hex "" | grep -c .)
[[ $got == 145 ]] || { print "FAIL: $got Sapien v2 names, expected 145"; (( failures++ )) }
candidates -v2cmd -v2hex "" | grep -qx D7_head_only || { print "FAIL: no D7_head_only"; (( failures++ )) }

# The names come from the vexlo the line names, typed through "~" or a relative path.
cd ${TMPDIR:-/tmp} && home=$(mktemp -d) && cd $home && mkdir bin && ln -s $vexlo bin/vexlo || exit 1
for command_word in '~/bin/vexlo' bin/vexlo ./bin/vexlo; do
  got=$(HOME=$home candidates -v1cmd -v1hex "" | grep -c .)
  [[ $got == 66 ]] || { print -r -- "FAIL: $command_word: $got Sapien v1 names, expected 66"; (( failures++ )) }
done
cd / && rm -rf $home

if (( failures )); then print "$failures zsh completion cases failed"; exit 1; fi
print "zsh completion: all cases passed"
