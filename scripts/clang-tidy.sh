#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy on every C++ source a build compiles: the files of
# build/compile_commands.json (re-configured, not built, here), and the fuzz targets, which only a clang
# build has, from build-clang/compile_commands.json (configured, not built, by scripts/configure-clang.sh).
# Files run in parallel (nproc). Each file's result is cached, keyed by a hash of clang-tidy's version,
# every .clang-tidy, the file's compile command and its preprocessed input (comments and #defines kept,
# so NOLINT and macro names count), in build/clang-tidy-cache/ (VOLLO_TIDY_CACHE to move it).
# Diagnostics in headers are reported for the project's own folders (those git tracks C++ files in);
# for a file under modules/ only for headers under modules/, where readability-magic-numbers applies
# (modules/.clang-tidy; not to the modules' tests, benchmarks and fuzz targets).
# Fails on any error (a check listed in WarningsAsErrors, or code clang cannot compile); warnings
# (functions over 80 lines, numbers without a name) are counted, the longest functions listed.
# Prints its time.
#   scripts/clang-tidy.sh [FILE.cpp...]   only these files (a quick look while working)
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
VOLLO_EXTRA_PACKAGES="clang-tidy" scripts/setup.sh
# Configure only: a change to a CMakeLists.txt shows in the compile commands without a build.
cmake -S . -B build >/dev/null
if [ -n "$(git ls-files -- '*/fuzz/*.cpp')" ]; then
  scripts/configure-clang.sh
fi
python3 - "${VOLLO_TIDY_CACHE:-build/clang-tidy-cache}" "$(nproc 2>/dev/null || echo 2)" "$@" <<'EOF'
import collections, concurrent.futures, hashlib, json, os, re, shlex, subprocess, sys

cache_dir, jobs, only = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
root = os.getcwd()
os.makedirs(cache_dir, exist_ok=True)


def tracked(*patterns):
    out = subprocess.run(["git", "ls-files", "--", *patterns], check=True, capture_output=True, text=True)
    return out.stdout.split()


def compile_entries():
    """The first compile command of each project source, build/ before build-clang/."""
    entries = {}
    for db in ("build/compile_commands.json", "build-clang/compile_commands.json"):
        if not os.path.exists(db):
            continue
        for entry in json.load(open(db)):
            path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
            rel = os.path.relpath(path, root)
            if rel.startswith("..") or rel.split(os.sep)[0].startswith("build"):
                continue
            args = entry.get("arguments") or shlex.split(entry["command"])
            entries.setdefault(rel, (entry["directory"], args))
    return entries


def flags_of(args, source):
    """The compiler flags of a command, without the compiler, the source and the output."""
    flags, skip = [], False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c" and os.path.normpath(arg) != source and not arg.endswith(os.sep + source):
            flags.append(arg)
    return flags


entries = compile_entries()
missing = sorted(set(tracked("*.cpp")) - set(entries))
if missing:
    print("clang-tidy: no build compiles " + " ".join(missing), file=sys.stderr)
    sys.exit(1)
if only:
    entries = {os.path.normpath(f): entries[os.path.normpath(f)] for f in only}
folders = sorted({f.split("/")[0] for f in tracked("*.cpp", "*.h") if "/" in f})
everywhere = "^%s/(%s)/" % (re.escape(root), "|".join(map(re.escape, folders)))
in_modules = "^%s/modules/" % re.escape(root)
version = subprocess.run(["clang-tidy", "--version"], check=True, capture_output=True, text=True).stdout
configs = "".join(f + open(f).read() for f in tracked(".clang-tidy", "*/.clang-tidy"))


def in_module(rel):
    return rel.startswith("modules/")


def tidy(rel):
    directory, args = entries[rel]
    source = os.path.join(root, rel)
    flags = flags_of(args, source)
    command = ["clang-tidy", "--quiet", "--header-filter=" + (in_modules if in_module(rel) else everywhere)]
    if in_module(rel) and {"tests", "benchmarks", "fuzz"} & set(rel.split("/")):
        # A test's numbers are the cases it checks.
        command.append("--checks=-readability-magic-numbers")
    command += [source, "--", *flags]
    pre = subprocess.run(["clang++", *flags, "-E", "-CC", "-dD", source], cwd=directory, capture_output=True)
    key = hashlib.sha256()
    for part in (version, configs, "\0".join(command)):
        key.update(part.encode() + b"\0")
    key.update(pre.stdout + pre.stderr)
    cached = os.path.join(cache_dir, key.hexdigest())
    if pre.returncode == 0 and os.path.exists(cached):
        with open(cached) as f:
            return rel, True, json.load(f)
    run = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    result = {"rc": run.returncode, "out": run.stdout, "err": run.stderr}
    if pre.returncode == 0:
        with open(cached + ".tmp", "w") as f:
            json.dump(result, f)
        os.replace(cached + ".tmp", cached)
    return rel, False, result


diag = re.compile(r"^(/[^:]+):(\d+):(\d+): (warning|error): (.*) \[([^\]]+)\]$")
size_note = re.compile(r"^[^:]+:\d+:\d+: note: (\d+) lines including whitespace")
seen, failed, fresh, outputs = {}, [], 0, {}
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    for rel, hit, result in pool.map(tidy, sorted(entries)):
        fresh += not hit
        outputs[rel] = result
        if result["rc"] != 0:
            failed.append(rel)
        last = None
        for line in result["out"].splitlines():
            m = diag.match(line)
            if m:
                path, row, col, level, text, checks = m.groups()
                last = (os.path.relpath(path, root), int(row), int(col), checks.split(",")[0])
                if last not in seen:
                    seen[last] = {"level": level, "text": text, "lines": 0}
                continue
            m = size_note.match(line)
            if m and last and last[3] == "readability-function-size":
                seen[last]["lines"] = max(seen[last]["lines"], int(m.group(1)))

errors = sorted(k for k, d in seen.items() if d["level"] == "error")
for key in errors:
    path, row, col, check = key
    print("%s:%d:%d: error: %s [%s]" % (path, row, col, seen[key]["text"], check))
counts = collections.Counter((d["level"], k[3]) for k, d in seen.items())
print("clang-tidy: %d files (%d run, %d from the cache in %s)" % (len(entries), fresh, len(entries) - fresh, cache_dir))
for (level, check), n in sorted(counts.items()):
    print("clang-tidy: %5d %s %s" % (n, level + "s", check))
long = sorted((d["lines"], k) for k, d in seen.items() if k[3] == "readability-function-size")
if long:
    print("clang-tidy: the longest functions (lines including comments):")
    for lines, (path, row, _, _) in reversed(long[-10:]):
        print("  %5d %s:%d" % (lines, path, row))
if failed and not errors:
    # clang-tidy failed without a diagnostic of ours: show what it said.
    for rel in failed:
        print("clang-tidy: %s failed:\n%s%s" % (rel, outputs[rel]["out"][-3000:], outputs[rel]["err"][-3000:]))
if errors or failed:
    print("clang-tidy: %d errors; clang-tidy failed on %d files" % (len(errors), len(failed)))
    sys.exit(1)
EOF
echo "clang-tidy: $((SECONDS - start)) s"
