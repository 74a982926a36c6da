#!/usr/bin/env bash
# Fails when code outside the file readers and writers can reach a record field by its number.
#
# The compiler does most of the work: a record's int array is private to IntRecord; the rules
# reach it only through a record's Field (or a ranged helper that names its run and checks its
# items), and by number only through raw()/ints(), which take an IntPass that only RecordCodec
# (src/files/record_codec.h) can make. This script is the backstop for what the compiler
# cannot refuse. It reads the code with comments and string literals blanked, a whole file at
# a time (so a form split over lines is found), and reports:
#   1. the codec outside the readers and writers: an include of record_codec.h however spelt,
#      an include through a macro, the name RecordCodec, or "record_codec.h" in a macro;
#   2. a record field made from a number or a variable: static_cast, reinterpret_cast,
#      const_cast or bit_cast to a Field, a functional cast Field(k), a brace Field{k}, a C
#      cast (Field)k, with scopes, `typename` and line breaks anywhere in them; a cast to a
#      decltype; an alias of a Field type (a cast through it would hide the Field); a generic
#      enum helper (a template casting to its own type parameter);
#   3. an IntPass named outside int_record.h and record_codec.h (a bit_cast could forge one);
#   4. a record copied out by AppendTo, but for the power table's inputs (the copy could be
#      indexed by number);
#   5. the int array itself reached past the names: a member pointer, the address of a field
#      (pointer arithmetic from it reaches its neighbours), memcpy/memmove/memset and
#      reinterpret_cast outside the few places that copy plain buffers;
#   6. a ranged helper of a record's layout given a bare number (any spelling of a literal:
#      season(3), season(0x3), option(16), rating(0)) or a named int constant (rating(kDrive)):
#      name the field, or loop over the run.
# Prints every offending line as file:line:text and exits 1; exits 0 when clean.
#
# Usage: scripts/check_fields.sh [source folder, default src]
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-src}"
root="${root%/}"

# The readers and writers that walk records int by int: the data-file record codec, the saved
# game, the universe files, the draft export, the table views and dumps, and the command line's
# plan ints (its plan dump and numbered plan editor).
codecs=(
  files/data_file.h
  files/saved_game.cpp
  files/universe_files.cpp
  files/draft_export.cpp
  shell/league_views.cpp
  files/league_tables.cpp
  cli/plan_ints.cpp
  files/record_layouts.h
)
# The headers that define the records and their passes: each owns its own layout.
record_headers=(
  engine/int_record.h
  engine/league_header.h
  engine/history_records.h
  engine/player_record.h
  engine/recruit_record.h
  engine/schedule_record.h
  engine/school_record.h
  engine/staff_record.h
  engine/team_plan_record.h
  files/record_codec.h
)
# The one rule that copies records out whole: the power table compares such copies as a key.
append_users=(engine/league_engine_power.cpp)
# The places that copy plain buffers byte by byte, none of them a record: the power tiers'
# packed words, the game state's fresh copy, the data-file buffer, the saved-game list's bytes,
# the commit record's hash of a file's bytes.
byte_copiers=(engine/power_tiers.h sim/game_setup.cpp files/data_file.cpp files/saved_game_list.cpp
              files/atomic_file.cpp)

status=0
mapfile -t files < <(find "$root" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | sort)

# Drops the lines of files in the given list (relative to root) from file:line:text on stdin.
drop_listed() {
  local line file keep c
  while IFS= read -r line; do
    file="${line%%:*}"
    keep=1
    for c in "$@"; do
      [ "$file" = "$root/$c" ] && keep=0
    done
    [ $keep -eq 1 ] && printf '%s\n' "$line"
  done
  return 0
}

