#!/usr/bin/env bash
# abused_data.sh PLAYTEST: a data folder that has won levels, abused in each way that a device, a player or a
# hostile remote table can: files missing, links, pipes and folders in place of files, huge files, files that
# the game's user cannot read, a disk that is full, and remote values and downloads past every bound. After
# each, the game must win one more level on the progress it had, leave everything outside its folder as it
# was, and say in its log what was wrong. Root or not: the full disk is a small tmpfs in a mount namespace of
# its own, and an unreadable file is one that the game's user cannot pass.
set -euo pipefail
playtest=$(realpath "$1")
source "$(dirname "$0")/checks.sh"

work=$(mktemp -d)
chmod 755 "$work"
server=""
cleanup() {
  if [[ -n $server ]]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM

"$playtest" campaign --data-dir "$work/good" --levels 14 >"$work/out" 2>&1 ||
  fail "The game did not win 14 levels on an empty data folder" "$work/out"
rm "$work/good/morvane.log"

latest() { grep -ao '"LatestLevel": [0-9]*' "$1/preferences.json" | grep -o '[0-9]*$' || true; }

# What lies outside the data folder, where a link may point.
outside="$work/outside"
mkdir -p "$outside/folder"
echo "a file of the system" >"$outside/system"
echo "hello = Not the game's" >"$outside/folder/en.txt"
fingerprint() { (cd "$outside" && find . -printf '%p %y %s\n' | sort && cat ./system ./folder/*); }
before=$(fingerprint)

# play NAME FOLDER LOGGED [RUNNER...]: one more level won on the progress that FOLDER had (so the latest level
# is $expected, as on an unspoilt copy), nothing outside changed, and LOGGED (an extended pattern; none when
# empty) in the log or in what the game printed.
play() {
  local name=$1 folder=$2 logged=$3
  shift 3
  if ! timeout 300 "$@" "$playtest" campaign --data-dir "$folder" --levels 1 ${web:+--loopback-web} \
    >"$work/out" 2>&1; then
    fail "The game did not win a level with $name" "$work/out"
  fi
  local now
  now=$(latest "$folder")
  [[ $now == "$expected" ]] || fail "With $name the latest level is ${now:-missing}, not $expected" "$work/out"
  [[ $(fingerprint) == "$before" ]] || fail "With $name something outside the data folder changed" "$work/out"
  if [[ -n $logged ]]; then expect_line "With $name, the log says what was wrong" "$logged" "$folder/morvane.log" "$work/out"; fi
}

fresh() {
  rm -rf "$work/spoilt"
  cp -a "$work/good" "$work/spoilt"
}

fresh
"$playtest" campaign --data-dir "$work/spoilt" --levels 1 >"$work/out" 2>&1 ||
  fail "The game did not win one more level on an unspoilt copy" "$work/out"
expected=$(latest "$work/spoilt")

# NAME | what the log says | how the folder is spoilt, in it
cases=(
  "a missing main file|preferences.json is missing. Using the last good copy|rm preferences.json"
  "a dangling link|preferences.json is not a regular file.*Using the last good copy|rm preferences.json; ln -s '$outside/none' preferences.json"
  "a folder for the main file|preferences.json is not a regular file, and was set aside|rm preferences.json; mkdir -p preferences.json/inside"
  "a pipe for the main file|preferences.json is not a regular file|rm preferences.json; mkfifo preferences.json"
  "a huge main file|preferences.json is larger than 8 MiB|truncate -s 100G preferences.json"
  "a damaged copy|preferences.json.backup is damaged. It is made anew|echo '{' >preferences.json.backup"
)
for file in preferences.json preferences.json.backup analytics.jsonl morvane.log notifications.json \
  remote_config.json preferences.json.tmp; do
  logged="$file (are lost: it )?is not a regular file"
  [[ $file == *.tmp ]] && logged=""  # A stale temporary file is simply replaced.
  cases+=("a link from $file to a file outside|$logged|rm -f $file; ln -s '$outside/system' $file")
done
# A file of lines is appended to in place, so a second name of an outside file must not be either.
for file in analytics.jsonl morvane.log; do
  cases+=("a hard link from $file to a file outside|$file has other names|rm -f $file; ln '$outside/system' $file")
done
cases+=("a link from Languages to a folder outside|Languages is not a folder|rm -r Languages; ln -s '$outside/folder' Languages")
for file in analytics.jsonl morvane.log notifications.json remote_config.json Languages/en.txt; do
  cases+=("a pipe for $file|${file#*/} (are lost: it )?is not a regular file|rm -f $file; mkfifo $file")
  cases+=("a folder for $file|${file#*/} (are lost: it )?is not a regular file|rm -f $file; mkdir -p $file/inside")
done
cases+=(
  "a huge notifications.json|notifications.json are lost: it is larger than 1 MiB|truncate -s 100G notifications.json"
  "a huge remote_config.json|remote_config.json is larger than 4 MiB|truncate -s 100G remote_config.json"
  "a huge language file|en.txt is larger than 1 MiB|truncate -s 100G Languages/en.txt"
)
for each in "${cases[@]}"; do
  IFS='|' read -r name logged spoil <<<"$each"
  fresh
  (cd "$work/spoilt" && eval "$spoil")
  play "$name" "$work/spoilt" "$logged"
done

# Files that the game's user cannot read. No permission stops a process that holds capabilities, so as root the
# game runs without any.
powerless=()
((EUID == 0)) && powerless=(setpriv --inh-caps=-all --ambient-caps=-all --bounding-set=-all)
for file in preferences.json notifications.json; do
  fresh
  chmod 000 "$work/spoilt/$file"
  play "$file unreadable to its user" "$work/spoilt" "$file.*cannot be read: Permission denied" "${powerless[@]}"
done

# --- Values of the wrong type, a store cut short, a file that grows to the limit, a remote wait that never
# ends, and a log or journal that cannot be opened. ---
# A saved level that is not one: the copy's is used, and kept in both copies.
for value in '"14"' '"five"' -3 1e308 9223372036854775808 null '[14]'; do
  for keys in CurrentLevel LatestLevel "CurrentLevel LatestLevel"; do
    fresh
    for key in $keys; do sed -i -E "s/\"$key\": [0-9]+/\"$key\": $value/" "$work/spoilt/preferences.json"; done
    play "$keys saved as $value" "$work/spoilt" \
      "\"(${keys// /|})\" (cannot be read( as a number|: )|is a number written as a text)"
    copied=$(grep -ao '"LatestLevel": [0-9]*' "$work/spoilt/preferences.json.backup" | grep -o '[0-9]*$' || true)
    [[ $copied == "$expected" ]] ||
      fail "With $keys saved as $value the latest level in preferences.json.backup is ${copied:-missing}, not $expected" \
        "$work/out"
  done
done
# A notification store that is not Base64 is made anew, as a damaged one is.
fresh
sed -i -E 's/^\{$/{\n  "Wendrel": "cut*short",/' "$work/spoilt/preferences.json"
play "a notification store that is not Base64" "$work/spoilt" "Error raised at deserialization process"
expect_line "With a notification store that is not Base64, the notifications start" "\[Wendrel\] Initialization completed" \
  "$work/spoilt/morvane.log"
# Preferences grown to the limit: the largest value gives way, and the next launch reads them.
fresh
for file in preferences.json preferences.json.backup; do
  room=$((8 * 1024 * 1024 - $(stat -c %s "$work/spoilt/$file")))
  ROOM=$room perl -i -pe 'print qq(  "junk": ") . ("x" x ($ENV{ROOM} - 14)) . qq(",\n) if $. == 2' "$work/spoilt/$file"
done
play "preferences grown to 8 MiB" "$work/spoilt" 'The preference "junk" is left out'
expected=$((expected + 1))
play "preferences grown to 8 MiB, the launch after" "$work/spoilt" ""
expected=$((expected - 1))
no_line "The preferences grown to 8 MiB were read back" "There is no good copy" "$work/spoilt/morvane.log"
# An app-open wait far past any sense, with ads off: the start-up goes on at once, and after the file is gone.
fresh
echo '{"showAppOpenAd": true, "appOpenAdWaitDurationAtStart": 3000000, "adsEnabled": false}' \
  >"$work/spoilt/remote_config.json"
play "an endless app-open wait" "$work/spoilt" '"appOpenAdWaitDurationAtStart" is above its ceiling of 10'
rm "$work/spoilt/remote_config.json"
expected=$((expected + 1))
play "an endless app-open wait, once cached" "$work/spoilt" ""
expected=$((expected - 1))
# A log or a journal that its user cannot open is named in the other, or on the terminal.
for file in analytics.jsonl morvane.log; do
  fresh
  touch "$work/spoilt/$file"
  chmod 000 "$work/spoilt/$file"
  play "$file unopenable to its user" "$work/spoilt" "$file cannot be opened: Permission denied" "${powerless[@]}"
done
# --- End of that block. ---

# Hostile remote values: a hundred thousand keys, a text far past any table, a poll of every frame, and a
# first poll that never comes.
fresh
{
  printf '{"bannerRevenuePollInterval": 0, "bannerInitialPollDelay": 3000000, "AllLevelOrders": "'
  head -c 1000000 /dev/zero | tr '\0' 'x'
  printf '"'
  seq 1 100000 | sed 's/.*/, "key&": "value &"/'
  printf '}\n'
} >"$work/spoilt/remote_config.json"
play "hostile remote values" "$work/spoilt" '"bannerRevenuePollInterval": The remote value of "bannerRevenuePollInterval" is below its floor'
expect_line "With hostile remote values, the log refuses the long remote text" \
  'The remote value of "AllLevelOrders" is longer than 256 KiB' "$work/spoilt/morvane.log"
[[ $(stat -c %s "$work/spoilt/preferences.json") -lt 1000000 ]] || fail "The remote text went into the preferences"
polls=$(grep -ac 'MULTIBANNERAD\] POLL!' "$work/spoilt/morvane.log" || true)
[[ $polls -lt 20 ]] || fail "The banners were polled $polls times in one level"
expect_line "With hostile remote values, the log refuses a first banner poll that never comes" \
  'The remote value of "bannerInitialPollDelay" is above its ceiling of 600' "$work/spoilt/morvane.log"

# A table within its size whose value nests deep, each level beside a second member: writing the value out
# again must take memory in proportion to it, not to it times its depth.
fresh
perl -e 'print q({"AllLevelOrders": ), q({"b": 0, "a": ) x 60, "[", "1," x 1500000, "1]", "}" x 60, "}\n"' \
  >"$work/spoilt/remote_config.json"
play "a deep remote value" "$work/spoilt" 'The remote value of "AllLevelOrders" is longer than 256 KiB' \
  prlimit --as=2000000000

fresh
head -c 50000000 /dev/zero | tr '\0' ' ' >"$work/spoilt/remote_config.json"
play "a remote table of 50 MB" "$work/spoilt" "remote_config.json is larger than 4 MiB"

# Downloads from a server on this machine: pictures of 30 MB, one that is no picture, and more than a card
# can show. A stray download, as a killed launch leaves it, goes too.
picture=$(find "$work/good" -maxdepth 1 -regextype egrep -regex '.*/[0-9a-f-]{36}' -size -100k | head -n 1)
[[ -n $picture ]] || fail "The campaign of 14 levels left no promotion picture under 100 KiB in $work/good to serve"
perl -MIO::Socket::INET -e '
  my $server = IO::Socket::INET->new(LocalAddr => "127.0.0.1", LocalPort => 0, Listen => 64, ReuseAddr => 1)
    or die "no socket: $!";
  open(my $picture, "<:raw", $ARGV[0]) or die; my $bytes = do { local $/; <$picture> };
  $| = 1; print $server->sockport, "\n";
  $SIG{CHLD} = "IGNORE"; $SIG{PIPE} = "IGNORE";
  while (my $client = $server->accept) {
    if (fork == 0) {
      my ($path) = (<$client> // "") =~ m{^GET (\S+)};
      while (my $line = <$client>) { last if $line =~ /^\r?\n$/ }
      my $body = $path =~ m{^/picture/} ? $bytes : $path =~ m{^/junk} ? "<html>no picture</html>" : undef;
      my $length = defined $body ? length $body : 30_000_000;
      print $client "HTTP/1.1 200 OK\r\nContent-Length: $length\r\nConnection: close\r\n\r\n";
      if (defined $body) { print $client $body } else { print $client "x" x 65536 for 1 .. 458 }
      exit 0;
    }
    close $client;
  }' "$picture" >"$work/port" &
server=$!
for _ in $(seq 100); do [[ -s $work/port ]] && break; sleep 0.1; done
[[ -s $work/port ]] || fail "The picture server did not say its port within 10 s"
base="http://127.0.0.1:$(cat "$work/port")"
urls="\"$base/junk\""
for n in $(seq 20); do urls+=", \"$base/huge/$n\""; done
for n in $(seq 40); do urls+=", \"$base/picture/$n\""; done
fresh
stray=0b7d3c1e-52a4-4f1e-9c3a-1d2e3f4a5b6c
cp "$picture" "$work/spoilt/$stray"
cat >"$work/spoilt/remote_config.json" <<EOF
{"crossPromoData": {"PinnedPromoId": "a", "Promos": {"a": {"title": "A", "localImagePath": "promos/rewindle",
  "hrImages": [$urls], "mrImages": [], "lrImages": []}}}}
EOF
web=1
play "downloads past every bound" "$work/spoilt" "Couldn't download $base/huge/1: The answer is larger than"
web=""
expect_line "With downloads past every bound, the log says that the page is no picture" \
  "Couldn't download $base/junk: it is no picture" "$work/spoilt/morvane.log"
# A file of the download's form that the game did not begin is the player's.
cmp -s "$work/spoilt/$stray" "$picture" || fail "A file that the player put into the folder was deleted"
# The records of a copied folder name the files of the first, so only the files that are new count.
new_downloads() {
  find "$work/spoilt" -maxdepth 1 -regextype egrep -regex '.*/[0-9a-f-]{36}' "$@" |
    while read -r file; do [[ -e $work/good/$(basename "$file") ]] || echo "$file"; done
}
downloads=$(new_downloads | wc -l)
[[ $downloads -ge 1 && $downloads -le 32 ]] || fail "$downloads pictures were kept"
[[ -z $(new_downloads -size +4M) ]] || fail "A picture of more than 4 MiB was kept"
for kept in $(new_downloads); do
  cmp -s "$kept" "$picture" || fail "$kept is not the picture that was served"
done

# A disk that is full: the log, the journal and the downloads give way to the save, and leave no half line. The
# disk is a small tmpfs in a mount namespace of this script's own, which takes the mount with it at the end.
full_disk() {
  small="$work/small"
  roomy="$work/roomy"
  mkdir "$small" "$roomy"
  mount -t tmpfs -o size=300k tmpfs "$small"
  cp -a "$work/good/preferences.json" "$work/good/preferences.json.backup" "$work/good/Languages" "$small/"
  cp -a "$small/." "$roomy/"
  for launch in 1 2 3 4 5 6; do
    "$playtest" campaign --data-dir "$roomy" --levels 1 >"$work/out" 2>&1 ||
      fail "The game did not win a level on a roomy disk, launch $launch" "$work/out"
    expected=$(latest "$roomy")
    play "a full disk, launch $launch" "$small" ""
  done
  for file in "$small"/analytics.jsonl "$small"/morvane.log; do
    [[ ! -s $file || $(tail -c 1 "$file" | od -An -c | tr -d ' ') == '\n' ]] || fail "$file ends with half a line"
  done
  if [[ -e $small/analytics.jsonl ]]; then
    local cut
    cut=$(grep -av '^{.*}$' "$small/analytics.jsonl" || true)
    [[ -z $cut ]] || fail "On a full disk, the journal holds lines cut short:
$cut"
  fi
  umount "$small"
}
fresh
namespace=(unshare --mount)
((EUID == 0)) || namespace=(unshare --user --map-root-user --mount)
disk="and on a full disk"
mkdir "$work/probe"
if ! refusal=$("${namespace[@]}" mount -t tmpfs -o size=4k tmpfs "$work/probe" 2>&1); then
  ((EUID != 0)) || fail "Root was refused a mount namespace for the full disk: $refusal"
  echo "Skipped: a full disk. This machine gives no user a mount namespace of its own: $refusal"
  disk="but not on a full disk (skipped)"
else
  "${namespace[@]}" bash -c "set -euo pipefail; $(declare -f); $(declare -p work playtest outside before rerun); full_disk" ||
    exit
fi
echo "The abused data folder kept its progress in each of ${#cases[@]} cases, with files that its user cannot read," \
  "with hostile remote values and downloads, $disk"
