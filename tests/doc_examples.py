"""Every transcript of the README, of the pages of doc/ and of the man page's EXAMPLES, run and
compared with the output it shows.

A transcript is a block of lines whose commands begin with "$ " (in the man page, "$ \\fB...\\fP"
between .EX and .EE); the lines after a command, up to the next, are what it writes on standard
output and standard error together. "…" in a line (in the man page "...") stands for any text
there, and a line of "…" alone for any lines: that is where an output is shortened. Spaces and a
carriage return at the end of a line are not compared (a Pronto text ends with a space and a
sendir command with a carriage return, which no page shows). A block
without a "$ " line is a file to paste or a build command that CI runs as it stands; it is not
run here. The transcripts of one document run one after another in one folder, in which the
test's library files lie (tests/data/libraries) and the device tools are stand-ins (devices/):
mode2, ir-ctl --receive and mosquitto_sub write a capture or a learned code of walk_forward,
mosquitto_pub and irsend take their operands and say nothing.

Usage: doc_examples.py VEXLO_DIR SOURCE_DIR MAN_PAGE TYPE_WORDS
"""
import os, re, shutil, subprocess, sys, tempfile

vexlo_dir, source, man_page, type_words = sys.argv[1:5]
here = os.path.dirname(os.path.abspath(__file__))

def markdown_transcripts(path):
    blocks, block, fenced = [], None, False
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if line.startswith("```"):
            if fenced:
                blocks.append(block)
            fenced, block = not fenced, []
            continue
        if fenced:
            block.append((number, line))
    return [b for b in blocks if any(text.startswith("$ ") for _, text in b)], "…"

def roff_text(line):
    for escape, text in (("\\fB", ""), ("\\fP", ""), ("\\fI", ""), ("\\fR", ""), ("\\&", ""), ("\\-", "-"),
                         ("\\(aq", "'"), ("\\(dq", '"'), ("\\(mc", "µ"), ("\\('e", "é"), ("\\e", "\\")):
        line = line.replace(escape, text)
    return line

def man_transcripts(path):
    blocks, block, section = [], None, ""
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if line.startswith(".SH"):
            section = line[3:].strip().strip('"')
        if section != "EXAMPLES":
            continue
        if line == ".EX":
            block = []
        elif line == ".EE":
            blocks.append(block)
            block = None
        elif block is not None:
            block.append((number, roff_text(line)))
    return [b for b in blocks if any(text.startswith("$ ") for _, text in b)], "..."

def matches(expected, got, wildcard):
    """Whether the lines got are the lines expected, each wildcard standing for any text."""
    if not expected:
        return not got
    if expected[0] == wildcard:
        return any(matches(expected[1:], got[k:], wildcard) for k in range(len(got) + 1))
    if not got:
        return False
    pattern = ".*".join(re.escape(piece) for piece in expected[0].split(wildcard))
    return re.fullmatch(pattern, got[0], re.S) is not None and matches(expected[1:], got[1:], wildcard)

def run_document(name, transcripts, wildcard, commands_seen):
    failures = 0
    folder = tempfile.mkdtemp()
    try:
        for file in os.listdir(os.path.join(here, "data", "libraries")):
            shutil.copy(os.path.join(here, "data", "libraries", file), folder)
        env = dict(os.environ, PATH=os.path.join(here, "docs", "devices") + os.pathsep + vexlo_dir + os.pathsep + os.environ["PATH"],
                   LC_ALL="C.UTF-8", VEXLO_DEVICE_DATA=os.path.join(here, "docs"))
        for block in transcripts:
            steps = []
            for number, text in block:
                if text.startswith("$ "):
                    steps.append((number, text[2:], []))
                elif steps:
                    steps[-1][2].append(text.rstrip(" "))
            for number, command, expected in steps:
                commands_seen.append(command)
                run = subprocess.run(["bash", "-c", "{ " + command + "\n} 2>&1"], cwd=folder, env=env, capture_output=True, timeout=30)
                got = [line.rstrip(" \r") for line in run.stdout.decode("utf-8", "backslashreplace").split("\n")]
                if got and got[-1] == "":
                    got.pop()
                while expected and expected[-1] == "":
                    expected.pop()
                if not matches(expected, got, wildcard):
                    failures += 1
                    print(f"FAIL: {name}:{number}: $ {command}")
                    print("  shown:   " + "\n           ".join(expected))
                    print("  written: " + "\n           ".join(got[:12]))
    finally:
        shutil.rmtree(folder)
    return failures

documents = [("README.md", markdown_transcripts(os.path.join(source, "README.md")))]
for page in sorted(os.listdir(os.path.join(source, "doc"))):
    if page.endswith(".md"):
        documents.append(("doc/" + page, markdown_transcripts(os.path.join(source, "doc", page))))
documents.append(("vexlo.1 EXAMPLES", man_transcripts(man_page)))

failures, counts = 0, []
for name, (transcripts, wildcard) in documents:
    seen = []
    failures += run_document(name, transcripts, wildcard, seen)
    counts.append(f"{name} {len(seen)}")
    if name.startswith("vexlo.1"):
        man_commands = seen

# The man page shows every type of the table, a whole remote and a stream; doc/codes.md's table
# of types has a row for each.
words = " ".join(man_commands).split()
rows = open(os.path.join(source, "doc", "codes.md"), encoding="utf-8").read()
for option in subprocess.run([type_words, "-types"], capture_output=True, text=True, check=True).stdout.split():
    if option not in words:
        failures += 1
        print(f"FAIL: the man page's EXAMPLES show no command with {option}")
    if f"\n| `{option}` |" not in rows:
        failures += 1
        print(f"FAIL: doc/codes.md's table of types has no row for {option}")
for needed, what in (("-export", "a whole remote"), ("-", "a stream read from standard input")):
    if needed not in words:
        failures += 1
        print(f"FAIL: the man page's EXAMPLES show no {what} ({needed})")
print("commands run and compared: " + ", ".join(counts))
sys.exit(1 if failures else 0)