# Runs one named rule of the scanner below over every file; prints file:line:text per hit.
scan() {
  [ ${#files[@]} -eq 0 ] && return 0
  perl - "$1" "${files[@]}" <<'PERL'
use strict;
use warnings;
my $rule = shift @ARGV;
my $id = qr/[A-Za-z_][A-Za-z0-9_]*/;
my $scope = qr/(?:\s*typename\s+)?(?:\s*$id\s*(?:<[^<>;]*>)?\s*::)*\s*/;  # optional typename and Scope:: prefixes
my $field = qr/${scope}Field\b/;
# Ranged helpers of the records' layouts: each indexes a run of a record by an item number.
# (The unnamed runs, such as the earlier seasons' and the courses' slots, are left out.)
my $helpers = qr/(?:stat|season|opponent_stat|figure|option|rating|style|skill|coach_style|
                    development|potential|attribute|time_share|seat_price|reference_price|
                    prestige_draw|regional_value|department_value|department_second|course_value|
                    post|slot|run_percent|finesse_run_percent|run_expectation|pass_distance|
                    run_direction|coverage|blitz_share)/x;
# The record types, whose members a member pointer could reach.
my $records = qr/(?:IntRecord|\w*Record|MailEntry|ScheduleEntry|AwardsEntry|TeamStaffSlots|CLeagueHeader|
                    PlayersOfWeekRow|ScheduleRequestRow|SchoolFileRow)/x;
my $number = qr/[-+]?\s*(?:0[xX][0-9A-Fa-f']+|0[bB][01']+|[0-9][0-9']*)[uUlL]*/;
my %rules = (
    codec_include => [qr/^[ \t]*#[ \t]*include\s*(?:[<"][^">\n]*record_codec\.h|$id)/m],
    codec_named => [qr/\bRecordCodec\b|record_codec\.h/],
    forged => [
        qr/\b(?:static_cast|reinterpret_cast|const_cast|bit_cast)\s*<$field\s*>/,
        qr/(?<![A-Za-z0-9_])(?<!enum\s)(?<!class\s)(?<!struct\s)$field\s*[({]/,
        qr/\(\s*$field\s*\)\s*[-+(A-Za-z0-9_]/,
        qr/\b(?:static_cast|reinterpret_cast|bit_cast)\s*<\s*(?:$id\s*::\s*)*decltype\b/,
        qr/\bdecltype\s*\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\)\s*[({]/,
        qr/\busing\s+$id\s*=\s*$field\s*;/,
        qr/\btypedef\b[^;]*\bField\s+$id\s*;/,
        qr/\busing\s+$id\s*=\s*decltype\b/,
    ],
    pass => [qr/(?<![A-Za-z0-9_])IntPass(?![A-Za-z0-9_])/],
    append => [qr/(?<![A-Za-z0-9_])AppendTo(?![A-Za-z0-9_])/],
    array => [
        qr/\b$records\s*(?:<[^<>;]*>)?\s*::\s*\*/,          # a member pointer into a record
        qr/&\s*(?:$id\s*(?:<[^<>;]*>)?\s*::\s*)+v\b/,       # &Record::v
        qr/(?:^|[=(,{;?:!]|\breturn)\s*&\s*\(?\s*[\w.\->()*]*?\[\s*(?:$id\s*::\s*)+[A-Z]\w*\s*\]/m,
        qr/(?:^|[=(,{;?:!]|\breturn)\s*&\s*\(?\s*[\w.\->()*\[\]]*?\.\s*$helpers\s*\(/m,
        qr/\bstd::addressof\s*\(/,
    ],
    bytes => [qr/\b(?:mem(?:cpy|move|set)|reinterpret_cast)\b/],
    numbered => [qr/(?<![A-Za-z0-9_])$helpers\s*\(\s*(?:$number|k[A-Z]\w*)\s*\)/],
);
# Generic enum helpers: a template casting a value to one of its own type parameters.
sub enum_helpers {
    my ($text) = @_;
    my @hits;
    while ($text =~ /template\s*<([^<>]*(?:<[^<>]*>[^<>]*)*)>/g) {
        my $params = $1;
        my $from = pos($text);
        for my $name ($params =~ /(?:typename|class)\s+($id)/g) {
            my $body = substr($text, $from, 4000);
            if ($body =~ /\b(?:static_cast|bit_cast)\s*<\s*$name\s*>|(?<![\w:])$name\s*\{\s*[\w(]/) {
                push @hits, $from + $-[0];
            }
        }
    }
    return @hits;
}
for my $file (@ARGV) {
    open(my $fh, '<', $file) or next;
    local $/;
    my $text = <$fh>;
    close $fh;
    my @lines = split /\n/, $text, -1;
    # Blank comments and the insides of string and character literals, keeping line breaks.
    $text =~ s{(//[^\n]*)|(/\*.*?\*/)|("(?:[^"\\\n]|\\.)*")|('(?:[^'\\\n]|\\.)*')}{
        my $m = $&;
        if (defined $3 || defined $4) { my $q = substr($m, 0, 1); $q . (' ' x (length($m) - 2)) . $q }
        else { (my $k = $m) =~ s/[^\n]/ /g; $k }
    }gse;
    # An include keeps its quoted name: the codec rule needs it.
    if ($rule eq 'codec_include' || $rule eq 'codec_named') {
        my @kept = split /\n/, $text, -1;
        for my $i (0 .. $#kept) {
            $kept[$i] = $lines[$i] if $lines[$i] =~ /^\s*#\s*(?:include|define)\b/;
        }
        $text = join("\n", @kept);
    }
    my %seen;
    my @starts;
    if ($rule eq 'enum_helper') {
        @starts = enum_helpers($text);
    } else {
        for my $re (@{ $rules{$rule} }) {
            while ($text =~ /$re/g) {
                push @starts, $-[0];
                pos($text) = $-[0] + 1 if $+[0] == $-[0];
            }
        }
    }
    for my $at (sort { $a <=> $b } @starts) {
        my $before = substr($text, 0, $at);
        my $n = ($before =~ tr/\n//) + 1;
        next if $seen{$n}++;
        print "$file:$n:$lines[$n - 1]\n";
    }
}
PERL
}

report() {
  local title="$1" found="$2"
  if [ -n "$found" ]; then
    echo "$title"
    echo "$found"
    status=1
  fi
}

report "Only the file readers and writers may include files/record_codec.h or name RecordCodec (name the field instead):" \
  "$( { scan codec_include; scan codec_named; } | sort -t: -k1,1 -k2,2n -u | drop_listed "${codecs[@]}" "${record_headers[@]}")"

report "Record fields made from a number or a variable (name the field in its record header):" \
  "$( { scan forged; scan enum_helper; } | sort -t: -k1,1 -k2,2n -u | drop_listed "${record_headers[@]}" "${codecs[@]}")"

report "An IntPass outside the record codec (only RecordCodec makes one):" \
  "$(scan pass | drop_listed "${record_headers[@]}" "${codecs[@]}")"

report "A record copied out by AppendTo (read its fields by name):" \
  "$(scan append | drop_listed "${record_headers[@]}" "${append_users[@]}")"

report "A record's ints reached past their names (a member pointer, a field's address, a byte copy):" \
  "$( { scan array; scan bytes | drop_listed "${byte_copiers[@]}"; } | sort -t: -k1,1 -k2,2n -u |
      drop_listed "${record_headers[@]}" "${codecs[@]}")"

report "A ranged helper given a bare number or an int constant (name the field, or loop over the run):" \
  "$(scan numbered | drop_listed "${record_headers[@]}" "${codecs[@]}")"

[ $status -eq 0 ] && echo "check_fields: record fields are reached by name outside the file readers and writers"
exit $status
